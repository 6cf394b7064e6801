#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsTheOnlyWindow();
    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void tabWalksTheButtonsInOrder();
    void allElevenOpenBesideTheMenu();
    void closingTheMenuLeavesTheOthers_data();
    void closingTheMenuLeavesTheOthers();
    void closingTheMenuAloneEndsTheProgram();

private:
    QPushButton *button(int number) const;

    std::unique_ptr<FormRegistry> m_forms;
    Form *m_menu = nullptr;
};

QPushButton *TestMenu::button(int number) const
{
    return control<QPushButton>(m_menu, qPrintable(QStringLiteral("Command%1").arg(number)));
}

void TestMenu::init()
{
    m_forms = programForms();
    m_menu = openForm("Form_menu");
    QVERIFY(QTest::qWaitForWindowActive(m_menu));
}

void TestMenu::cleanup()
{
    m_forms.reset();
}

void TestMenu::startsAsTheOnlyWindow()
{
    QWidgetList visible;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible << window;
    QCOMPARE(visible, QWidgetList{m_menu});
    QCOMPARE(m_menu->windowTitle(), u"Menu");
    QCOMPARE(m_menu->size(), QSize(419, 391));
    QCOMPARE(QApplication::focusWidget(), button(1));
    for (auto *button : m_menu->findChildren<QPushButton *>())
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
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("Command%1").arg(i + 1);
        const int left = i < 6 ? 56 : 224;
        QTest::newRow(qPrintable(name))
            << name << captions[i] << QRect(left, 112 + (i % 6) * 40, 161, 33);
    }
    QTest::newRow("Label1") << "Label1"
                            << "ตัวอย่างโปรแกรม" << QRect(56, 40, 329, 57);
}

void TestMenu::controlsStandAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    auto *widget = m_menu->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->font().pixelSize(), 32);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    } else {
        QCOMPARE(static_cast<QPushButton *>(widget)->text(), caption);
    }
}

void TestMenu::tabWalksTheButtonsInOrder()
{
    QStringList order;
    for (int next = 2; next <= 13; ++next)
        order << QStringLiteral("Command%1").arg(next > 12 ? 1 : next);
    QCOMPARE(tabWalk(m_menu, 12), order);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button(12));
}

void TestMenu::allElevenOpenBesideTheMenu()
{
    for (int i = 1; i <= 11; ++i)
        click(button(i));
    int visible = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        visible += window->isVisible();
    QCOMPARE(visible, 12);
}

void TestMenu::closingTheMenuLeavesTheOthers_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Command12") << true;
    QTest::newRow("close box") << false;
}

void TestMenu::closingTheMenuLeavesTheOthers()
{
    QFETCH(bool, byButton);
    click(button(6));
    click(button(8));
    QVERIFY(!programEndsAfter([&] {
        if (byButton)
            click(button(12));
        else
            m_menu->close();
    }));
    QVERIFY(!m_forms->window("Form_menu"));
    QVERIFY(m_forms->window("form6")->isVisible());
    QVERIFY(m_forms->window("form8")->isVisible());
    QVERIFY(!programEndsAfter([&] { m_forms->close("form6"); }));
    QVERIFY(programEndsAfter([&] { m_forms->close("form8"); }));
}

void TestMenu::closingTheMenuAloneEndsTheProgram()
{
    QVERIFY(programEndsAfter([&] { click(button(12)); }));
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
