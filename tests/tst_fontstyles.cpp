// form3 and form4: bold and italic of a sample label, switched by option
// buttons and by check boxes.

#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

class FontStylesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form3StyleFollowsSelectedOption_data();
    void form3StyleFollowsSelectedOption();
    void form4EachCheckBoxSwitchesItsOwnFlag_data();
    void form4EachCheckBoxSwitchesItsOwnFlag();
    void reopenShowsPlainLabel_data();
    void reopenShowsPlainLabel();

private:
    void clickInTurn(Form *form, const QStringList &names);

    std::unique_ptr<FormRegistry> forms;
};

void FontStylesTest::init()
{
    forms = programForms();
}

void FontStylesTest::cleanup()
{
    forms.reset();
}

void FontStylesTest::clickInTurn(Form *form, const QStringList &names)
{
    for (const QString &name : names)
        clickCheckable(control<QAbstractButton>(form, qPrintable(name)));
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
    QTest::newRow("Option1 already selected") << QStringList{"Option1", "Option1"} << true << false;
    QTest::newRow("Option2 already selected") << QStringList{"Option2", "Option2"} << false << true;
    QTest::newRow("check boxes ticked") << QStringList{"Check1", "Check2"} << false << false;
    QTest::newRow("check boxes ticked and cleared")
        << QStringList{"Check1", "Check2", "Check1", "Check2"} << false << false;
    QTest::newRow("check boxes after Option2")
        << QStringList{"Option2", "Check1", "Check2", "Check2"} << false << true;
}

void FontStylesTest::form3StyleFollowsSelectedOption()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    Form *form = openForm("form3");
    clickInTurn(form, clicks);

    const QFont font = control<QLabel>(form, "Label1")->font();
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    // The clicks reached the controls: the last option clicked is selected
    // and each check box is ticked when it was clicked an odd number of times.
    const QStringList options = clicks.filter("Option");
    if (!options.isEmpty())
        QVERIFY(control<QAbstractButton>(form, qPrintable(options.last()))->isChecked());
    for (const char *check : {"Check1", "Check2"})
        QCOMPARE(control<QAbstractButton>(form, check)->isChecked(), clicks.count(check) % 2 == 1);
}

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

    Form *form = openForm("form4");
    auto *label1 = control<QLabel>(form, "Label1");
    const QFont designed = label1->font();
    clickInTurn(form, clicks);

    const QFont font = label1->font();
    QCOMPARE(control<QAbstractButton>(form, "Check1")->isChecked(), bold);
    QCOMPARE(control<QAbstractButton>(form, "Check2")->isChecked(), italic);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.pixelSize(), designed.pixelSize());
    QCOMPARE(font.family(), designed.family());
}

void FontStylesTest::reopenShowsPlainLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("clicks");

    QTest::newRow("form3") << "form3" << QStringList{"Option2", "Check1"};
    QTest::newRow("form4") << "form4" << QStringList{"Check1", "Check2"};
}

void FontStylesTest::reopenShowsPlainLabel()
{
    QFETCH(QString, name);
    QFETCH(QStringList, clicks);

    QPointer<Form> form = openForm(name);
    clickInTurn(form, clicks);
    QVERIFY(control<QLabel>(form, "Label1")->font().italic());
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);

    form = openForm(name);
    const QFont font = control<QLabel>(form, "Label1")->font();
    QVERIFY(!font.bold());
    QVERIFY(!font.italic());
    for (const QString &button : clicks)
        QVERIFY(!control<QAbstractButton>(form, qPrintable(button))->isChecked());
}

QTEST_MAIN(FontStylesTest)
#include "tst_fontstyles.moc"
