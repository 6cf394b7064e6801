// form1 and form2: names typed in, read back in a message box or a label.

#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <memory>

class GreetingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form1GreetsWithNamesAsTyped_data();
    void form1GreetsWithNamesAsTyped();
    void form1ShowsOneBoxPerPress();
    void form1EnterClicksNothing();

    void form2GreetsInLabel_data();
    void form2GreetsInLabel();
    void form2RepeatedPressShowsOneGreeting();
    void form2StartAgainEmptiesLabelAndName();
    void form2ReopensWithDesignedCaption();
    void form2ButtonsShowTheirPictures();

private:
    Form *reopen(const QString &name);

    std::unique_ptr<FormRegistry> forms;
};

void GreetingsTest::init()
{
    forms = programForms();
}

void GreetingsTest::cleanup()
{
    forms.reset();
}

Form *GreetingsTest::reopen(const QString &name)
{
    QPointer<Form> old = forms->window(name);
    old->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (old)
        qFatal("%s outlived its close", qPrintable(name));
    return openForm(name);
}

void GreetingsTest::form1GreetsWithNamesAsTyped_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("greeting");

    QTest::newRow("both names") << "สมชาย"
                                << "ใจดี"
                                << "ยินดีต้อนรับ คุณสมชาย  ใจดี";
    QTest::newRow("no names") << ""
                              << ""
                              << "ยินดีต้อนรับ คุณ  ";
    QTest::newRow("first name only") << "สมชาย"
                                     << ""
                                     << "ยินดีต้อนรับ คุณสมชาย  ";
    QTest::newRow("surname only") << ""
                                  << "ใจดี"
                                  << "ยินดีต้อนรับ คุณ  ใจดี";
    QTest::newRow("blanks kept") << " สมชาย "
                                 << "  ใจดี "
                                 << "ยินดีต้อนรับ คุณ สมชาย     ใจดี ";
    QTest::newRow("latin names") << "Ann"
                                 << "Lee"
                                 << "ยินดีต้อนรับ คุณAnn  Lee";
}

void GreetingsTest::form1GreetsWithNamesAsTyped()
{
    QFETCH(QString, first);
    QFETCH(QString, surname);
    QFETCH(QString, greeting);

    Form *form = openForm("form1");
    auto *text1 = control<QLineEdit>(form, "Text1");
    auto *text2 = control<QLineEdit>(form, "Text2");
    typeText(text1, first);
    commitText(text2, surname);

    const QList<ShownBox> boxes =
        dismissBoxes([&] { click(control<QAbstractButton>(form, "Command1")); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, greeting);
    QCOMPARE(boxes[0].title, "เข้าสู่ระบบ");
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons.size(), 1);
    QCOMPARE(text1->text(), first);
    QCOMPARE(text2->text(), surname);
    QCOMPARE(forms->window("form1"), form);
}

void GreetingsTest::form1ShowsOneBoxPerPress()
{
    Form *form = openForm("form1");
    auto *text2 = control<QLineEdit>(form, "Text2");
    auto *command1 = control<QAbstractButton>(form, "Command1");
    typeText(control<QLineEdit>(form, "Text1"), "นิด");
    typeText(text2, "ดี");

    const QList<ShownBox> boxes = dismissBoxes([&] {
        click(command1);
        typeText(text2, "มาก");
        click(command1);
    });

    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, "ยินดีต้อนรับ คุณนิด  ดี");
    QCOMPARE(boxes[1].text, "ยินดีต้อนรับ คุณนิด  ดีมาก");
}

void GreetingsTest::form1EnterClicksNothing()
{
    Form *form = openForm("form1");
    const QList<ShownBox> boxes = dismissBoxes([&] {
        QTest::keyClick(control<QLineEdit>(form, "Text1"), Qt::Key_Return);
        QTest::keyClick(control<QLineEdit>(form, "Text2"), Qt::Key_Enter);
        QTest::keyClick(control<QLineEdit>(form, "Text2"), Qt::Key_Escape);
    });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(forms->window("form1"), form);
}

void GreetingsTest::form2GreetsInLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("greeting");

    QTest::newRow("name") << "สมหญิง รักเรียน"
                          << "สวัสดีครับ คุณสมหญิง รักเรียน";
    QTest::newRow("no name") << ""
                             << "สวัสดีครับ คุณ";
    QTest::newRow("blanks kept") << "  นิด "
                                 << "สวัสดีครับ คุณ  นิด ";
}

void GreetingsTest::form2GreetsInLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, greeting);

    Form *form = openForm("form2");
    auto *label2 = control<QLabel>(form, "Label2");
    QCOMPARE(label2->text(), "Label2");
    commitText(control<QLineEdit>(form, "Text1"), name);

    const QList<ShownBox> boxes =
        dismissBoxes([&] { click(control<QAbstractButton>(form, "Command1")); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(label2->text(), greeting);
    QCOMPARE(control<QLineEdit>(form, "Text1")->text(), name);
}

void GreetingsTest::form2RepeatedPressShowsOneGreeting()
{
    Form *form = openForm("form2");
    auto *text1 = control<QLineEdit>(form, "Text1");
    auto *command1 = control<QAbstractButton>(form, "Command1");
    auto *label2 = control<QLabel>(form, "Label2");

    typeText(text1, "แดง");
    click(command1);
    click(command1);
    QCOMPARE(label2->text(), "สวัสดีครับ คุณแดง");

    typeText(text1, "ดี");
    click(command1);
    QCOMPARE(label2->text(), "สวัสดีครับ คุณแดงดี");
}

void GreetingsTest::form2StartAgainEmptiesLabelAndName()
{
    Form *form = openForm("form2");
    auto *text1 = control<QLineEdit>(form, "Text1");
    auto *command2 = control<QAbstractButton>(form, "Command2");
    auto *label2 = control<QLabel>(form, "Label2");

    // From the designed caption straight to empty, without a greeting first.
    click(command2);
    QCOMPARE(label2->text(), "");

    typeText(text1, "แดง");
    click(control<QAbstractButton>(form, "Command1"));
    click(command2);
    QCOMPARE(label2->text(), "");
    QCOMPARE(text1->text(), "");

    click(command2);
    QCOMPARE(label2->text(), "");
    QCOMPARE(text1->text(), "");
}

void GreetingsTest::form2ReopensWithDesignedCaption()
{
    Form *form = openForm("form2");
    typeText(control<QLineEdit>(form, "Text1"), "แดง");
    click(control<QAbstractButton>(form, "Command1"));

    form = reopen("form2");

    QCOMPARE(control<QLabel>(form, "Label2")->text(), "Label2");
    QCOMPARE(control<QLineEdit>(form, "Text1")->text(), "");
}

// The pencil shows its yellow and the pie chart its green on the real
// button faces, so the pictures were found and drawn, and both pictures
// have a transparent field around their subject.
void GreetingsTest::form2ButtonsShowTheirPictures()
{
    Form *form = openForm("form2");
    auto *pencil = control<QToolButton>(form, "Command1");
    auto *pie = control<QToolButton>(form, "Command2");
    QCOMPARE(pencil->text(), "");
    QCOMPARE(pie->text(), "เริ่มใหม่");
    QCOMPARE(pencil->iconSize(), QSize(59, 54));
    QCOMPARE(pie->iconSize(), QSize(98, 99));

    const auto count = [](QWidget *button, auto matches) {
        const QImage image = button->grab().toImage();
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += matches(image.pixelColor(x, y));
        return found;
    };
    QVERIFY(count(pencil,
                  [](QColor c) { return c.red() > 220 && c.green() > 170 && c.blue() < 80; }) > 20);
    QVERIFY(count(pie, [](QColor c) { return c.green() > 140 && c.red() < 80 && c.blue() < 100; }) >
            200);

    for (QToolButton *button : {pencil, pie}) {
        const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1).alpha(), 0);
    }
}

QTEST_MAIN(GreetingsTest)
#include "tst_greetings.moc"
