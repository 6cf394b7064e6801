// form5: the day list from the layout, the month combo box filled at load,
// and the labels that show what was picked.

#include "form.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace {

// Order counts here: the tests compare the whole list with the widget's entries, so a swapped or
// extra day fails as surely as a missing one.
const QStringList Days = {"จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์", "อาทิตย์"};
const QStringList Months = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน"};

QStringList entries(QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

QStringList entries(QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Clicks the day as a user would instead of setting the current row, so the list's own mouse
// handling runs. A failed QVERIFY in this helper records the failure but returns only from here;
// the calling test goes on to its next line.
void pick(QListWidget *list, const QString &day)
{
    // With no match, value(0) gives a null pointer where indexing an empty list would be invalid,
    // and the check below reports it.
    QListWidgetItem *item = list->findItems(day, Qt::MatchExactly).value(0);
    QVERIFY(item);
    // Scrolling has to come before the rectangle is read, because visualItemRect gives the item's
    // place in the viewport at the current scroll position. The click goes to the viewport for the
    // same reason: the coordinates are relative to it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

class ListsTest : public WindowSuite
{
    Q_OBJECT

public:
    ListsTest() : WindowSuite(u"form5"_s) {}

private slots:
    void opensWithDaysAndMonths();
    void monthsAddedOncePerBuilding();
    void dayPickShowsInLabel1_data();
    void dayPickShowsInLabel1();
    void monthPickedWithKeysShowsInLabel2();
    void monthPickedWithMouseShowsInLabel2();
    void typedTextLeavesLabel2_data();
    void typedTextLeavesLabel2();
};

void ListsTest::opensWithDaysAndMonths()
{
    auto *combo = fixture.control<QComboBox>("Combo1");
    auto *list = fixture.control<QListWidget>("List1");

    QCOMPARE(entries(combo), Months);
    // The prompt is text in the box's edit field and not an entry, which is why the index is -1
    // while the text is not empty.
    QCOMPARE(combo->currentText(), "กรุณาเลือก");
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(entries(list), Days);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(label(1)->text(), "");
    QCOMPARE(label(2)->text(), "");
}

// Opening from the menu while the window is open only brings it to the
// front; closing it and opening it again builds it, and loads it, afresh.
void ListsTest::monthsAddedOncePerBuilding()
{
    // A QPointer turns null when the window is destroyed, which lets the test tell a deleted
    // window from one merely hidden.
    QPointer<Form> form = fixture.window();
    auto *command5 = control<QAbstractButton>(openForm(u"Form_menu"_s), "Command5");
    click(command5);
    QCOMPARE(fixture.forms().window(u"form5"_s), form.data());
    QCOMPARE(entries(fixture.control<QComboBox>("Combo1")), Months);

    form->close();
    // Deletion asked for with deleteLater waits for the event loop, so it is forced here;
    // otherwise the old window could still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);
    click(command5);
    form = fixture.forms().window(u"form5"_s);
    QVERIFY(form);
    QCOMPARE(entries(control<QComboBox>(form, "Combo1")), Months);
    QCOMPARE(entries(control<QListWidget>(form, "List1")), Days);
}

void ListsTest::dayPickShowsInLabel1_data()
{
    QTest::addColumn<QStringList>("picks");

    QTest::newRow("Thursday") << QStringList{"พฤหัสบดี"};
    QTest::newRow("Monday then Sunday") << QStringList{"จันทร์", "อาทิตย์"};
    QTest::newRow("Thursday then Tuesday") << QStringList{"พฤหัสบดี", "อังคาร"};
}

void ListsTest::dayPickShowsInLabel1()
{
    QFETCH(QStringList, picks);

    auto *list = fixture.control<QListWidget>("List1");
    for (const QString &day : picks)
        pick(list, day);

    // Only the last pick may remain: after Monday then Sunday the label reads "อาทิตย์", with
    // nothing kept from the first click.
    QCOMPARE(label(1)->text(), picks.last());
    QCOMPARE(label(2)->text(), "");
    QCOMPARE(fixture.control<QComboBox>("Combo1")->currentText(), "กรุณาเลือก");
}

void ListsTest::monthPickedWithKeysShowsInLabel2()
{
    auto *combo = fixture.control<QComboBox>("Combo1");
    auto *label2 = label(2);

    // From index -1 the first Down reaches entry 0, three more reach entry 3, the last month, and
    // one Up goes back to entry 2.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(label2->text(), "มกราคม");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(label2->text(), "เมษายน");
    QCOMPARE(combo->currentText(), "เมษายน");
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(label2->text(), "มีนาคม");
    QCOMPARE(label(1)->text(), "");
}

void ListsTest::monthPickedWithMouseShowsInLabel2()
{
    auto *combo = fixture.control<QComboBox>("Combo1");
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // The drop-down ignores a release that comes within a double-click
    // interval of its opening, as it would be the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Row 3 counts from zero, so this is the fourth month, "เมษายน".
    const QRect entry = view->visualRect(view->model()->index(3, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());

    QTRY_COMPARE(label(2)->text(), "เมษายน");
    QCOMPARE(combo->currentText(), "เมษายน");
    QCOMPARE(label(1)->text(), "");
}

void ListsTest::typedTextLeavesLabel2_data()
{
    QTest::addColumn<bool>("pickFirst");
    QTest::addColumn<QString>("typed");

    // The first text is not among the four entries and the second is the third of them, each tried
    // with and without an earlier pick.
    QTest::newRow("free text") << false << u"ธันวาคม"_s;
    QTest::newRow("a month of the list") << false << u"มีนาคม"_s;
    QTest::newRow("free text after a pick") << true << u"ธันวาคม"_s;
    QTest::newRow("a month of the list after a pick") << true << u"มีนาคม"_s;
}

void ListsTest::typedTextLeavesLabel2()
{
    QFETCH(bool, pickFirst);
    QFETCH(QString, typed);

    auto *combo = fixture.control<QComboBox>("Combo1");
    auto *label2 = label(2);
    // One Down selects the first month, so the label to be kept is "มกราคม"; without it the label
    // is still empty.
    if (pickFirst)
        QTest::keyClick(combo, Qt::Key_Down);
    const QString before = label2->text();

    QLineEdit *field = combo->lineEdit();
    // Clearing first keeps the typed text from being joined to the prompt or the picked month.
    field->clear();
    typeText(field, typed);
    // Return and then leaving the field are the two usual ways to commit an edit, and neither may
    // change the label. An editable combo box can also add the typed text as an entry on Return,
    // which the count below rules out.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(combo, Qt::Key_Tab);

    QCOMPARE(label2->text(), before);
    QCOMPARE(combo->count(), Months.size());
}

QTEST_MAIN(ListsTest)
#include "tst_lists.moc"
