// What the sample windows share: each opens from its menu button, a
// calculator's own exit button closes it and nothing else, and a failure is
// reported in an error box while the window carries on.

#include "form.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

const QString Menu = u"Form_menu"_s;

// What each sample's title bar reads.
const QHash<QString, QString> Titles = {
    {u"form1"_s, u"เข้าสู่ระบบ"_s},
    {u"form2"_s, u"แสดงชื่อ"_s},
    {u"form3"_s, u"Form3"_s},
    {u"form4"_s, u"Form4"_s},
    {u"form5"_s, u"Form5"_s},
    {u"form6"_s, u"Form6"_s},
    {u"form7"_s, u"Form7"_s},
    {u"form8"_s, u"โปรแกรมคิดเกรด"_s},
    {u"form9"_s, u"โปรแกรม + - * /"_s},
    {u"form10"_s, u"สูตรคูณ"_s},
    {u"Form11"_s, u"โปรแกรมคำนวณภาษี"_s},
};

const QString ErrorTitle = u"เกิดข้อผิดพลาด"_s;
const QString NotANumber = u"ข้อความที่กรอกไม่ใช่ตัวเลข"_s;
const QString ByZero = u"หารด้วยศูนย์ไม่ได้"_s;
const QString Overflow = u"ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้"_s;

// The text each named label and text box of the window shows.
QMap<QString, QString> shownTexts(const QWidget *window)
{
    QMap<QString, QString> shown;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        const QString name = child->objectName();
        if (name.isEmpty())
            continue;
        if (auto *label = qobject_cast<const QLabel *>(child))
            shown[name] = label->text();
        else if (auto *line = qobject_cast<const QLineEdit *>(child))
            shown[name] = line->text();
        else if (auto *box = qobject_cast<const QPlainTextEdit *>(child))
            shown[name] = box->toPlainText();
    }
    return shown;
}

// What the press changes in what the window shows: the texts it leaves as
// they were are left out.
QMap<QString, QString> changedBy(const std::function<void()> &press, const QWidget *window)
{
    const QMap<QString, QString> before = shownTexts(window);
    press();
    QMap<QString, QString> changed;
    const QMap<QString, QString> after = shownTexts(window);
    for (auto shown = after.cbegin(); shown != after.cend(); ++shown)
        if (before.value(shown.key()) != shown.value())
            changed.insert(shown.key(), shown.value());
    return changed;
}

// Types the texts, in turn, into the boxes Text1, Text2, ... and returns
// what the boxes then show.
QStringList enter(const WindowFixture &fixture, const QStringList &texts)
{
    QStringList shown;
    for (int i = 0; i < texts.size(); ++i) {
        QLineEdit *box = fixture.textBox(i + 1);
        box->clear();
        QTest::keyClicks(box, texts[i]);
        shown << box->text();
    }
    return shown;
}

// A clock writes on its own: stopped, only the presses change what the
// window shows.
void stopTimers(const QWidget *window)
{
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
}

} // namespace

class TestWindows : public WindowSuite
{
    Q_OBJECT

private slots:
    void opensFromItsMenuButton_data();
    void opensFromItsMenuButton();
    void exitButtonClosesOnlyItsWindow_data();
    void exitButtonClosesOnlyItsWindow();
    void failureIsReportedAndTheWindowCarriesOn_data();
    void failureIsReportedAndTheWindowCarriesOn();
};

void TestWindows::opensFromItsMenuButton_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("menuButton");

    // The menu numbers its buttons in the order the samples are added after it.
    const QStringList names = programForms()->names();
    QCOMPARE(names.first(), Menu);
    for (int i = 1; i < names.size(); ++i)
        QTest::newRow(qPrintable(names[i])) << names[i] << i;
}

void TestWindows::opensFromItsMenuButton()
{
    QFETCH(QString, form);
    QFETCH(int, menuButton);

    Form *menu = fixture.open(Menu);
    QVERIFY(!fixture.forms().window(form));
    click(button(menuButton));
    Form *window = fixture.forms().window(form);
    QVERIFY(window);
    // The window was built from that form's own layout table.
    QCOMPARE(window->objectName(), form);
    QVERIFY2(Titles.contains(form), "the test knows no title for this form");
    QCOMPARE(window->windowTitle(), Titles[form]);
    QVERIFY(window->isVisible());
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->isModal());
    QTRY_VERIFY(window->isActiveWindow());

    // A second click brings the same window back to the front.
    menu->activateWindow();
    QTRY_VERIFY(menu->isActiveWindow());
    click(button(menuButton));
    QCOMPARE(fixture.forms().window(form), window);
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(menu->isVisible());
}

void TestWindows::exitButtonClosesOnlyItsWindow_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("compute");
    QTest::addColumn<int>("exit");

    QTest::newRow("form8") << u"form8"_s << 1 << 3;
    QTest::newRow("form9") << u"form9"_s << 1 << 6;
    QTest::newRow("form10") << u"form10"_s << 2 << 3;
    QTest::newRow("Form11") << u"Form11"_s << 1 << 3;
}

// Every other window, the menu among them, stays open, and the closed window
// is destroyed with its timers: opening it again starts from its layout
// table, whatever it showed before.
void TestWindows::exitButtonClosesOnlyItsWindow()
{
    QFETCH(QString, form);
    QFETCH(int, compute);
    QFETCH(int, exit);

    QPointer<Form> window = fixture.open(form);
    const QMap<QString, QString> fresh = shownTexts(window);
    QHash<QString, QPointer<Form>> others;
    for (const QString &name : fixture.forms().names())
        if (name != form)
            others[name] = openForm(name);

    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (!box->isReadOnly())
            QTest::keyClicks(box, "12");
    click(button(compute));
    QVERIFY(shownTexts(window) != fresh);
    QList<QPointer<QTimer>> timers;
    for (QTimer *timer : window->findChildren<QTimer *>())
        timers << timer;

    click(button(exit));

    QCOMPARE(fixture.forms().window(form), nullptr);
    for (auto other = others.cbegin(); other != others.cend(); ++other) {
        QVERIFY2(other.value() && other.value()->isVisible(), qPrintable(other.key()));
        QCOMPARE(fixture.forms().window(other.key()), other.value());
    }
    QTRY_VERIFY(!window);
    for (const QPointer<QTimer> &timer : timers)
        QVERIFY(!timer);

    QCOMPARE(shownTexts(fixture.reopen()), fresh);
}

void TestWindows::failureIsReportedAndTheWindowCarriesOn_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QStringList>("typed"); // into Text1, Text2, ...
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("written"); // by the press before it fails

    const QStringList none;
    QTest::newRow("form8 lone point") << u"form8"_s << 1 << QStringList{"."} << NotANumber << none;
    QTest::newRow("form8 two points") << u"form8"_s << 1 << QStringList{".."} << NotANumber << none;
    QTest::newRow("form8 1..") << u"form8"_s << 1 << QStringList{"1.."} << NotANumber << none;
    QTest::newRow("form9 5 / 0") << u"form9"_s << 4 << QStringList{"5", "0"} << ByZero << none;
    QTest::newRow("form9 5 / empty") << u"form9"_s << 4 << QStringList{"5", ""} << ByZero << none;
    QTest::newRow("form9 empty boxes") << u"form9"_s << 4 << QStringList{"", ""} << ByZero << none;
    QTest::newRow("form9 sum overflows")
        << u"form9"_s << 1 << QStringList{"1e308", "1e308"} << Overflow << none;
    QTest::newRow("form9 difference overflows")
        << u"form9"_s << 2 << QStringList{"-1e308", "1e308"} << Overflow << none;
    QTest::newRow("form9 product overflows")
        << u"form9"_s << 3 << QStringList{"1e308", "10"} << Overflow << none;
    // 9 x 2e307 is beyond the range of a Number: the first eight lines are
    // written by then.
    QTest::newRow("form10 product overflows")
        << u"form10"_s << 2 << QStringList{"2e307"} << Overflow << QStringList{"Text2"};
    // The tax is in range and shown, the total is not.
    QTest::newRow("Form11 total overflows")
        << u"Form11"_s << 1 << QStringList{"Pen", "1.7e308"} << Overflow << QStringList{"Text3"};
}

// The failing press is reported in an error box and leaves what the window
// showed, on a fresh window as after a result; in between the window
// computes what a fresh one computes.
void TestWindows::failureIsReportedAndTheWindowCarriesOn()
{
    QFETCH(QString, form);
    QFETCH(int, pressed);
    QFETCH(QStringList, typed);
    QFETCH(QString, sentence);
    QFETCH(QStringList, written);
    const QStringList twelves(typed.size(), u"12"_s);

    stopTimers(fixture.open(form));
    QCOMPARE(enter(fixture, twelves), twelves);
    const QMap<QString, QString> computed =
        changedBy([&] { click(button(pressed)); }, fixture.window());
    QVERIFY(!computed.isEmpty());

    Form *window = fixture.reopen();
    stopTimers(window);
    const auto failingPress = [&] {
        QCOMPARE(enter(fixture, typed), typed);
        QMap<QString, QString> before = shownTexts(window);
        const QList<ShownBox> boxes = dismissBoxes([&] { click(button(pressed)); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].title, ErrorTitle);
        QCOMPARE(boxes[0].text, sentence);
        QCOMPARE(boxes[0].buttons.size(), 1);
        QCOMPARE(fixture.forms().window(form), window);
        QVERIFY(window->isVisible());
        QMap<QString, QString> after = shownTexts(window);
        for (const QString &name : written) {
            before.remove(name);
            after.remove(name);
        }
        QCOMPARE(after, before);
    };

    failingPress();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(enter(fixture, twelves), twelves);
    QVERIFY(dismissBoxes([&] { click(button(pressed)); }).isEmpty());
    const QMap<QString, QString> shown = shownTexts(window);
    for (auto result = computed.cbegin(); result != computed.cend(); ++result)
        QCOMPARE(shown.value(result.key()), result.value());
    failingPress();
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
