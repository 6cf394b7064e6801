/*
 * Drives the menu window with clicks and keys and checks its layout, its tab order, the windows it
 * opens and when the program ends. The expected number of buttons comes from the list of samples,
 * one for each and one to leave, so the tab and opening tests follow that list, while captions and
 * positions are spelled out in a table. The closing tests rest on one rule: the program ends with
 * its last open window, whether or not that is the menu.
 */
#include "form.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestMenu : public WindowSuite
{
    Q_OBJECT

public:
    TestMenu() : WindowSuite(u"Form_menu"_s) {}

private slots:
    void startsAsTheOnlyWindow();
    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void tabWalksTheButtonsInOrder();
    void everySampleOpensBesideTheMenu();
    void closingTheMenuLeavesTheOthers_data();
    void closingTheMenuLeavesTheOthers();
    void closingTheMenuAloneEndsTheProgram();

private:
    Form *menu() const { return fixture.window(); }
    // A button for each sample, then the one that closes the menu.
    int buttons() const { return int(samples().size()) + 1; }
};

void TestMenu::startsAsTheOnlyWindow()
{
    QWidgetList visible;
    // Top-level widgets include hidden ones, so these are filtered out before the comparison.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible << window;
    QCOMPARE(visible, QWidgetList{menu()});
    QCOMPARE(menu()->windowTitle(), u"Menu");
    QCOMPARE(menu()->size(), QSize(419, 391));
    QCOMPARE(QApplication::focusWidget(), button(1));
    for (auto *button : menu()->findChildren<QPushButton *>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestMenu::controlsStandAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    const QStringList captions = {
        "1.  โปรแกรมเข้าสู่ระบบ",   "2. โปรแกรมแสดงชื่อในป้าย", "3. โปรแกรมออฟชั่น",
        "4.  โปรแกรมเช็คบ็อกซ์",    "5.  โปรแกรมคอมโบ+ลิสต์",  "6. โปรแกรมแสดงเวลา",
        "7. โปรแกรมแสดง Msgbox", "8.  โปรแกรมคำนวณเกรด",  "9.  โปรแกรมคิดเลข",
        "10.  โปรแกรมสูตรคูณ",     "11. โปรแกรมคำนวณภาษี",   "< ออกจากโปรแกรม >",
    };
    for (int i = 0; i < captions.size(); ++i) {
        const QString name = QStringLiteral("Command%1").arg(i + 1);
        // The buttons stand in two columns of six, 40 pixels apart. For i = 7, Command8, left is
        // 224 and the top is 112 + 1 * 40 = 152.
        const int left = i < 6 ? 56 : 224;
        QTest::newRow(qPrintable(name))
            << name << captions[i] << QRect(left, 112 + (i % 6) * 40, 161, 33);
    }
    QTest::newRow("Label1") << u"Label1"_s << u"ตัวอย่างโปรแกรม"_s << QRect(56, 40, 329, 57);
}

void TestMenu::controlsStandAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    auto *widget = menu()->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->font().pixelSize(), 32);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    } else {
        // The cast is unchecked and relies on the table: apart from Label1, its rows name push
        // buttons only.
        QCOMPARE(static_cast<QPushButton *>(widget)->text(), caption);
    }
}

void TestMenu::tabWalksTheButtonsInOrder()
{
    QStringList order;
    // Focus starts on the first button, so the walk begins at the second and wraps round. With 12
    // buttons, next runs from 2 to 13, and 13 becomes Command1.
    for (int next = 2; next <= buttons() + 1; ++next)
        order << QStringLiteral("Command%1").arg(next > buttons() ? 1 : next);
    QCOMPARE(tabWalk(menu(), buttons()), order);
    // The full circle has brought focus back to the first button, so one step backwards must wrap
    // to the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button(buttons()));
}

// The menu has a button for each sample, numbered in the order they were
// added after it.
void TestMenu::everySampleOpensBesideTheMenu()
{
    const QStringList forms = fixture.forms().names();
    // The two counts agree because the menu's own name takes the place of the exit button.
    QCOMPARE(forms.size(), buttons());
    // Starting at 1 passes over the menu's name, and stopping at size - 1 leaves the exit button,
    // the last one, unclicked.
    for (int i = 1; i < forms.size(); ++i)
        click(button(i));
    int visible = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        visible += window->isVisible();
    // The menu is part of this count, so it must have stayed open beside the samples.
    QCOMPARE(visible, forms.size());
}

void TestMenu::closingTheMenuLeavesTheOthers_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("exit button") << true;
    QTest::newRow("close box") << false;
}

void TestMenu::closingTheMenuLeavesTheOthers()
{
    QFETCH(bool, byButton);
    // These two clicks open form6 and form8, which have to outlive the menu.
    click(button(6));
    click(button(8));
    QVERIFY(!programEndsAfter([&] {
        if (byButton)
            click(button(buttons()));
        else
            menu()->close();
    }));
    QVERIFY(!fixture.forms().window("Form_menu"));
    QVERIFY(fixture.forms().window("form6")->isVisible());
    QVERIFY(fixture.forms().window("form8")->isVisible());
    // The order matters: form8 is still open after form6 closes, so the program runs on, and
    // closing form8 then removes the last window.
    QVERIFY(!programEndsAfter([&] { fixture.forms().close("form6"); }));
    QVERIFY(programEndsAfter([&] { fixture.forms().close("form8"); }));
}

void TestMenu::closingTheMenuAloneEndsTheProgram()
{
    // No sample was opened here, so the exit button closes the last window and the program must
    // end.
    QVERIFY(programEndsAfter([&] { click(button(buttons())); }));
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
