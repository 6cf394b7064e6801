#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

class TestForm9 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void operation_data();
    void operation();
    void sumAfterAQuotientHasNoForcedDecimals();
    void resultIsShownWhole_data();
    void resultIsShownWhole();

    void clearEmptiesTheBoxesAndFocusesText1();
    void clockShowsTheTimeFromTheFirstTick();

private:
    QPushButton *button(const char *name) const { return control<QPushButton>(window, name); }

    std::unique_ptr<FormRegistry> forms;
    Form *window = nullptr;
    QLineEdit *text1 = nullptr;
    QLineEdit *text2 = nullptr;
    QLabel *label4 = nullptr;
};

void TestForm9::init()
{
    forms = programForms();
    window = openForm("form9");
    QVERIFY(QTest::qWaitForWindowActive(window));
    text1 = control<QLineEdit>(window, "Text1");
    text2 = control<QLineEdit>(window, "Text2");
    label4 = control<QLabel>(window, "Label4");
}

void TestForm9::cleanup()
{
    forms.reset();
}

void TestForm9::operation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("operatorButton");
    QTest::addColumn<QString>("result");

    QTest::newRow("12 + 5") << "12"
                            << "5"
                            << "Command1"
                            << "17";
    QTest::newRow("12 - 5") << "12"
                            << "5"
                            << "Command2"
                            << "7";
    QTest::newRow("12 x 5") << "12"
                            << "5"
                            << "Command3"
                            << "60";
    QTest::newRow("12 / 5") << "12"
                            << "5"
                            << "Command4"
                            << "2.40";
    QTest::newRow("5 - 12") << "5"
                            << "12"
                            << "Command2"
                            << "-7";
    QTest::newRow("5 / 12") << "5"
                            << "12"
                            << "Command4"
                            << "0.42";
    QTest::newRow("1 / 3") << "1"
                           << "3"
                           << "Command4"
                           << "0.33";
    QTest::newRow("2 / 3") << "2"
                           << "3"
                           << "Command4"
                           << "0.67";
    QTest::newRow("-7 / 2") << "-7"
                            << "2"
                            << "Command4"
                            << "-3.50";
    QTest::newRow("7 + 2") << "7"
                           << "2"
                           << "Command1"
                           << "9";
    QTest::newRow("7 / 2") << "7"
                           << "2"
                           << "Command4"
                           << "3.50";
    QTest::newRow("2.5 x 4") << "2.5"
                             << "4"
                             << "Command3"
                             << "10";
    QTest::newRow("empty + empty") << ""
                                   << ""
                                   << "Command1"
                                   << "0";
    QTest::newRow("empty - empty") << ""
                                   << ""
                                   << "Command2"
                                   << "0";
    QTest::newRow("empty x empty") << ""
                                   << ""
                                   << "Command3"
                                   << "0";
    QTest::newRow("12abc + 5") << "12abc"
                               << "5"
                               << "Command1"
                               << "17";
    QTest::newRow("abc + 5") << "abc"
                             << "5"
                             << "Command1"
                             << "5";
}

void TestForm9::operation()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, operatorButton);
    QFETCH(QString, result);

    QTest::keyClicks(text1, first);
    QTest::keyClicks(text2, second);
    QPushButton *pressed = button(operatorButton.toUtf8().constData());
    const QList<ShownBox> boxes = dismissBoxes([&] { click(pressed); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(label4->text(), result);
    QCOMPARE(text1->text(), first);
    QCOMPARE(text2->text(), second);
    QCOMPARE(QApplication::focusWidget(), pressed);
}

// Label4 is sized for a handful of digits; a longer result is drawn
// smaller rather than clipped on both sides, in the C locale as under a
// Thai one, whose face for digits is taller than the label.
void TestForm9::resultIsShownWhole_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("operatorButton");
    QTest::addColumn<QString>("result");

    QTest::newRow("short") << "12"
                           << "Command1"
                           << "17";
    QTest::newRow("15 digits") << "123456789012345"
                               << "Command2"
                               << "123456789012340";
    QTest::newRow("product") << "123456"
                             << "Command3"
                             << "617280";
    QTest::newRow("exponent form") << "123456789012345678"
                                   << "Command1"
                                   << "1.23456789012346E+17";
    QTest::newRow("negative exponent form") << "-123456789012345678"
                                            << "Command2"
                                            << "-1.23456789012346E+17";
    QTest::newRow("negative") << "-12"
                              << "Command2"
                              << "-17";
}

void TestForm9::resultIsShownWhole()
{
    QFETCH(QString, first);
    QFETCH(QString, operatorButton);
    QFETCH(QString, result);

    QTest::keyClicks(text1, first);
    QTest::keyClicks(text2, "5");
    click(button(operatorButton.toUtf8().constData()));

    QCOMPARE(label4->text(), result);
    QVERIFY(showsWholeText(label4));
}

void TestForm9::sumAfterAQuotientHasNoForcedDecimals()
{
    QTest::keyClicks(text1, "7");
    QTest::keyClicks(text2, "2");
    click(button("Command4"));
    QCOMPARE(label4->text(), QStringLiteral("3.50"));
    click(button("Command1"));
    QCOMPARE(label4->text(), QStringLiteral("9"));
}

void TestForm9::clearEmptiesTheBoxesAndFocusesText1()
{
    QTest::keyClicks(text1, "12");
    QTest::keyClicks(text2, "5");
    click(button("Command1"));

    click(button("Command5"));
    QCOMPARE(text1->text(), QString());
    QCOMPARE(text2->text(), QString());
    QCOMPARE(label4->text(), QString());
    QCOMPARE(QApplication::focusWidget(), text1);

    // Both operands now count as 0.
    const QList<ShownBox> boxes = dismissBoxes([&] { click(button("Command4")); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
}

void TestForm9::clockShowsTheTimeFromTheFirstTick()
{
    auto *clock = control<QLabel>(window, "Label3");
    QCOMPARE(clock->text(), QString());
    auto *timer = window->findChild<QTimer *>("Timer1");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 700);

    QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), 2000);
    const QTime shown = QTime::fromString(clock->text(), "hh:mm:ss");
    QVERIFY2(shown.isValid(), qPrintable(clock->text()));
    int late = shown.secsTo(QTime::currentTime());
    if (late < 0) // the day turned between the tick and now
        late += 24 * 60 * 60;
    QVERIFY2(late >= 0 && late <= 2, qPrintable(clock->text()));
}

QTEST_MAIN(TestForm9)
#include "tst_form9.moc"
