// Trying a change of a row: the lesson's fields of the chosen control
// changed by the keyboard, the running sample changing at once, its handlers
// working on, the source showing the row as it would read, and คืนค่าเดิม
// putting it all back. Lessons are opened through the program's loader.

#include "codeview.h"
#include "formaccess.h"
#include "formregistry.h"
#include "lessonfixture.h"
#include "lessonwindow.h"
#include "roweditor.h"
#include "rowpanel.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A sample window and its lesson with the form of the row's fields shown
// for one control.
struct Trial
{
    // Holds the windows opened for the trial. The two pointers below only borrow from it, so they
    // go stale once a window is closed, as closedSampleForgetsTheEdits and editOpensAClosedSample
    // do.
    LessonFixture fixture;
    Form *sample = nullptr;
    LessonWindow *lesson = nullptr;

    // Brings both windows up and opens the form of fields the way a learner without a mouse would.
    // A false result means the lesson did not open, did not become active, or its edit button did
    // not bring up the editor; the other helpers rely on it having returned true.
    bool open(const QString &form, const QString &control)
    {
        sample = fixture.openSample(form);
        lesson = fixture.openLesson(form);
        if (!lesson)
            return false;
        lesson->showPanel(u"row"_s);
        choose(control);
        lesson->activateWindow();
        // Focus and the keys that follow depend on an active window, so the button is not touched
        // before the window system has made the lesson active.
        if (!QTest::qWaitForWindowActive(lesson))
            return false;
        QPushButton *edit = lesson->rowPanel()->editButton();
        edit->setFocus();
        // Space toggles the checkable button, which the return below reads back together with the
        // editor it should have brought up.
        QTest::keyClick(edit, Qt::Key_Space);
        return edit->isChecked() && lesson->rowPanel()->editor();
    }

    void choose(const QString &control) const
    {
        // chooseControl takes the row's position in the reading, so the name is looked up first. A
        // name with no row leaves the choice as it was, without a failure.
        const QList<TableRow> &rows = lesson->source().reading.rows;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].control == control)
                lesson->chooseControl(int(i));
    }

    // The editor the learner knows by that name.
    template <typename T = QLineEdit>
    T *editor(const QString &name) const
    {
        // Looks a field up by its accessible name, the one a screen reader speaks, so a field
        // without that name cannot be tested. An unknown name ends the whole run through qFatal. A
        // known name with the wrong T gives null, which is why check boxes and buttons are asked
        // for by their own type.
        for (QWidget *widget : lesson->rowPanel()->editor()->editors())
            if (widget->accessibleName() == name)
                return qobject_cast<T *>(widget);
        qFatal("no editor %s", qPrintable(name));
    }
    QLabel *problem(QWidget *editor) const
    {
        // The label that carries the message for that one field. It exists whether or not there is
        // a message, so tests ask for its visibility as well as its text.
        return lesson->rowPanel()->editor()->problemOf(editor);
    }
    // Replaces the field's text at once, as an input method commits it, and
    // ends it with Enter, which takes it without waiting for a pause.
    void type(const QString &name, const QString &text) const
    {
        QLineEdit *field = editor(name);
        retype(field, text);
        // Without Enter the change would be taken only after a pause, and the checks that follow
        // type() directly would read the old state.
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The text of the row's lines as the lesson's source view shows them.
    QString rowText(const QString &control) const
    {
        // Reads the text from the view, not from the reading, so an edit shows here as soon as the
        // view is rewritten. A control without a row gives an empty string.
        for (const TableRow &row : lesson->source().reading.rows)
            if (row.control == control) {
                QTextDocument *document = lesson->cppView()->document();
                QStringList lines;
                for (int line = row.lines.first; line <= row.lines.last; ++line)
                    lines << document->findBlockByNumber(line - 1).text();
                return lines.join(u'\n');
            }
        return QString();
    }
    // The marked characters of the source view, each mark's text.
    QStringList marked() const
    {
        // Plain text has one character for each line break, as positions in the document do, so
        // the spans index it directly. A span's end is exclusive: one from 10 to 14 yields four
        // characters. The marks come back in the order the view lists them.
        const QString text = lesson->cppView()->toPlainText();
        QStringList marks;
        for (const TextSpan &span : lesson->cppView()->markedRanges())
            marks << text.mid(span.start, span.end - span.start);
        return marks;
    }
};

// Calls back at each key press the watched object gets, before it does.
class KeyPresses : public QObject
{
public:
    // The filter sits on the watched object itself, so it sees an event before that object handles
    // it.
    KeyPresses(QObject *watched, std::function<void()> pressed) : m_pressed(std::move(pressed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Releases are let by without a call, so one typed character counts once.
        if (event->type() == QEvent::KeyPress)
            m_pressed();
        // False passes the event on; true would swallow the key and the field would stay empty.
        return false;
    }

private:
    std::function<void()> m_pressed;
};

// Picks the colour in the colour box the next click opens.
void pickColourOnce(const QColor &colour)
{
    // Must be called before the click. The click does not return while the modal box is open, so
    // the timer is queued first and fires inside the box's own event loop.
    QTimer::singleShot(0, [colour] {
        QTRY_VERIFY(qobject_cast<QColorDialog *>(QApplication::activeModalWidget()));
        // The cast needs no further check, since the line above has just waited until the active
        // modal widget is a colour dialog.
        auto *box = static_cast<QColorDialog *>(QApplication::activeModalWidget());
        box->setCurrentColor(colour);
        box->accept();
    });
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Each test opens its own Trial, so
// no edit is carried from one to the next through it.
class TestRowEditing : public ProgramSuite
{
    Q_OBJECT

private slots:
    void editsChangeTheSampleAndTheSource();
    void panelTellsEachEdit();
    void colourAndCaption();
    void captionOfTwoLines();
    void onlyTheKindsFieldsAreShown();
    void timerTicksAtItsNewInterval();
    void longerBoxTakesAnotherDigit();
    // A slot ending in _data is not run as a test. Qt Test calls it first to fill the table, then
    // runs the slot of the same name once for each row of it.
    void typedTextOutlastsOtherFields_data();
    void typedTextOutlastsOtherFields();
    void earlierRowStaysInFront_data();
    void earlierRowStaysInFront();
    void movedButtonStillComputes();
    void typingNeverWaitsForTheSample_data();
    void typingNeverWaitsForTheSample();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void frameChildCountsFromTheEditedFrame();
    void tabOrderChanges();
    void closedSampleForgetsTheEdits();
    void editOpensAClosedSample();
    void editorsAreReachedByTab();
};

// Makes five edits to one row, checks the sample, the source and the field list after them, then
// takes all of them back with one click. The edits add up: each leaves the ones before it in
// place.
void TestRowEditing::editsChangeTheSampleAndTheSource()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Text1"_s));
    auto *box = control<QLineEdit>(trial.sample, "Text1");
    // Kept whole so that the later check also shows that top and height stay as they were when
    // only left and width are typed.
    const QRect before = box->geometry();
    const QString original = trial.rowText(u"Text1"_s);

    trial.type(u"กว้าง (ทวิป)"_s, u"3000"_s);
    trial.type(u"ซ้าย (ทวิป)"_s, u"600"_s);
    trial.type(u"ความยาวสูงสุด (ตัวอักษร)"_s, u"5"_s);
    trial.type(u"ขนาดฟอนต์ (พอยต์)"_s, u"24"_s);
    QTest::keyClick(trial.editor<QCheckBox>(u"ตัวหนา"_s), Qt::Key_Space);

    // Twips are divided by 15 to give pixels: 600 / 15 = 40 for the left and 3000 / 15 = 200 for
    // the width.
    QCOMPARE(box->geometry(), QRect(40, before.top(), 200, before.height()));
    QCOMPARE(box->maxLength(), 5);
    // Points become pixels at 96 to the inch: 24 × 96 / 72 = 32.
    QCOMPARE(box->font().pixelSize(), 32);
    QVERIFY(box->font().bold());
    // The whole line is compared, so the column spacing and the fields nobody edited, such as the
    // top of 1440 and the height of 615, must survive the rewriting too.
    QCOMPARE(trial.rowText(u"Text1"_s),
             u"        {\"Text1\",    Kind::TextBox,       \"\",                600, 1440, 3000, "
             "615, {24, Bold}, {}, {.maxLength = 5}, 1},"_s);
    // Five edits give four marks, because size and bold share the one field {24, Bold}. The marks
    // follow the order in the row, not that of the typing: 600 comes first though 3000 was typed
    // before it.
    QCOMPARE(trial.marked(),
             (QStringList{u"600"_s, u"3000"_s, u"{24, Bold}"_s, u"{.maxLength = 5}"_s}));
    // The field list says the same.
    QTreeWidget *fields = trial.lesson->rowPanel()->fields();
    // Checked on its own because first() on an empty list is not allowed.
    QVERIFY(!fields->findItems(u"กว้าง"_s, Qt::MatchExactly).isEmpty());
    QCOMPARE(fields->findItems(u"กว้าง"_s, Qt::MatchExactly).first()->text(1),
             u"3000 ทวิป ÷ 15 = 200 พิกเซล");

    QTest::mouseClick(trial.editor<QPushButton>(u"คืนค่าเดิม"_s), Qt::LeftButton);
    QCOMPARE(box->geometry(), before);
    // 3 is the limit in the table's row, not the 5 typed above.
    QCOMPARE(box->maxLength(), 3);
    QVERIFY(!box->font().bold());
    QCOMPARE(trial.rowText(u"Text1"_s), original);
    QVERIFY(trial.marked().isEmpty());
    // The fields of the form must go back as well, or the next Enter in one of them would bring an
    // undone value back: 1575 twips are the table's 105 pixels.
    QCOMPARE(trial.editor(u"กว้าง (ทวิป)"_s)->text(), u"1575");
    QCOMPARE(trial.editor(u"ขนาดฟอนต์ (พอยต์)"_s)->text(), u"14.25");
    QVERIFY(!trial.editor<QCheckBox>(u"ตัวหนา"_s)->isChecked());
    QCOMPARE(fields->findItems(u"กว้าง"_s, Qt::MatchExactly).first()->text(1),
             u"1575 ทวิป ÷ 15 = 105 พิกเซล");
}

// The row panel tells the lesson of the row as each edit leaves it, and of
// its return to the table's row.
void TestRowEditing::panelTellsEachEdit()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Text1"_s));
    // Set up after open(), so that only signals caused by the edits are counted.
    QSignalSpy told(trial.lesson->rowPanel(), &RowPanel::rowEdited);
    trial.type(u"กว้าง (ทวิป)"_s, u"3000"_s);
    // Replacing the text and pressing Enter make one signal between them, and it has arrived by
    // the time type() returns.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().at(0).value<TableRow>().control, u"Text1");
    // The second argument is an optional row: filled while the row differs from the table's, empty
    // once it is back.
    const auto edited = told.last().at(1).value<std::optional<DecodedRow>>();
    QVERIFY(edited);
    QCOMPARE(edited->width, 3000);
    // The left was not typed. Finding the table's 3960 here shows that the signal carries the
    // complete row and not just the changed field.
    QCOMPARE(edited->left, 3960);

    QTest::mouseClick(trial.editor<QPushButton>(u"คืนค่าเดิม"_s), Qt::LeftButton);
    QCOMPARE(told.count(), 2);
    QVERIFY(!told.last().at(1).value<std::optional<DecodedRow>>());
}

// Covers the two ways of editing that type() does not: a caption typed without Enter, and a colour
// picked in a dialog.
void TestRowEditing::colourAndCaption()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Label1"_s));
    auto *label = control<QLabel>(trial.sample, "Label1");
    const QColor before = label->palette().color(QPalette::WindowText);
    QLineEdit *caption = trial.editor(u"ข้อความ"_s);
    caption->setFocus();
    caption->selectAll();
    typeText(caption, u"คะแนน"_s);
    // Taken once the typing pauses.
    QTRY_COMPARE(label->text(), u"คะแนน");

    // Armed before the click on the next line, which blocks until the box is closed.
    pickColourOnce(QColor(0x00, 0x80, 0x00));
    QTest::mouseClick(trial.editor<QPushButton>(u"สีข้อความ"_s), Qt::LeftButton);
    // Can be compared at once, because the click returns only after the colour was accepted.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));
    QVERIFY(trial.rowText(u"Label1"_s).contains(u"\"คะแนน\""_s));
    // The source writes a colour as one hexadecimal number. This green sits in the middle one of
    // the three colour bytes, so it reads the same from either end and the check says nothing
    // about the order of red and blue.
    QCOMPARE(trial.marked(), (QStringList{u"\"คะแนน\""_s, u"{.text = 0x00008000}"_s}));

    QTest::mouseClick(trial.editor<QPushButton>(u"คืนค่าเดิม"_s), Qt::LeftButton);
    QCOMPARE(label->text(), u"กรอกคะแนน");
    QCOMPARE(label->palette().color(QPalette::WindowText), before);
    QCOMPARE(caption->text(), u"กรอกคะแนน");
}

// A button shows a caption of two lines as two, and the row's field, the
// source and so the saved project write its line break as the table does.
void TestRowEditing::captionOfTwoLines()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Command1"_s));
    auto *button = control<QPushButton>(trial.sample, "Command1");
    // Taken before the edit, to show below that the second line does not make the font shrink.
    const int size = button->font().pixelSize();
    // As pasted from a system that ends its lines with \r\n.
    trial.type(u"ข้อความ"_s, u"คิดเกรด\r\nใหม่"_s);
    // The pair \r\n becomes a single \n. Left as it was, the \r would stay in the caption as a
    // stray character.
    QCOMPARE(button->text(), u"คิดเกรด\nใหม่");
    // Each line fits the button at its own size.
    QCOMPARE(button->font().pixelSize(), size);
    QTreeWidget *fields = trial.lesson->rowPanel()->fields();
    const QList<QTreeWidgetItem *> caption = fields->findItems(u"ข้อความ"_s, Qt::MatchExactly);
    QCOMPARE(caption.size(), 1);
    // The list shows the break as a backslash and an n, the way a C++ string literal writes it, so
    // the entry stays on one line.
    QCOMPARE(caption.first()->text(1), u"\"คิดเกรด\\nใหม่\"");
    // The left comes directly below the caption, so the two lines did not turn into two entries.
    QCOMPARE(fields->itemBelow(caption.first())->text(0), u"ซ้าย");
    QVERIFY(trial.rowText(u"Command1"_s).contains(u"\"คิดเกรด\\nใหม่\""_s));
    // The source to be saved must hold the very lines the view shows, so the two cannot drift
    // apart.
    QVERIFY(trial.lesson->editedCpp().contains(trial.rowText(u"Command1"_s)));
}

void TestRowEditing::onlyTheKindsFieldsAreShown()
{
    Trial trial;
    QVERIFY(trial.open(u"form6"_s, u"Timer1"_s));
    QStringList shown;
    // The list of editors also holds the ones hidden for this kind of control, so visibility is
    // asked for each. isVisibleTo answers for the lesson window's own layout, whether or not that
    // window is on the screen.
    for (QWidget *widget : trial.lesson->rowPanel()->editor()->editors())
        if (widget->isVisibleTo(trial.lesson))
            shown << widget->accessibleName();
    // A timer has no place, size or font to edit, which leaves its interval and the button that
    // restores the row.
    QCOMPARE(shown, (QStringList{u"ช่วงเวลา (มิลลิวินาที)"_s, u"คืนค่าเดิม"_s}));
}

void TestRowEditing::timerTicksAtItsNewInterval()
{
    Trial trial;
    QVERIFY(trial.open(u"form6"_s, u"Timer1"_s));
    // A QTimer is no widget, so it is found by its object name among the form's children.
    auto *timer = trial.sample->findChild<QTimer *>(u"Timer1"_s);
    auto *label = control<QLabel>(trial.sample, "Label2");
    trial.type(u"ช่วงเวลา (มิลลิวินาที)"_s, u"1000"_s);
    QCOMPARE(timer->interval(), 1000);
    // Changing the interval must not stop a running timer.
    QVERIFY(timer->isActive());
    QVERIFY(trial.rowText(u"Timer1"_s).contains(u"{.interval = 1000}"_s));
    int ticks = 0;
    QStringList shown;
    connect(timer, &QTimer::timeout, label, [&] {
        ++ticks;
        // The label is read one turn of the event loop later, when all slots of this tick have
        // run, so the order in which they were connected does not matter.
        QTimer::singleShot(0, label, [&] { shown << label->text(); });
    });
    // At 1000 ms the ticks fall at about 1000 and 2000, and the third would come at 3000. Waiting
    // 2200 leaves room on both sides for exactly two.
    QTest::qWait(2200);
    QCOMPARE(ticks, 2);
    // The handler still writes the time, a second apart.
    QTRY_COMPARE(shown.size(), 2);
    QVERIFY(!shown.first().isEmpty());
    QVERIFY(shown.first() != shown.last());
}

void TestRowEditing::longerBoxTakesAnotherDigit()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Text1"_s));
    trial.type(u"ความยาวสูงสุด (ตัวอักษร)"_s, u"4"_s);
    auto *box = control<QLineEdit>(trial.sample, "Text1");
    box->setFocus();
    // Five digits are typed against a limit of 4. The table's limit of 3 would have stopped at
    // 123, so the fourth digit proves the new limit is at work.
    QTest::keyClicks(box, u"12345"_s);
    QCOMPARE(box->text(), u"1234");
}

// What the learner typed into the sample's box is its own: a change of
// another field leaves it, a shorter limit keeps its first characters as
// QLineEdit does, and only a new text replaces it.
void TestRowEditing::typedTextOutlastsOtherFields_data()
{
    // "text" is what the box holds after the edit, "restored" what it holds after the row is put
    // back.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("restored");

    // The limit of 2 cuts 12345 to 12. Putting the limit back to 3 does not bring the lost
    // characters back, so it stays 12.
    QTest::newRow("a shorter limit") << u"ความยาวสูงสุด (ตัวอักษร)"_s << u"2"_s << u"12"_s << u"12"_s;
    // The width leaves all five digits alone. Only the return to the limit of 3 cuts them, to 123.
    QTest::newRow("a width") << u"กว้าง (ทวิป)"_s << u"3000"_s << u"12345"_s << u"123"_s;
    QTest::newRow("a font size") << u"ขนาดฟอนต์ (พอยต์)"_s << u"9"_s << u"12345"_s << u"123"_s;
    // Here the text itself is edited, so 90 replaces the typed digits, and going back gives the
    // table's empty text.
    QTest::newRow("a text") << u"ข้อความ"_s << u"90"_s << u"90"_s << QString();
}

void TestRowEditing::typedTextOutlastsOtherFields()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, restored);
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Text1"_s));
    // A limit of 0 means no limit, so all five digits fit. With the table's 3 the box would hold
    // 123 before the edit under test began.
    trial.type(u"ความยาวสูงสุด (ตัวอักษร)"_s, u"0"_s);
    auto *box = control<QLineEdit>(trial.sample, "Text1");
    box->setFocus();
    QTest::keyClicks(box, u"12345"_s);
    QCOMPARE(box->text(), u"12345");

    trial.type(field, typed);
    QCOMPARE(box->text(), text);
    // Put back as the table builds it, the limit of 3 cutting what is left.
    QTest::mouseClick(trial.editor<QPushButton>(u"คืนค่าเดิม"_s), Qt::LeftButton);
    QCOMPARE(box->text(), restored);
    QCOMPARE(box->maxLength(), 3);
}

// Where two controls come to overlap, the earlier row is drawn over the
// later one, as on the window built from the table with those rows.
void TestRowEditing::earlierRowStaysInFront_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPoint>("overlap");

    // Command1's row comes before Command2's, which starts at 3600 twips.
    QTest::newRow("the earlier widened over the later")
        << u"Command1"_s << u"กว้าง (ทวิป)"_s << u"2000"_s << QPoint(250, 180);
    // Command2 moves to 3000 / 15 = 200, so x = 220 now lies in it as well as in Command1.
    QTest::newRow("the later moved under the earlier")
        << u"Command2"_s << u"ซ้าย (ทวิป)"_s << u"3000"_s << QPoint(220, 180);
}

void TestRowEditing::earlierRowStaysInFront()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QPoint, overlap);
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, control));
    trial.type(field, typed);
    // childAt gives the topmost child at that point, so the name tells which of the two is drawn
    // in front.
    QCOMPARE(trial.sample->childAt(overlap)->objectName(), u"Command1");
}

void TestRowEditing::movedButtonStillComputes()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Command1"_s));
    trial.type(u"ซ้าย (ทวิป)"_s, u"600"_s);
    trial.type(u"บน (ทวิป)"_s, u"1500"_s);
    auto *button = control<QPushButton>(trial.sample, "Command1");
    // 600 / 15 = 40 and 1500 / 15 = 100.
    QCOMPARE(button->pos(), QPoint(40, 100));
    auto *box = control<QLineEdit>(trial.sample, "Text1");
    box->setFocus();
    QTest::keyClicks(box, u"85"_s);
    // The click goes to the button at its new place, and the sample's own handler must still read
    // Text1 and write the grade to Label3.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(control<QLabel>(trial.sample, "Label3")->text(), u"Grade = A");
}

// Typed faster than the sample, the source and the row can be redrawn,
// every character reaches the field, in order, and no key waits for them:
// the change is taken once the typing pauses, and the field keeps its own
// undo.
void TestRowEditing::typingNeverWaitsForTheSample_data()
{
    // "written" is the one mark expected in the source, with quotes when the field is a string.
    // "caption" and "left" are the button's state afterwards, of which each row changes only one.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("left");

    QTest::newRow("Thai into the caption")
        << u"ข้อความ"_s << u"ทดสอบ"_s << u"\"ทดสอบ\""_s << u"ทดสอบ"_s << 152;
    // 600 / 15 = 40 pixels, while the caption stays the table's.
    QTest::newRow("digits into the place")
        << u"ซ้าย (ทวิป)"_s << u"600"_s << u"600"_s << u"คิดเกรด"_s << 40;
}

void TestRowEditing::typingNeverWaitsForTheSample()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, caption);
    QFETCH(int, left);
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Command1"_s));
    auto *button = control<QPushButton>(trial.sample, "Command1");
    // The row before any key, used both to show that no key changed it and as the goal of the
    // undo.
    const QString row = trial.rowText(u"Command1"_s);
    QLineEdit *box = trial.editor(field);
    const QString before = box->text();
    box->setFocus();
    box->selectAll();
    // The row's lines as each key reaches the field.
    QStringList seen;
    // Notes the row before each character goes in. Were the change taken inside a key press, a
    // later entry would differ from the first.
    const KeyPresses watch(box, [&] { seen << trial.rowText(u"Command1"_s); });
    // All at once, as a typist ahead of the event loop leaves them.
    for (const QChar c : typed)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(
                box, new QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, QString(c)));

    QTRY_COMPARE(box->text(), typed);
    // One entry for each character, all equal to the untouched row: five for ทดสอบ, three for 600.
    QCOMPARE(seen, QStringList(typed.size(), row));
    QTRY_COMPARE(trial.marked(), QStringList{written});
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->x(), left);
    // Undone in the field, the row follows.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    // One undo brings back the whole text that was selected and typed over, which works only if
    // the program did not set the field's text again when it took the change.
    QCOMPARE(box->text(), before);
    QTRY_COMPARE(trial.rowText(u"Command1"_s), row);
    QVERIFY(trial.marked().isEmpty());
    QCOMPARE(button->text(), u"คิดเกรด");
    QCOMPARE(button->x(), 152);
}

void TestRowEditing::badInputChangesNothing_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");

    // Shared by the rows whose input is no number at all. Numbers that are merely out of range
    // have messages of their own.
    const QString number = u"ใส่ตัวเลข"_s;
    QTest::newRow("letters for a width")
        << u"form8"_s << u"Text1"_s << u"กว้าง (ทวิป)"_s << u"abc"_s << number;
    QTest::newRow("a width with letters after it")
        << u"form8"_s << u"Text1"_s << u"กว้าง (ทวิป)"_s << u"12px"_s << number;
    QTest::newRow("nothing for a place")
        << u"form8"_s << u"Text1"_s << u"ซ้าย (ทวิป)"_s << u""_s << number;
    QTest::newRow("a width of 0") << u"form8"_s << u"Text1"_s << u"กว้าง (ทวิป)"_s << u"0"_s
                                  << u"ความกว้างต้องมากกว่า 0"_s;
    QTest::newRow("a negative height")
        << u"form8"_s << u"Command1"_s << u"สูง (ทวิป)"_s << u"-5"_s << u"ความสูงต้องมากกว่า 0"_s;
    QTest::newRow("right of the window") << u"form8"_s << u"Text1"_s << u"ซ้าย (ทวิป)"_s << u"99999"_s
                                         << u"ตัวควบคุมจะอยู่นอกหน้าต่างทั้งหมด"_s;
    // Text1 is 615 twips high, so a top of -615 puts its lower edge exactly on the window's upper
    // edge and nothing of it shows.
    QTest::newRow("above the window")
        << u"form8"_s << u"Text1"_s << u"บน (ทวิป)"_s << u"-615"_s << u"ตัวควบคุมจะอยู่นอกหน้าต่างทั้งหมด"_s;
    QTest::newRow("outside its frame")
        << u"form9"_s << u"Label4"_s << u"ซ้าย (ทวิป)"_s << u"3300"_s << u"ตัวควบคุมจะอยู่นอกกรอบทั้งหมด"_s;
    QTest::newRow("an interval of 0")
        << u"form6"_s << u"Timer1"_s << u"ช่วงเวลา (มิลลิวินาที)"_s << u"0"_s << u"ช่วงเวลาต้องมากกว่า 0"_s;
    QTest::newRow("a negative interval") << u"form6"_s << u"Timer1"_s << u"ช่วงเวลา (มิลลิวินาที)"_s
                                         << u"-700"_s << u"ช่วงเวลาต้องมากกว่า 0"_s;
    // One more than the largest length allowed.
    QTest::newRow("a length over 32767") << u"form8"_s << u"Text1"_s << u"ความยาวสูงสุด (ตัวอักษร)"_s
                                         << u"32768"_s << u"ความยาวสูงสุดต้องอยู่ระหว่าง 0 ถึง 32767"_s;
    QTest::newRow("a negative length") << u"form8"_s << u"Text1"_s << u"ความยาวสูงสุด (ตัวอักษร)"_s
                                       << u"-1"_s << u"ความยาวสูงสุดต้องอยู่ระหว่าง 0 ถึง 32767"_s;
    QTest::newRow("a font size of 0")
        << u"form8"_s << u"Label3"_s << u"ขนาดฟอนต์ (พอยต์)"_s << u"0"_s << u"ขนาดฟอนต์ต้องมากกว่า 0"_s;
    QTest::newRow("a negative font size") << u"form8"_s << u"Label3"_s << u"ขนาดฟอนต์ (พอยต์)"_s
                                          << u"-12"_s << u"ขนาดฟอนต์ต้องมากกว่า 0"_s;
    QTest::newRow("a word for a font size")
        << u"form8"_s << u"Label3"_s << u"ขนาดฟอนต์ (พอยต์)"_s << u"ใหญ่"_s << number;
    QTest::newRow("a negative tab index")
        << u"form8"_s << u"Text1"_s << u"ลำดับ Tab"_s << u"-1"_s << u"ลำดับ Tab ต้องไม่ติดลบ"_s;
    // A place or size the window would round to no pixel of the control.
    QTest::newRow("a width of no pixel") << u"form8"_s << u"Command1"_s << u"กว้าง (ทวิป)"_s << u"7"_s
                                         << u"ความกว้างต้องไม่น้อยกว่า 8 ทวิป (1 พิกเซล)"_s;
    QTest::newRow("a height of no pixel") << u"form8"_s << u"Text1"_s << u"สูง (ทวิป)"_s << u"7"_s
                                          << u"ความสูงต้องไม่น้อยกว่า 8 ทวิป (1 พิกเซล)"_s;
    // 7499 / 15 is 499.9 and rounds to pixel 500, which is already outside, so the check has to
    // look at the rounded place and not at the twips.
    QTest::newRow("left of the window's last pixel")
        << u"form8"_s << u"Command1"_s << u"ซ้าย (ทวิป)"_s << u"7499"_s
        << u"ตัวควบคุมจะอยู่นอกหน้าต่างทั้งหมด"_s;
    QTest::newRow("below the window's last pixel") << u"form8"_s << u"Command1"_s << u"บน (ทวิป)"_s
                                                   << u"6145"_s << u"ตัวควบคุมจะอยู่นอกหน้าต่างทั้งหมด"_s;
    QTest::newRow("left of its frame's last pixel")
        << u"form9"_s << u"Label4"_s << u"ซ้าย (ทวิป)"_s << u"3250"_s << u"ตัวควบคุมจะอยู่นอกกรอบทั้งหมด"_s;
    // A button takes two lines, as captionOfTwoLines shows; a text box and a frame's title do not.
    QTest::newRow("two lines in a one-line box")
        << u"form8"_s << u"Text1"_s << u"ข้อความ"_s << u"85\n90"_s
        << u"กล่องข้อความแสดงข้อความได้บรรทัดเดียว"_s;
    // A \r on its own counts as a line break too.
    QTest::newRow("two lines in a frame's title") << u"form9"_s << u"Frame1"_s << u"ข้อความ"_s
                                                  << u"ผล\rลัพธ์"_s << u"กรอบแสดงข้อความได้บรรทัดเดียว"_s;
    QTest::newRow("a control character") << u"form8"_s << u"Command1"_s << u"ข้อความ"_s
                                         << u"คิด\x01เกรด"_s << u"ข้อความมีอักขระควบคุมที่แสดงไม่ได้"_s;
    // Numbers past what the table's fields hold are still numbers.
    QTest::newRow("a left past any window")
        << u"form8"_s << u"Text1"_s << u"ซ้าย (ทวิป)"_s << u"2147483648"_s
        << u"ค่าซ้ายมากเกินไป ต้องอยู่ระหว่าง -150000 ถึง 150000 ทวิป"_s;
    // Too large for 64 bits as well, yet the answer must name the range and not ask for a number.
    QTest::newRow("a top far above any window")
        << u"form8"_s << u"Text1"_s << u"บน (ทวิป)"_s << u"-99999999999999999999"_s
        << u"ค่าบนน้อยเกินไป ต้องอยู่ระหว่าง -150000 ถึง 150000 ทวิป"_s;
    // This is 2 to the power of 32, which cut to 32 bits would be 0. The message about the upper
    // limit shows that it was not cut.
    QTest::newRow("a width past any window") << u"form8"_s << u"Text1"_s << u"กว้าง (ทวิป)"_s
                                             << u"4294967296"_s << u"ความกว้างต้องไม่เกิน 150000"_s;
    // One more than the largest int, the type in which QTimer keeps its interval.
    QTest::newRow("an interval past a timer's")
        << u"form6"_s << u"Timer1"_s << u"ช่วงเวลา (มิลลิวินาที)"_s << u"2147483648"_s
        << u"ช่วงเวลามากเกินไป ต้องอยู่ระหว่าง 1 ถึง 2147483647 มิลลิวินาที"_s;
    QTest::newRow("a tab index past the table's")
        << u"form8"_s << u"Text1"_s << u"ลำดับ Tab"_s << u"2147483648"_s
        << u"ลำดับ Tab มากเกินไป ต้องอยู่ระหว่าง 0 ถึง 2147483647"_s;
}

void TestRowEditing::badInputChangesNothing()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    Trial trial;
    QVERIFY(trial.open(form, control));
    // Looked up as a plain QObject, because the rows of data include a timer. The casts below give
    // null for whatever the control is not, and the checks at the end skip those parts.
    QObject *changed = FormAccess(*trial.sample).tableControl(control);
    auto *widget = qobject_cast<QWidget *>(changed);
    const QRect geometry = widget ? widget->geometry() : QRect();
    const QFont font = widget ? widget->font() : QFont();
    auto *box = qobject_cast<QLineEdit *>(changed);
    const int length = box ? box->maxLength() : 0;
    auto *timer = qobject_cast<QTimer *>(changed);
    const int interval = timer ? timer->interval() : 0;
    // The whole source is kept, so a change in any other row would be noticed too.
    const QString source = trial.lesson->cppView()->toPlainText();

    trial.type(field, typed);
    QLabel *said = trial.problem(trial.editor(field));
    // The message has to be shown, not only set, and the next lines want the same words as the
    // field's description for a screen reader.
    QVERIFY(said->isVisibleTo(trial.lesson));
    QCOMPARE(said->text(), problem);
    QCOMPARE(trial.editor(field)->accessibleDescription(), problem);
    if (widget) {
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font(), font);
    }
    if (box)
        QCOMPARE(box->maxLength(), length);
    if (timer)
        QCOMPARE(timer->interval(), interval);
    QCOMPARE(trial.lesson->cppView()->toPlainText(), source);
    QVERIFY(trial.marked().isEmpty());
}

// A control in a frame is placed from the frame as its row now reads.
void TestRowEditing::frameChildCountsFromTheEditedFrame()
{
    Trial trial;
    QVERIFY(trial.open(u"form9"_s, u"Frame1"_s));
    auto *label = control<QLabel>(trial.sample, "Label4");
    // Makes the frame 5250 / 15 = 350 pixels wide, so that 4500 / 15 = 300 lies inside it. In the
    // table's frame even 3300 is refused, as badInputChangesNothing has it.
    trial.type(u"กว้าง (ทวิป)"_s, u"5250"_s);
    // Moving on to another row leaves the frame's edit in force, and this test depends on that.
    trial.choose(u"Label4"_s);
    trial.type(u"ซ้าย (ทวิป)"_s, u"4500"_s);
    QVERIFY(!trial.problem(trial.editor(u"ซ้าย (ทวิป)"_s))->isVisibleTo(trial.lesson));
    QCOMPARE(label->x(), 300);

    trial.choose(u"Frame1"_s);
    // Now the frame is 1500 / 15 = 100 pixels wide and 1800 / 15 = 120 lies outside. The label
    // keeps the 300 it had, since a refused value moves nothing.
    trial.type(u"กว้าง (ทวิป)"_s, u"1500"_s);
    trial.choose(u"Label4"_s);
    trial.type(u"ซ้าย (ทวิป)"_s, u"1800"_s);
    QCOMPARE(trial.problem(trial.editor(u"ซ้าย (ทวิป)"_s))->text(), u"ตัวควบคุมจะอยู่นอกกรอบทั้งหมด");
    QCOMPARE(label->x(), 300);
}

void TestRowEditing::tabOrderChanges()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Command1"_s));
    trial.type(u"ลำดับ Tab"_s, u"3"_s);
    // The tab index is the last field of the row.
    QVERIFY(trial.rowText(u"Command1"_s).endsWith(u"{}, {}, 3},"_s));
    trial.sample->activateWindow();
    // The Tab key moves the focus only in the active window, so the sample is brought to the front
    // before each walk.
    QVERIFY(QTest::qWaitForWindowActive(trial.sample));
    control<QLineEdit>(trial.sample, "Text1")->setFocus();
    // Four steps from Text1 lead around the ring and back to it, which shows that no other control
    // has slipped in.
    QCOMPARE(tabWalk(trial.sample, 4),
             (QStringList{u"Command2"_s, u"Command1"_s, u"Command3"_s, u"Text1"_s}));

    trial.lesson->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(trial.lesson));
    QTest::mouseClick(trial.editor<QPushButton>(u"คืนค่าเดิม"_s), Qt::LeftButton);
    trial.sample->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(trial.sample));
    control<QLineEdit>(trial.sample, "Text1")->setFocus();
    // After the return Command1 comes behind Command3 again.
    QCOMPARE(tabWalk(trial.sample, 4),
             (QStringList{u"Command2"_s, u"Command3"_s, u"Command1"_s, u"Text1"_s}));
}

void TestRowEditing::closedSampleForgetsTheEdits()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Text1"_s));
    const QString original = trial.rowText(u"Text1"_s);
    trial.type(u"กว้าง (ทวิป)"_s, u"3000"_s);
    QVERIFY(trial.rowText(u"Text1"_s) != original);
    // Turns null when the window is destroyed, which a plain pointer could not show.
    QPointer<Form> sample = trial.sample;
    FormRegistry::current().close(u"form8"_s);
    QTRY_VERIFY(!sample);
    // Forgotten once the window is gone, as the event loop next runs.
    QTRY_COMPARE(trial.rowText(u"Text1"_s), original);
    QVERIFY(trial.marked().isEmpty());
    // The form of fields stays open on the same row and must show the table's width again, not the
    // 3000 typed before.
    QCOMPARE(trial.editor(u"กว้าง (ทวิป)"_s)->text(), u"1575");
    Form *again = openForm(u"form8"_s);
    // A newly opened window starts from the table: 1575 / 15 = 105.
    QCOMPARE(control<QLineEdit>(again, "Text1")->width(), 105);
}

void TestRowEditing::editOpensAClosedSample()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Text1"_s));
    QPointer<Form> sample = trial.sample;
    FormRegistry::current().close(u"form8"_s);
    // Waits until the window is really gone. An edit made earlier could still reach the old one.
    QTRY_VERIFY(!sample);
    trial.type(u"กว้าง (ทวิป)"_s, u"3000"_s);
    // The new window is asked of the registry, since trial.sample still points at the one that was
    // closed.
    Form *opened = FormRegistry::current().window(u"form8"_s);
    QVERIFY(opened && opened->isVisible());
    // 3000 / 15 = 200, so the edit that opened the window is also applied to it.
    QCOMPARE(control<QLineEdit>(opened, "Text1")->width(), 200);
    QVERIFY(trial.rowText(u"Text1"_s).contains(u"3000"_s));
}

void TestRowEditing::editorsAreReachedByTab()
{
    Trial trial;
    QVERIFY(trial.open(u"form8"_s, u"Text1"_s));
    QPushButton *edit = trial.lesson->rowPanel()->editButton();
    edit->setFocus();
    QStringList reached;
    // The walk ends at the explanation area, the first stop after the form. The bound of 20, above
    // the 15 names expected, keeps a ring that misses it from looping for ever.
    for (QWidget *focus = edit; reached.size() < 20;) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (focus == trial.lesson->explanationArea())
            break;
        // A stop without a name would be silent for a screen reader. The message gives the names
        // reached so far and the classes of the widget and its parent, to find the culprit.
        QVERIFY2(!focus->accessibleName().isEmpty(),
                 qPrintable(reached.join(u',') + u' ' + focus->metaObject()->className() + u' ' +
                            focus->parentWidget()->metaObject()->className()));
        reached << focus->accessibleName();
    }
    QCOMPARE(reached,
             (QStringList{u"ข้อความ"_s, u"ซ้าย (ทวิป)"_s, u"บน (ทวิป)"_s, u"กว้าง (ทวิป)"_s,
                          u"สูง (ทวิป)"_s, u"ขนาดฟอนต์ (พอยต์)"_s, u"ตัวหนา"_s, u"ตัวเอียง"_s,
                          u"สีข้อความ"_s, u"สีพื้นหลัง"_s, u"ความยาวสูงสุด (ตัวอักษร)"_s, u"ลำดับ Tab"_s,
                          u"ใช้งานได้ (ไม่อยู่ในแถว)"_s, u"มองเห็น (ไม่อยู่ในแถว)"_s, u"คืนค่าเดิม"_s}));
    // Enabled is no field of the row: the window's control alone changes.
    const QString source = trial.lesson->cppView()->toPlainText();
    // The form has this switch although the row has no such field, so the source must stay the
    // same to the letter.
    QTest::keyClick(trial.editor<QCheckBox>(u"ใช้งานได้ (ไม่อยู่ในแถว)"_s), Qt::Key_Space);
    QVERIFY(!control<QLineEdit>(trial.sample, "Text1")->isEnabled());
    QCOMPARE(trial.lesson->cppView()->toPlainText(), source);
    QTest::mouseClick(trial.editor<QPushButton>(u"คืนค่าเดิม"_s), Qt::LeftButton);
    // Putting the row back also undoes what is not in the row.
    QVERIFY(control<QLineEdit>(trial.sample, "Text1")->isEnabled());
}

// Makes the main function with a QApplication, which the windows need. The class with Q_OBJECT
// stands in this source and not in a header, so its generated code is included below.
QTEST_MAIN(TestRowEditing)
#include "tst_rowediting.moc"
