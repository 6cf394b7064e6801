// form3 and form4: bold and italic of a sample label, switched by option
// buttons and by check boxes.

#include "form.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

// Covers two windows, so no name is passed to the WindowSuite constructor; each test calls
// fixture.open itself before it looks up a control.
class FontStylesTest : public WindowSuite
{
    Q_OBJECT

private slots:
    void form3StyleFollowsSelectedOption_data();
    void form3StyleFollowsSelectedOption();
    void form4EachCheckBoxSwitchesItsOwnFlag_data();
    void form4EachCheckBoxSwitchesItsOwnFlag();
    void reopenShowsPlainLabel_data();
    void reopenShowsPlainLabel();

private:
    // Names may repeat: each occurrence is a further click. An empty list clicks nothing, which is
    // how the "as opened" rows see the initial state.
    void clickInTurn(const QStringList &names);
};

void FontStylesTest::clickInTurn(const QStringList &names)
{
    // Looking the control up as QAbstractButton lets one loop serve option buttons and check boxes
    // alike. The text from qPrintable lives only until the end of the statement, so it is passed
    // on directly.
    for (const QString &name : names)
        clickCheckable(fixture.control<QAbstractButton>(qPrintable(name)));
}

void FontStylesTest::form3StyleFollowsSelectedOption_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("as opened") << QStringList() << false << false;
    QTest::newRow("Option1") << QStringList{"Option1"} << true << false;
    QTest::newRow("Option2") << QStringList{"Option2"} << false << true;
    QTest::newRow("Option1 then Option2") << QStringList{"Option1", "Option2"} << false << true;
    QTest::newRow("Option2 then Option1") << QStringList{"Option2", "Option1"} << true << false;
    // A second click on a selected option must not clear it.
    QTest::newRow("Option1 already selected") << QStringList{"Option1", "Option1"} << true << false;
    QTest::newRow("Option2 already selected") << QStringList{"Option2", "Option2"} << false << true;
    QTest::newRow("check boxes ticked") << QStringList{"Check1", "Check2"} << false << false;
    QTest::newRow("check boxes ticked and cleared")
        << QStringList{"Check1", "Check2", "Check1", "Check2"} << false << false;
    // Check1 ends ticked after one click and Check2 cleared after two, yet the label stays italic
    // only, because the style comes from Option2.
    QTest::newRow("check boxes after Option2")
        << QStringList{"Option2", "Check1", "Check2", "Check2"} << false << true;
}

void FontStylesTest::form3StyleFollowsSelectedOption()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    fixture.open(u"form3"_s);
    clickInTurn(clicks);

    const QFont font = label(1)->font();
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    // The clicks reached the controls: the last option clicked is selected
    // and each check box is ticked when it was clicked an odd number of times.
    const QStringList options = clicks.filter("Option");
    // filter keeps the order of the clicks, so last() is the option clicked last. The check for an
    // empty list is needed because last() requires at least one entry.
    if (!options.isEmpty())
        QVERIFY(fixture.control<QAbstractButton>(qPrintable(options.last()))->isChecked());
    // For Option2, Check1, Check2, Check2 the counts are 1 and 2, so Check1 must be ticked and
    // Check2 not.
    for (const char *check : {"Check1", "Check2"})
        QCOMPARE(fixture.control<QAbstractButton>(check)->isChecked(),
                 clicks.count(check) % 2 == 1);
}

// Here the two boxes act independently. Check2, Check1, Check2 switches italic on, bold on and
// italic off, which leaves bold alone.
void FontStylesTest::form4EachCheckBoxSwitchesItsOwnFlag_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("as opened") << QStringList() << false << false;
    QTest::newRow("bold") << QStringList{"Check1"} << true << false;
    QTest::newRow("italic") << QStringList{"Check2"} << false << true;
    QTest::newRow("bold and italic") << QStringList{"Check1", "Check2"} << true << true;
    QTest::newRow("bold cleared") << QStringList{"Check1", "Check2", "Check1"} << false << true;
    QTest::newRow("both cleared") << QStringList{"Check1", "Check2", "Check1", "Check2"} << false
                                  << false;
    QTest::newRow("italic cleared") << QStringList{"Check2", "Check1", "Check2"} << true << false;
}

void FontStylesTest::form4EachCheckBoxSwitchesItsOwnFlag()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    fixture.open(u"form4"_s);
    auto *label1 = label(1);
    // A copy taken before the clicks. The comparisons of pixel size and family at the end use it
    // to show that switching a style leaves the rest of the font alone.
    const QFont designed = label1->font();
    clickInTurn(clicks);

    const QFont font = label1->font();
    // Each box must agree with its own flag, so the bold and italic columns serve as the expected
    // state of the boxes as well as of the font.
    QCOMPARE(fixture.control<QAbstractButton>("Check1")->isChecked(), bold);
    QCOMPARE(fixture.control<QAbstractButton>("Check2")->isChecked(), italic);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.pixelSize(), designed.pixelSize());
    QCOMPARE(font.family(), designed.family());
}

// Every row has to end in italic, since the test checks that before it reopens the window.
void FontStylesTest::reopenShowsPlainLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("clicks");

    QTest::newRow("form3") << u"form3"_s << QStringList{"Option2", "Check1"};
    QTest::newRow("form4") << u"form4"_s << QStringList{"Check1", "Check2"};
}

void FontStylesTest::reopenShowsPlainLabel()
{
    QFETCH(QString, name);
    QFETCH(QStringList, clicks);

    fixture.open(name);
    clickInTurn(clicks);
    // Without this check a click that did nothing would let the plain label after the reopening
    // pass unnoticed.
    QVERIFY(label(1)->font().italic());

    fixture.reopen();
    // The label is looked up again, so the test does not rely on the old one outliving the
    // reopening.
    const QFont font = label(1)->font();
    QVERIFY(!font.bold());
    QVERIFY(!font.italic());
    for (const QString &button : clicks)
        QVERIFY(!fixture.control<QAbstractButton>(qPrintable(button))->isChecked());
}

QTEST_MAIN(FontStylesTest)
#include "tst_fontstyles.moc"
