/*
 * Sends keys and input-method text to a form whose handler sees each character before its text box
 * does, and can pass, replace or discard it or fail on it. The form lists the characters as they
 * arrived, so a test compares that list with the text left in the box to tell what was offered
 * from what was let through. init() shows a new form with 12 in the focused first box, from which
 * the expected texts are built, and cleanup() deletes it.
 */
#include "failure.h"
#include "form.h"
#include "testsupport.h"
#include "values.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// clang-format off
const Layout layoutTable = {
    {"keys", "ปุ่มกด", System, System, 4500, 3000},
    {
        {"Text1",    Kind::TextBox,       "", 150, 150, 3000, 450, {}, {}, {}, 0},
        {"Text2",    Kind::TextBox,       "", 150, 750, 3000, 900, {}, {}, {.options = MultiLine}, 1},
        {"Command1", Kind::CommandButton, "ตกลง", 150, 1800, 1500, 450, {}, {}, {}, 2},
    },
};
// clang-format on

// Records every character it is given; discards x, types A for a, and fails on !.
class KeyForm : public Form
{
public:
    KeyForm() : Form(layoutTable)
    {
        // Both boxes share one handler and one list, so a test that uses both sees their
        // characters in order of arrival.
        filterTyping(control<QWidget>("Text1"), &KeyForm::recordAndReplace);
        filterTyping(control<QWidget>("Text2"), &KeyForm::recordAndReplace);
    }

    QList<int> codes;

private:
    void recordAndReplace(QChar &typed)
    {
        // Recorded before any change, so a typed a is listed as 97 although the box receives A.
        codes << typed.unicode();
        if (typed == u'x')
            typed = QChar();
        else if (typed == u'a')
            typed = u'A';
        else if (typed == u'!')
            TextToInteger16(QStringLiteral("!"));
    }
};

} // namespace

class TestKeyPress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTypedCharacterReachesTheHandler_data();
    void everyTypedCharacterReachesTheHandler();
    void tabMovesTheFocusUnfiltered();
    void inputMethodCommitsAreFilteredPerCharacter();
    void multiLineBoxIsFilteredToo();
    void failingHandlerDiscardsTheKeyAndReports();

private:
    // Owned by the test: made in init() and deleted in cleanup(). m_box is a child of the form and
    // is deleted with it.
    KeyForm *m_form = nullptr;
    QLineEdit *m_box = nullptr;
};

void TestKeyPress::init()
{
    m_form = new KeyForm;
    m_form->show();
    // Keyboard focus needs an active window, so the focus check below must wait for this.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_box = control<QLineEdit>(m_form, "Text1");
    // Set by the program, not typed, so it adds nothing to codes. The cursor ends up behind the
    // 12, where typed characters then go.
    m_box->setText(QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), m_box);
}

void TestKeyPress::cleanup()
{
    delete m_form;
}

void TestKeyPress::everyTypedCharacterReachesTheHandler_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const auto none = Qt::KeyboardModifiers();
    // The code is what the handler must be given, the text what the box holds afterwards: 5
    // arrives as 53 and turns 12 into 125.
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << 53 << "125";
    QTest::newRow("point") << int(Qt::Key_Period) << none << "." << 46 << "12.";
    QTest::newRow("Thai letter") << int(Qt::Key_unknown) << none << "ก" << 0x0E01 << "12ก";
    QTest::newRow("discarded") << int(Qt::Key_X) << none << "x" << 120 << "12";
    QTest::newRow("replaced") << int(Qt::Key_A) << none << "a" << 97 << "12A";
    // Control characters pass through the handler too, and the box then acts on the key: backspace
    // removes the 2, while Enter and Escape leave 12 alone.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << "1";
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << 13 << "12";
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << 27 << "12";
    // Ctrl+V arrives as character 22. The handler lets it pass, so the clipboard's 99 lands behind
    // the 12.
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << "\x16" << 22 << "1299";
}

void TestKeyPress::everyTypedCharacterReachesTheHandler()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    QFETCH(int, code);
    QFETCH(QString, text);

    // Ctrl+V would paste this, were the handler to let it through.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key(key), typed, modifiers);
    // Comparing the whole list also catches a handler that was called twice for one key.
    QCOMPARE(m_form->codes, QList<int>{code});
    QCOMPARE(m_box->text(), text);
}

void TestKeyPress::tabMovesTheFocusUnfiltered()
{
    QTest::keyClick(m_box, Qt::Key_Tab);
    QVERIFY(m_form->codes.isEmpty());
    // The focus follows the table's last column: Text1 is 0, Text2 is 1 and Command1 is 2.
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Text2");
    // In the multi-line box, too, Tab moves on rather than typing a tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Command1");
    QVERIFY(m_form->codes.isEmpty());
}

void TestKeyPress::inputMethodCommitsAreFilteredPerCharacter()
{
    // One commit carries four characters, and each goes through the handler by itself: x is
    // dropped and a replaced, while the Thai letters around them stay in order.
    commitText(m_box, u"กxaข"_qs);
    QCOMPARE(m_form->codes, (QList<int>{0x0E01, 'x', 'a', 0x0E02}));
    QCOMPARE(m_box->text(), u"12กAข");
}

void TestKeyPress::multiLineBoxIsFilteredToo()
{
    auto *box = control<QPlainTextEdit>(m_form, "Text2");
    box->setFocus();
    typeText(box, u"ตxa"_qs);
    QCOMPARE(box->toPlainText(), u"ตA");
}

void TestKeyPress::failingHandlerDiscardsTheKeyAndReports()
{
    // The failure must end in an error box, not escape from the key event, and the ! must not
    // reach the text.
    const QList<ShownBox> boxes = dismissBoxes([&] { typeText(m_box, u"!"_qs); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(m_box->text(), u"12");
    // The window goes on taking keys.
    typeText(m_box, u"3"_qs);
    QCOMPARE(m_box->text(), u"123");
}

QTEST_MAIN(TestKeyPress)
#include "tst_keypress.moc"
