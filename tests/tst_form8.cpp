/*
 * Types scores into the text box of form8 and checks the grade or message that appears in
 * label(3). Two paths lead to that label: a refused key writes a message at once, while button(1)
 * judges the whole text when it is pressed. Button(2) starts again by emptying the box and
 * blanking the label. The tests type without clearing anything first, so each relies on a window
 * whose box and label are still empty.
 */
#include "form.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QString Rejected = u"กรุณากรอกตัวเลข"_s;
// Differs from Rejected only by the blank at its end. That blank is what lets the tests tell an
// empty score from a refused key, so it must not be trimmed.
const QString Empty = u"กรุณากรอกตัวเลข "_s;
const QString TooHigh = u"กรุณากรอกคะแนน 0 -100 "_s;
const QString TooLow = u"กรุณากรอกคะแนนใหม่ !! "_s;

} // namespace

class TestForm8 : public WindowSuite
{
    Q_OBJECT

public:
    TestForm8() : WindowSuite(u"form8"_s) {}

private slots:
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
};

void TestForm8::tabIsNoTypedCharacter()
{
    // The key filter never sees Tab: the focus moves and no message appears.
    QCOMPARE(tabWalk(fixture.window(), 1), QStringList{"Command2"});
    QCOMPARE(label(3)->text(), QString());
}

void TestForm8::titleSitsInARoundedHighlight()
{
    const QWidget *shape = fixture.control<QWidget>("Shape1");
    // Positions in the shape's geometry are used directly as pixels of the picture. That holds
    // while Shape1 is a direct child of the window and one logical pixel is one device pixel.
    const QImage image = fixture.window()->grab().toImage();
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const QColor background(0xC0, 0xFF, 0xFF);
    const QRect r = shape->geometry();
    // One pixel in from a corner still lies outside the rounding, so the window's colour must show
    // there; a square shape would give the highlight colour.
    QCOMPARE(image.pixelColor(r.topLeft() + QPoint(1, 1)), background);
    QCOMPARE(image.pixelColor(r.bottomRight() - QPoint(1, 1)), background);
    // Ten pixels in at half height is well inside the fill.
    QCOMPARE(image.pixelColor(r.left() + 10, r.center().y()), highlight);
}

// Both sides of each grade boundary are covered: 80 is A and 79 is B, 50 is D and 49 is E. Leading
// zeros change nothing, so "080" grades as 80. Scores above 100 and scores that count as 0 get a
// message instead of a grade.
void TestForm8::grade_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("caption");

    // The box takes three characters, which makes 999 the largest whole score that can be typed.
    QTest::newRow("999") << u"999"_s << TooHigh;
    QTest::newRow("101") << u"101"_s << TooHigh;
    QTest::newRow("100") << u"100"_s << u"Grade = A"_s;
    QTest::newRow("80") << u"80"_s << u"Grade = A"_s;
    QTest::newRow("080") << u"080"_s << u"Grade = A"_s;
    QTest::newRow("79") << u"79"_s << u"Grade = B"_s;
    QTest::newRow("70") << u"70"_s << u"Grade = B"_s;
    QTest::newRow("69") << u"69"_s << u"Grade = C"_s;
    QTest::newRow("60") << u"60"_s << u"Grade = C"_s;
    QTest::newRow("59") << u"59"_s << u"Grade = D"_s;
    QTest::newRow("50") << u"50"_s << u"Grade = D"_s;
    QTest::newRow("49") << u"49"_s << u"Grade = E"_s;
    QTest::newRow("1") << u"1"_s << u"Grade = E"_s;
    QTest::newRow("007") << u"007"_s << u"Grade = E"_s;
    QTest::newRow("0") << u"0"_s << TooLow;
    QTest::newRow("00") << u"00"_s << TooLow;
    QTest::newRow("000") << u"000"_s << TooLow;
    // The score is rounded before it is graded: up to a half it counts as 0,
    // which is not graded, above a half as 1. tst_values holds the rounding
    // rule itself.
    QTest::newRow("0.4 is 0") << u"0.4"_s << TooLow;
    QTest::newRow("0.5 is 0") << u"0.5"_s << TooLow;
    QTest::newRow("0.6 is 1") << u"0.6"_s << u"Grade = E"_s;
}

void TestForm8::grade()
{
    QFETCH(QString, score);
    QFETCH(QString, caption);

    QTest::keyClicks(textBox(1), score);
    QAbstractButton *compute = button(1);
    const QList<ShownBox> boxes = dismissBoxes([&] { click(compute); });

    // A score out of range is reported in the label alone; no row may raise a message box.
    QVERIFY(boxes.isEmpty());
    QCOMPARE(label(3)->text(), caption);
    QCOMPARE(textBox(1)->text(), score);
    // After a graded or out-of-range score the focus stays on the button, whereas an empty score
    // sends it back to the box.
    QCOMPARE(QApplication::focusWidget(), compute);
}

void TestForm8::emptyScorePromptsAndFocusesTheBox()
{
    click(button(1));
    QCOMPARE(label(3)->text(), Empty);
    QCOMPARE(QApplication::focusWidget(), textBox(1));
}

// Each row types "before", then sends one key event made of "key" and "typed". An empty caption
// means that the key brought up no message, whether or not it changed the text.
void TestForm8::keyFilter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("caption");

    QTest::newRow("digit") << u"1"_s << Qt::Key_7 << u"7"_s << u"17"_s << u""_s;
    QTest::newRow("point") << u"1"_s << Qt::Key_Period << u"."_s << u"1."_s << u""_s;
    // Backspace arrives with a control character as its text. The filter has to let it through, or
    // nothing could be deleted.
    QTest::newRow("backspace") << u"12"_s << Qt::Key_Backspace << u"\b"_s << u"1"_s << u""_s;
    // Enter computes nothing.
    QTest::newRow("Enter") << u"75"_s << Qt::Key_Return << u"\r"_s << u"75"_s << u""_s;
    // A fourth digit or point is dropped silently, while a fourth letter still brings up the
    // message. The filter therefore judges a key even when the box is full.
    QTest::newRow("fourth digit") << u"123"_s << Qt::Key_4 << u"4"_s << u"123"_s << u""_s;
    QTest::newRow("fourth point") << u"123"_s << Qt::Key_Period << u"."_s << u"123"_s << u""_s;
    QTest::newRow("Latin letter") << u"1"_s << Qt::Key_A << u"a"_s << u"1"_s << Rejected;
    QTest::newRow("Thai letter") << u"1"_s << Qt::Key_unknown << u"ก"_s << u"1"_s << Rejected;
    QTest::newRow("blank") << u"1"_s << Qt::Key_Space << u" "_s << u"1"_s << Rejected;
    // Refusing the minus sign keeps negative scores from being typed at all.
    QTest::newRow("minus") << u""_s << Qt::Key_Minus << u"-"_s << u""_s << Rejected;
    QTest::newRow("comma") << u"1"_s << Qt::Key_Comma << u","_s << u"1"_s << Rejected;
    QTest::newRow("Escape") << u"1"_s << Qt::Key_Escape << u"\x1b"_s << u"1"_s << Rejected;
    QTest::newRow("fourth letter") << u"123"_s << Qt::Key_A << u"a"_s << u"123"_s << Rejected;
}

void TestForm8::keyFilter()
{
    QFETCH(QString, before);
    QFETCH(Qt::Key, key);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, caption);

    // The starting text must itself pass the filter, or its message would already be in the label
    // before the key under test.
    QTest::keyClicks(textBox(1), before);
    // sendKeyEvent takes the key code and the text separately, which lets a row pair Escape with
    // its control character or an unknown key with a Thai letter.
    const QList<ShownBox> boxes = dismissBoxes(
        [&] { QTest::sendKeyEvent(QTest::Click, textBox(1), key, typed, Qt::NoModifier); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(textBox(1)->text(), after);
    QCOMPARE(label(3)->text(), caption);
    QCOMPARE(QApplication::focusWidget(), textBox(1));
}

// Two letters handed over in one piece are refused as a whole, and the 5 already in the box
// survives.
void TestForm8::committedThaiTextIsRejected()
{
    QTest::keyClicks(textBox(1), "5");
    commitText(textBox(1), u"กข"_s);
    QCOMPARE(textBox(1)->text(), u"5"_s);
    QCOMPARE(label(3)->text(), Rejected);
}

void TestForm8::digitsAfterARejectedKeyKeepTheMessage()
{
    click(button(1));
    QCOMPARE(label(3)->text(), Empty);
    textBox(1)->setFocus();
    // The x is refused and its message replaces the one for an empty score. The digits 7 and 5 are
    // then accepted without clearing that message.
    QTest::keyClicks(textBox(1), "x75");
    QCOMPARE(textBox(1)->text(), u"75"_s);
    QCOMPARE(label(3)->text(), Rejected);
}

void TestForm8::startAgain()
{
    QTest::keyClicks(textBox(1), "75");
    click(button(1));
    QCOMPARE(label(3)->text(), u"Grade = B"_s);

    click(button(2));
    QCOMPARE(textBox(1)->text(), QString());
    // Starting again leaves a single blank in the label, not the empty text it has when the window
    // opens.
    QCOMPARE(label(3)->text(), u" "_s);
    QCOMPARE(QApplication::focusWidget(), textBox(1));

    // Grading at once proves that the old score is gone: the prompt for an empty box appears, not
    // Grade = B.
    click(button(1));
    QCOMPARE(label(3)->text(), Empty);
}

QTEST_MAIN(TestForm8)
#include "tst_form8.moc"
