#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

const QString Rejected = QStringLiteral("กรุณากรอกตัวเลข");
const QString Empty = QStringLiteral("กรุณากรอกตัวเลข ");
const QString TooHigh = QStringLiteral("กรุณากรอกคะแนน 0 -100 ");
const QString TooLow = QStringLiteral("กรุณากรอกคะแนนใหม่ !! ");

} // namespace

class TestForm8 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabIsNoTypedCharacter();
    void titleSitsInARoundedHighlight();

    void grade_data();
    void grade();
    void emptyScorePromptsAndFocusesTheBox();

    void keyFilter_data();
    void keyFilter();
    void committedThaiTextIsRejected();
    void digitsAfterARejectedKeyKeepTheMessage();

    void startAgain();

private:
    QPushButton *button(const char *name) const { return control<QPushButton>(window, name); }

    std::unique_ptr<FormRegistry> forms;
    Form *window = nullptr;
    QLineEdit *text1 = nullptr;
    QLabel *label3 = nullptr;
};

void TestForm8::init()
{
    forms = programForms();
    window = openForm("form8");
    QVERIFY(QTest::qWaitForWindowActive(window));
    text1 = control<QLineEdit>(window, "Text1");
    label3 = control<QLabel>(window, "Label3");
}

void TestForm8::cleanup()
{
    forms.reset();
}

void TestForm8::tabIsNoTypedCharacter()
{
    // The key filter never sees Tab: the focus moves and no message appears.
    QCOMPARE(tabWalk(window, 1), QStringList{"Command2"});
    QCOMPARE(label3->text(), QString());
}

void TestForm8::titleSitsInARoundedHighlight()
{
    const QWidget *shape = control<QWidget>(window, "Shape1");
    const QImage image = window->grab().toImage();
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const QColor background(0xC0, 0xFF, 0xFF);
    const QRect r = shape->geometry();
    QCOMPARE(image.pixelColor(r.topLeft() + QPoint(1, 1)), background);
    QCOMPARE(image.pixelColor(r.bottomRight() - QPoint(1, 1)), background);
    QCOMPARE(image.pixelColor(r.left() + 10, r.center().y()), highlight);
}

void TestForm8::grade_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("caption");

    QTest::newRow("999") << "999" << TooHigh;
    QTest::newRow("101") << "101" << TooHigh;
    QTest::newRow("100") << "100"
                         << "Grade = A";
    QTest::newRow("80") << "80"
                        << "Grade = A";
    QTest::newRow("080") << "080"
                         << "Grade = A";
    QTest::newRow("79") << "79"
                        << "Grade = B";
    QTest::newRow("70") << "70"
                        << "Grade = B";
    QTest::newRow("69") << "69"
                        << "Grade = C";
    QTest::newRow("60") << "60"
                        << "Grade = C";
    QTest::newRow("59") << "59"
                        << "Grade = D";
    QTest::newRow("50") << "50"
                        << "Grade = D";
    QTest::newRow("49") << "49"
                        << "Grade = E";
    QTest::newRow("1") << "1"
                       << "Grade = E";
    QTest::newRow("007") << "007"
                         << "Grade = E";
    QTest::newRow("0") << "0" << TooLow;
    QTest::newRow("00") << "00" << TooLow;
    QTest::newRow("000") << "000" << TooLow;
    // Fractions go to the nearest whole number, a half to the even one.
    QTest::newRow("7.5 is 8") << "7.5"
                              << "Grade = E";
    QTest::newRow("9.9 is 10") << "9.9"
                               << "Grade = E";
    QTest::newRow("0.4 is 0") << "0.4" << TooLow;
    QTest::newRow("0.6 is 1") << "0.6"
                              << "Grade = E";
    QTest::newRow("0.5 is 0") << "0.5" << TooLow;
    QTest::newRow(".5 is 0") << ".5" << TooLow;
    QTest::newRow("1.5 is 2") << "1.5"
                              << "Grade = E";
    QTest::newRow("2.5 is 2") << "2.5"
                              << "Grade = E";
}

void TestForm8::grade()
{
    QFETCH(QString, score);
    QFETCH(QString, caption);

    QTest::keyClicks(text1, score);
    QPushButton *compute = button("Command1");
    const QList<ShownBox> boxes = dismissBoxes([&] { click(compute); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(label3->text(), caption);
    QCOMPARE(text1->text(), score);
    QCOMPARE(QApplication::focusWidget(), compute);
}

void TestForm8::emptyScorePromptsAndFocusesTheBox()
{
    click(button("Command1"));
    QCOMPARE(label3->text(), Empty);
    QCOMPARE(QApplication::focusWidget(), text1);
}

void TestForm8::keyFilter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("caption");

    QTest::newRow("digit") << "1" << int(Qt::Key_7) << "7"
                           << "17"
                           << "";
    QTest::newRow("point") << "1" << int(Qt::Key_Period) << "."
                           << "1."
                           << "";
    QTest::newRow("backspace") << "12" << int(Qt::Key_Backspace) << "\b"
                               << "1"
                               << "";
    QTest::newRow("Enter computes nothing") << "75" << int(Qt::Key_Return) << "\r"
                                            << "75"
                                            << "";
    QTest::newRow("fourth digit") << "123" << int(Qt::Key_4) << "4"
                                  << "123"
                                  << "";
    QTest::newRow("fourth point") << "123" << int(Qt::Key_Period) << "."
                                  << "123"
                                  << "";
    QTest::newRow("Latin letter") << "1" << int(Qt::Key_A) << "a"
                                  << "1" << Rejected;
    QTest::newRow("Thai letter") << "1" << int(Qt::Key_unknown) << "ก"
                                 << "1" << Rejected;
    QTest::newRow("blank") << "1" << int(Qt::Key_Space) << " "
                           << "1" << Rejected;
    QTest::newRow("minus") << "" << int(Qt::Key_Minus) << "-"
                           << "" << Rejected;
    QTest::newRow("comma") << "1" << int(Qt::Key_Comma) << ","
                           << "1" << Rejected;
    QTest::newRow("Escape") << "1" << int(Qt::Key_Escape) << "\x1b"
                            << "1" << Rejected;
    QTest::newRow("fourth letter") << "123" << int(Qt::Key_A) << "a"
                                   << "123" << Rejected;
}

void TestForm8::keyFilter()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, caption);

    QTest::keyClicks(text1, before);
    const QList<ShownBox> boxes = dismissBoxes(
        [&] { QTest::sendKeyEvent(QTest::Click, text1, Qt::Key(key), typed, Qt::NoModifier); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(text1->text(), after);
    QCOMPARE(label3->text(), caption);
    QCOMPARE(QApplication::focusWidget(), text1);
}

void TestForm8::committedThaiTextIsRejected()
{
    QTest::keyClicks(text1, "5");
    commitText(text1, QStringLiteral("กข"));
    QCOMPARE(text1->text(), QStringLiteral("5"));
    QCOMPARE(label3->text(), Rejected);
}

void TestForm8::digitsAfterARejectedKeyKeepTheMessage()
{
    click(button("Command1"));
    QCOMPARE(label3->text(), Empty);
    text1->setFocus();
    QTest::keyClicks(text1, "x75");
    QCOMPARE(text1->text(), QStringLiteral("75"));
    QCOMPARE(label3->text(), Rejected);
}

void TestForm8::startAgain()
{
    QTest::keyClicks(text1, "75");
    click(button("Command1"));
    QCOMPARE(label3->text(), QStringLiteral("Grade = B"));

    click(button("Command2"));
    QCOMPARE(text1->text(), QString());
    QCOMPARE(label3->text(), QStringLiteral(" "));
    QCOMPARE(QApplication::focusWidget(), text1);

    click(button("Command1"));
    QCOMPARE(label3->text(), Empty);
}

QTEST_MAIN(TestForm8)
#include "tst_form8.moc"
