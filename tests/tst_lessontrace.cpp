// The lesson's trace of its sample's handlers: each run's line read from
// the run and the window's reading, one row each; then the real windows
// with their lessons opened through the program's loader, every handler of
// the eleven driven through its widgets; the timer's ticks folded, the
// bound, pausing and clearing, a line chosen marking its handler, and the
// samples doing as they did without their lessons.

#include "accessibility.h"
#include "codeview.h"
#include "lesson.h"
#include "lessonfixture.h"
#include "lessonwindow.h"
#include "recordedplaces.h"
#include "testsupport.h"
#include "traceline.h"
#include "tracemodel.h"
#include "tracepane.h"
#include "windowreading.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// The reading comes from the sample's source text in the repository, and a HandlerRun carries no
// line numbers. The numbers expected below, such as 87 for on_Command1_clicked in form8, therefore
// follow that text: a line added above a handler changes them.
WindowReading readingOf(const QString &form)
{
    return readWindow(repositoryFile(form, u".cpp"_s), repositoryFile(form, u".h"_s));
}

HandlerRun clicked(const QString &form, const QString &control)
{
    // The fields are filled by position: form, control, signal, character, refused, then the
    // calls, changes and failure, all empty here. A field added to HandlerRun in between shifts
    // these values.
    return {form, control, u"clicked"_s, {}, false, {}, {}, {}};
}

HandlerRun typed(const QString &form, const QString &control, QChar character, bool refused)
{
    // A run of a typing filter has no signal: the third field stays empty and the character takes
    // its place. The two kinds of run are told apart by that.
    return {form, control, {}, character, refused, {}, {}, {}};
}

// Takes the run by value, so a temporary from clicked() or typed() can be completed inside a data
// row. The lists given replace those in the run, and without a fourth argument the failure is
// empty.
HandlerRun with(HandlerRun run, QList<PlatformCall> calls, QList<ControlChange> changes,
                const QString &failure = {})
{
    run.calls = std::move(calls);
    run.changes = std::move(changes);
    run.failure = failure;
    return run;
}

// The lines of the handler's places as recorded: the handler and what it
// calls.
QList<int> recordedHandlerLines(const QString &form, const QString &control)
{
    QList<int> lines;
    // Other kinds of place may be recorded for a control too; they are left out because the lesson
    // marks and flashes just the handler and what it calls.
    for (const RecordedPlace &place : recordedPlaces(form, control))
        if (place.kind == u"handler" || place.kind == u"called")
            lines << place.lines();
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The form's window and its lesson, opened in that order, so that the
// lesson watches the window.
struct Opened
{
    Form *window = nullptr;
    LessonWindow *lesson = nullptr;
    TraceModel *trace() const { return lesson->lesson()->trace(); }
    // The trace on view, as the learner puts it there.
    TracePane *pane() const
    {
        lesson->showPanel(u"trace"_s);
        return lesson->tracePane();
    }
};

// Where the form's record has the function begin, as a handler or as a
// function a handler calls.
int recordedStart(const QString &form, const QString &function)
{
    for (const RecordedPlace &place : recordedPlaces(form))
        if (place.function == function && (place.kind == u"handler" || place.kind == u"called"))
            return place.first;
    qFatal("no handler %s recorded for %s", qPrintable(function), qPrintable(form));
}

// The line with the number of each "function (บรรทัด #)" filled in from the
// form's record.
QString withRecordedLines(const QString &form, QString line)
{
    static const QRegularExpression placeholder(uR"(([A-Za-z_]\w*) \(บรรทัด #\))"_s);
    for (QRegularExpressionMatch match = placeholder.match(line); match.hasMatch();
         match = placeholder.match(line)) {
        const QString function = match.captured(1);
        line.replace(match.capturedStart(), match.capturedLength(),
                     u"%1 (บรรทัด %2)"_s.arg(function).arg(recordedStart(form, function)));
    }
    return line;
}

// The trace's line as a pattern: the expected line with its numbers filled
// in from the record, and %TIME% standing for a clock's hh:mm:ss.
QRegularExpression tracePattern(const QString &form, const QString &expected)
{
    const auto literal = [](const QString &text) {
        QStringList pieces = text.split(u"%TIME%"_s);
        for (QString &piece : pieces)
            piece = QRegularExpression::escape(piece);
        return pieces.join(u"\\d\\d:\\d\\d:\\d\\d"_s);
    };
    // The sample's handler is followed by the slot of its twin, the window
    // written in Qt alone, that the same signal runs.
    const QString recorded = withRecordedLines(form, expected);
    const qsizetype handler = recorded.indexOf(u"(บรรทัด "_s);
    const qsizetype after = handler < 0 ? -1 : recorded.indexOf(u')', handler) + 1;
    if (after <= 0)
        return QRegularExpression(u'^' + literal(recorded) + u'$');
    return QRegularExpression(u'^' + literal(recorded.first(after)) +
                              u", ใน Qt ล้วน \\w+ \\(บรรทัด \\d+\\)"_s +
                              literal(recorded.sliced(after)) + u'$');
}

// A line of the trace as its list shows it.
QString lineText(const TraceModel *trace, int row)
{
    return trace->index(row).data().toString();
}

template <typename T>
T *find(QWidget *window, const QString &name)
{
    // The bytes made by toUtf8() live until the end of this full expression, long enough for the
    // call; the pointer must not be kept after it.
    return control<T>(window, name.toUtf8().constData());
}

// Steps of a learner's actions, separated by " | ":
//   type Text1 85      a key press for each character
//   click Command1     the left button on it
//   check Option2      the left button on its indicator
//   row List1 2        the left button on that row of the list
//   down Combo1        Down on it, which chooses its next item
//   tick Timer1        the timer's next tick, now
bool act(QWidget *window, const QString &steps)
{
    for (const QString &step : steps.split(u" | "_s)) {
        const QStringList words = step.split(u' ');
        const QString &verb = words[0];
        const QString &name = words[1];
        if (verb == u"type") {
            typeText(find<QWidget>(window, name), words.mid(2).join(u' '));
        } else if (verb == u"click") {
            click(find<QWidget>(window, name));
        } else if (verb == u"check") {
            clickCheckable(find<QAbstractButton>(window, name));
        } else if (verb == u"row") {
            auto *list = find<QListWidget>(window, name);
            const QRect row = list->visualItemRect(list->item(words[2].toInt()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        } else if (verb == u"down") {
            auto *combo = find<QComboBox>(window, name);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
        } else if (verb == u"tick") {
            if (!nextTick(find<QTimer>(window, name)))
                return false;
        } else {
            qFatal("no step %s", qPrintable(step));
        }
    }
    return true;
}

// What a window shows: every label's and box's text, and their fonts'
// weight, slant and size.
QStringList shown(const QWidget *window)
{
    QStringList state;
    // The search goes through all levels of children, in an order that depends on how the window
    // was built. Two windows of the same form therefore give lists that can be compared entry by
    // entry.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (auto *box = qobject_cast<const QLineEdit *>(widget))
            text = box->text();
        else if (auto *box = qobject_cast<const QPlainTextEdit *>(widget))
            text = box->toPlainText();
        else
            continue;
        const QFont font = widget->font();
        // A bold, upright Label1 of 14 points reading Hello gives: Label1 "Hello" 1 0 14. The
        // object's name comes first, so that a difference names its control.
        state << u"%1 \"%2\" %3 %4 %5"_s.arg(widget->objectName(), text)
                     .arg(font.bold())
                     .arg(font.italic())
                     .arg(font.pointSizeF());
    }
    return state;
}

} // namespace

class TestLessonTrace : public LessonSuite
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void everyHandler_data();
    void everyHandler();
    void timerTicksFoldIntoOneLine();
    void editedCodeRunsNameTheEditedLines();
    void tickWhileABoxWaitsHasItsOwnLine();
    void keepsTheLastLines_data();
    void keepsTheLastLines();
    void pauseAndClear();
    void sampleOpenedAgainIsTraced();
    void choosingALineShowsItsHandler();
    void handlerThatRanIsFlashed();
    void samplesWorkAsWithoutTheLesson_data();
    void samplesWorkAsWithoutTheLesson();
};

void TestLessonTrace::line_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<HandlerRun>("run");
    // Each "(บรรทัด #)" stands for the line the record gives the function.
    QTest::addColumn<QString>("expected");

    QTest::newRow("a click writing a label")
        << u"form8"_s
        << with(clicked(u"form8"_s, u"Command1"_s), {}, {{u"Label3"_s, u"text"_s, u"Grade = A"_s}})
        << uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → Label3 = "Grade = A")"_s;
    QTest::newRow("platform calls, and changes in table order")
        << u"form8"_s
        << with(clicked(u"form8"_s, u"Command2"_s), {{u"FocusControl"_s, u"Text1"_s}},
                {{u"Text1"_s, u"text"_s, {}}, {u"Label3"_s, u"text"_s, u" "_s}})
        << uR"(คลิก Command2 → on_Command2_clicked (บรรทัด #) → FocusControl(Text1) → Text1 = "", Label3 = " ")"_s;
    QTest::newRow("the window's function the handler calls")
        << u"form3"_s
        << with(clicked(u"form3"_s, u"Option2"_s), {},
                {{u"Label1"_s, u"font.bold"_s, u"false"_s},
                 {u"Label1"_s, u"font.italic"_s, u"true"_s}})
        << uR"(คลิก Option2 → on_Option2_clicked (บรรทัด #) → เรียก on_Option1_clicked (บรรทัด #) → Label1 ตัวหนา = ไม่ใช่, Label1 ตัวเอียง = ใช่)"_s;
    QTest::newRow("a font's size")
        << u"form4"_s
        << with(clicked(u"form4"_s, u"Check1"_s), {}, {{u"Label1"_s, u"font.pointSize"_s, u"14"_s}})
        << uR"(คลิก Check1 → on_Check1_clicked (บรรทัด #) → Label1 ขนาดฟอนต์ = 14 พอยต์)"_s;
    QTest::newRow("a character the filter keeps")
        << u"form8"_s << typed(u"form8"_s, u"Text1"_s, u'8', false)
        << uR"(พิมพ์ "8" ลงใน Text1 → keepScoreCharacters (บรรทัด #))"_s;
    QTest::newRow("a character the filter refuses")
        << u"form8"_s
        << with(typed(u"form8"_s, u"Text1"_s, u'a', true), {{u"FocusControl"_s, u"Text1"_s}},
                {{u"Label3"_s, u"text"_s, u"กรุณากรอกตัวเลข"_s}})
        << uR"(พิมพ์ "a" ลงใน Text1 → keepScoreCharacters (บรรทัด #) → FocusControl(Text1) → Label3 = "กรุณากรอกตัวเลข" → ไม่รับตัวอักษร)"_s;
    QTest::newRow("Backspace by its name")
        << u"form8"_s << typed(u"form8"_s, u"Text1"_s, u'\b', false)
        << uR"(พิมพ์ Backspace ลงใน Text1 → keepScoreCharacters (บรรทัด #))"_s;
    QTest::newRow("a failure, its box's text on one line")
        << u"form8"_s
        << with(clicked(u"form8"_s, u"Command1"_s), {}, {}, u"ข้อความที่กรอกไม่ใช่ตัวเลข\nรายละเอียด"_s)
        << uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → ข้อผิดพลาด: ข้อความที่กรอกไม่ใช่ตัวเลข↵รายละเอียด)"_s;
    QTest::newRow("a message box's text quoted")
        << u"form7"_s
        << with(clicked(u"form7"_s, u"Command1"_s),
                {{u"ShowMessageBox"_s, u" คุณต้องการออกจากโปรแกรมใช่หรือไม่"_s}}, {})
        << uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → ShowMessageBox(" คุณต้องการออกจากโปรแกรมใช่หรือไม่"))"_s;
    // Forty characters as the eye counts them: a Thai letter with its
    // vowel above is one, and is never split.
    QTest::newRow("a long text cut between whole characters")
        << u"form2"_s
        << with(clicked(u"form2"_s, u"Command1"_s), {},
                {{u"Label2"_s, u"text"_s, u"สวัสดีครับ คุณ"_s + QString(29, u'x') + u"ที่นี่"_s}})
        << u"คลิก Command1 → on_Command1_clicked (บรรทัด #) → Label2 = \"สวัสดีครับ คุณ"_s +
               QString(29, u'x') + u"ที่…\""_s;
    QTest::newRow("line breaks shown")
        << u"form10"_s
        << with(clicked(u"form10"_s, u"Command2"_s), {},
                {{u"Text2"_s, u"text"_s, u"3 x 1 => 3\n3 x 2 => 6\n"_s}})
        << uR"(คลิก Command2 → on_Command2_clicked (บรรทัด #) → Text2 = "3 x 1 => 3↵3 x 2 => 6↵")"_s;
    QTest::newRow("a timer's tick")
        << u"form9"_s
        << with(HandlerRun{u"form9"_s, u"Timer1"_s, u"timeout"_s, {}, false, {}, {}, {}}, {},
                {{u"Label3"_s, u"text"_s, u"10:20:30"_s}})
        << uR"(ครบเวลา Timer1 → on_Timer1_timeout (บรรทัด #) → Label3 = "10:20:30")"_s;
    QTest::newRow("an item chosen in a combo box")
        << u"form5"_s << HandlerRun{u"form5"_s, u"Combo1"_s, u"activated"_s, {}, false, {}, {}, {}}
        << uR"(เลือกรายการใน Combo1 → on_Combo1_activated (บรรทัด #))"_s;
    QTest::newRow("a list's selection changed")
        << u"form5"_s
        << HandlerRun{u"form5"_s, u"List1"_s, u"itemSelectionChanged"_s, {}, false, {}, {}, {}}
        << uR"(เปลี่ยนรายการที่เลือกใน List1 → on_List1_itemSelectionChanged (บรรทัด #))"_s;
    // What the reading does not connect still says what happened.
    QTest::newRow("a signal the reading has no handler for")
        << u"form5"_s << HandlerRun{u"form5"_s, u"List1"_s, u"itemClicked"_s, {}, false, {}, {}, {}}
        << uR"(สัญญาณ itemClicked ของ List1)"_s;
    QTest::newRow("a control typed into without a filter")
        << u"form9"_s << typed(u"form9"_s, u"Text1"_s, u'1', false) << uR"(พิมพ์ "1" ลงใน Text1)"_s;
}

void TestLessonTrace::line()
{
    QFETCH(QString, form);
    QFETCH(HandlerRun, run);
    QFETCH(QString, expected);
    QCOMPARE(traceLine(run, readingOf(form)), withRecordedLines(form, expected));
}

// The last line each action leaves, its line numbers those of the record;
// %TIME% stands for a clock's hh:mm:ss.
void TestLessonTrace::everyHandler_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const char *form, const char *action,
                        const QString &expected) {
        QTest::newRow(name) << QString::fromUtf8(form) << QString::fromUtf8(action) << expected;
    };
    row("form1 Command1", "form1", "type Text1 a | type Text2 b | click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → ShowMessageBox("ยินดีต้อนรับ คุณa  b"))"_s);
    row("form2 Command1", "form2", "type Text1 b | click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → Label2 = "สวัสดีครับ คุณb")"_s);
    row("form2 Command2", "form2", "type Text1 b | click Command1 | click Command2",
        uR"(คลิก Command2 → on_Command2_clicked (บรรทัด #) → Text1 = "", Label2 = "")"_s);
    row("form3 Option1", "form3", "check Option1",
        uR"(คลิก Option1 → on_Option1_clicked (บรรทัด #) → Label1 ตัวหนา = ใช่)"_s);
    row("form3 Option2", "form3", "check Option2",
        uR"(คลิก Option2 → on_Option2_clicked (บรรทัด #) → เรียก on_Option1_clicked (บรรทัด #) → Label1 ตัวเอียง = ใช่)"_s);
    row("form4 Check1", "form4", "check Check1",
        uR"(คลิก Check1 → on_Check1_clicked (บรรทัด #) → Label1 ตัวหนา = ใช่)"_s);
    row("form4 Check2", "form4", "check Check2",
        uR"(คลิก Check2 → on_Check2_clicked (บรรทัด #) → Label1 ตัวเอียง = ใช่)"_s);
    row("form5 List1", "form5", "row List1 1",
        uR"(เปลี่ยนรายการที่เลือกใน List1 → on_List1_itemSelectionChanged (บรรทัด #) → Label1 = "อังคาร")"_s);
    row("form5 Combo1", "form5", "down Combo1",
        uR"(เลือกรายการใน Combo1 → on_Combo1_activated (บรรทัด #) → Label2 = "มกราคม")"_s);
    row("form6 Timer1", "form6", "tick Timer1",
        uR"(ครบเวลา Timer1 → on_Timer1_timeout (บรรทัด #) → Label2 = "%TIME%")"_s);
    row("form7 Command1", "form7", "click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → ShowMessageBox(" คุณต้องการออกจากโปรแกรมใช่หรือไม่"))"_s);
    row("form8 Command1", "form8", "type Text1 85 | click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → Label3 = "Grade = A")"_s);
    row("form8 Command1 empty", "form8", "click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → FocusControl(Text1) → Label3 = "กรุณากรอกตัวเลข ")"_s);
    row("form8 Command1 failing", "form8", "type Text1 . | click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → ข้อผิดพลาด: ข้อความที่กรอกไม่ใช่ตัวเลข)"_s);
    row("form8 Command2", "form8", "type Text1 85 | click Command2",
        uR"(คลิก Command2 → on_Command2_clicked (บรรทัด #) → FocusControl(Text1) → Text1 = "", Label3 = " ")"_s);
    row("form8 Command3", "form8", "click Command3",
        uR"(คลิก Command3 → on_Command3_clicked (บรรทัด #) → CloseForm(form8))"_s);
    row("form8 Text1 kept", "form8", "type Text1 8",
        uR"(พิมพ์ "8" ลงใน Text1 → keepScoreCharacters (บรรทัด #))"_s);
    row("form8 Text1 refused", "form8", "type Text1 a",
        uR"(พิมพ์ "a" ลงใน Text1 → keepScoreCharacters (บรรทัด #) → FocusControl(Text1) → Label3 = "กรุณากรอกตัวเลข" → ไม่รับตัวอักษร)"_s);
    row("form9 Command1", "form9", "type Text1 6 | type Text2 3 | click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → Label4 = "9")"_s);
    row("form9 Command2", "form9", "type Text1 6 | type Text2 3 | click Command2",
        uR"(คลิก Command2 → on_Command2_clicked (บรรทัด #) → Label4 = "3")"_s);
    row("form9 Command3", "form9", "type Text1 6 | type Text2 3 | click Command3",
        uR"(คลิก Command3 → on_Command3_clicked (บรรทัด #) → Label4 = "18")"_s);
    row("form9 Command4", "form9", "type Text1 6 | type Text2 3 | click Command4",
        uR"(คลิก Command4 → on_Command4_clicked (บรรทัด #) → Label4 = "2.00")"_s);
    row("form9 Command5", "form9", "type Text1 6 | click Command5",
        uR"(คลิก Command5 → on_Command5_clicked (บรรทัด #) → FocusControl(Text1) → Text1 = "")"_s);
    row("form9 Command6", "form9", "click Command6",
        uR"(คลิก Command6 → on_Command6_clicked (บรรทัด #) → CloseForm(form9))"_s);
    row("form9 Timer1", "form9", "tick Timer1",
        uR"(ครบเวลา Timer1 → on_Timer1_timeout (บรรทัด #) → Label3 = "%TIME%")"_s);
    row("form10 Command1", "form10", "type Text1 3 | click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → FocusControl(Text1) → Text1 = "")"_s);
    row("form10 Command2", "form10", "type Text1 3 | click Command2",
        uR"(คลิก Command2 → on_Command2_clicked (บรรทัด #) → Text2 = "3 x 1 => 3↵3 x 2 => 6↵3 x 3 => 9↵3 x 4 =…")"_s);
    row("form10 Command3", "form10", "click Command3",
        uR"(คลิก Command3 → on_Command3_clicked (บรรทัด #) → CloseForm(form10))"_s);
    row("Form11 Command1 empty", "Form11", "click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → ShowMessageBox("กรุณากรอกข้อมูลให้ครบ"), FocusControl(Text1))"_s);
    row("Form11 Command1", "Form11", "type Text1 pen | type Text2 100 | click Command1",
        uR"(คลิก Command1 → on_Command1_clicked (บรรทัด #) → Text4 = "  สินค้า  pen↵ ราคารวมภาษี  107  บาท", Text3 = "7")"_s);
    row("Form11 Command2", "Form11", "type Text1 pen | click Command2",
        uR"(คลิก Command2 → on_Command2_clicked (บรรทัด #) → FocusControl(Text1) → Text1 = "")"_s);
    row("Form11 Command3", "Form11", "click Command3",
        uR"(คลิก Command3 → on_Command3_clicked (บรรทัด #) → CloseForm(Form11))"_s);
}

void TestLessonTrace::everyHandler()
{
    QFETCH(QString, form);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    const Opened opened{fixture.openSample(form), fixture.openLesson(form)};
    QVERIFY(opened.lesson);
    QCOMPARE(opened.trace()->rowCount(), 0);
    bool acted = false;
    dismissBoxes([&] { acted = act(opened.window, action); });
    QVERIFY(acted);
    const QRegularExpression pattern = tracePattern(form, expected);
    // Shown a moment later, after the time it ran.
    QTRY_VERIFY2(pattern.match(opened.trace()->lastLine()).hasMatch(),
                 qPrintable(opened.trace()->lastLine()));
    const QString line = opened.trace()->lastLine();
    const TraceModel *list = opened.trace();
    QVERIFY(list->rowCount() > 0 && lineText(list, list->rowCount() - 1).endsWith(line));
    const QString shown = lineText(list, list->rowCount() - 1);
    QVERIFY2(QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d  "_s).match(shown).hasMatch(),
             qPrintable(shown));
    // Said once to a screen reader, from the lesson, last of the lines new
    // since the trace last showed.
    auto *announcer = opened.lesson->findChild<Announcer *>();
    QVERIFY(announcer);
    // An exercise the run did is said after the lines.
    QStringList said = announcer->accessibleName().split(u'\n');
    said.removeIf([](const QString &one) { return one.startsWith(u"ทำแบบฝึกหัดแล้ว: "_s); });
    QVERIFY2(!said.isEmpty() && said.last() == line, qPrintable(announcer->accessibleName()));
    QVERIFY(said.size() <= TraceModel::MostSaid);
}

void TestLessonTrace::timerTicksFoldIntoOneLine()
{
    const Opened opened{fixture.openSample(u"form9"_s), fixture.openLesson(u"form9"_s)};
    QVERIFY(opened.lesson);
    find<QTimer>(opened.window, u"Timer1"_s)->stop();
    const TraceModel *list = opened.trace();
    for (int i = 0; i < 4; ++i) {
        QVERIFY(act(opened.window, u"tick Timer1"_s));
        // Shown between ticks as well as at the end.
        if (i == 1)
            opened.trace()->flush();
    }
    opened.trace()->flush();
    QCOMPARE(list->rowCount(), 1);
    QVERIFY2(lineText(list, 0).endsWith(u" (4 ครั้ง)"_s), qPrintable(lineText(list, 0)));
    // A tick says nothing more: only the line's first one was said.
    auto *said = opened.lesson->findChild<Announcer *>();
    QVERIFY(said);
    said->setAccessibleName(u"-"_s);
    QVERIFY(act(opened.window, u"tick Timer1"_s));
    opened.trace()->flush();
    QCOMPARE(said->accessibleName(), u"-"_s);
    QVERIFY(lineText(list, 0).endsWith(u" (5 ครั้ง)"_s));

    // Something else between two ticks ends the fold: the next tick starts
    // a line of its own, counted afresh.
    QVERIFY(act(opened.window, u"click Command5 | tick Timer1"_s));
    opened.trace()->flush();
    QCOMPARE(list->rowCount(), 3);
    QVERIFY(lineText(list, 1).contains(u"คลิก Command5"_s));
    QVERIFY(lineText(list, 2).contains(u"ครบเวลา Timer1"_s));
    QVERIFY(!lineText(list, 2).contains(u"ครั้ง"_s));
    QCOMPARE(said->accessibleName(),
             lineText(list, 1).section(u"  "_s, 1) + u'\n' + opened.trace()->lastLine());
}

// A run of the learner's program says it is the edited code's and names
// the handler's line in the text it was built from, three lines down here;
// the sample's own runs keep the file's lines, and a tick of one never
// folds into the other's.
void TestLessonTrace::editedCodeRunsNameTheEditedLines()
{
    const WindowReading file = readingOf(u"form9"_s);
    const WindowReading edited =
        readWindow(u"// 1\n// 2\n// 3\n"_s + repositoryFile(u"form9"_s, u".cpp"_s),
                   repositoryFile(u"form9"_s, u".h"_s));
    TraceModel trace(file);
    trace.setEditedReading(edited);
    QList<TraceModel::Origin> taken;
    connect(
        &trace, &TraceModel::runTaken, this,
        [&](const HandlerRun &, TraceModel::Shown, TraceModel::Origin origin) { taken << origin; });
    const HandlerRun tick{u"form9"_s, u"Timer1"_s, u"timeout"_s, {}, false, {}, {}, {}};
    using Origin = TraceModel::Origin;
    for (const Origin origin :
         {Origin::Sample, Origin::EditedCode, Origin::EditedCode, Origin::Sample})
        trace.add(tick, origin);
    trace.flush();
    QCOMPARE(taken, QList<Origin>(
                        {Origin::Sample, Origin::EditedCode, Origin::EditedCode, Origin::Sample}));
    QCOMPARE(trace.rowCount(), 3);
    const int fileLine = handlerPlaces(file, u"Timer1"_s, u"timeout"_s).first().lines.first;
    const int editedLine = handlerPlaces(edited, u"Timer1"_s, u"timeout"_s).first().lines.first;
    QCOMPARE(editedLine, fileLine + 3);
    const auto lineOf = [](int line) { return u"(บรรทัด %1)"_s.arg(line); };
    for (const int row : {0, 2}) {
        QVERIFY(lineText(&trace, row).contains(lineOf(fileLine)));
        QVERIFY(!lineText(&trace, row).contains(u"โค้ดที่แก้"_s));
    }
    const QString learners = lineText(&trace, 1).section(u"  "_s, 1);
    QVERIFY2(learners.startsWith(u"(โค้ดที่แก้) ครบเวลา Timer1"_s), qPrintable(learners));
    QVERIFY(learners.contains(lineOf(editedLine)));
    QVERIFY(learners.endsWith(u" (2 ครั้ง)"_s));
}

// The clock ticks while the error box of a click waits: what the tick
// wrote is on the tick's line, and the click's line holds what the click did.
void TestLessonTrace::tickWhileABoxWaitsHasItsOwnLine()
{
    const Opened opened{fixture.openSample(u"form9"_s), fixture.openLesson(u"form9"_s)};
    QVERIFY(opened.lesson);
    auto *timer = find<QTimer>(opened.window, u"Timer1"_s);
    timer->stop();
    QVERIFY(act(opened.window, u"type Text1 10"_s));
    bool ticked = false;
    const QList<ShownBox> boxes = dismissBoxes([&] { act(opened.window, u"click Command4"_s); },
                                               [&] { ticked = nextTick(timer); });
    QVERIFY(ticked);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, u"หารด้วยศูนย์ไม่ได้"_s);
    opened.trace()->flush();
    const TraceModel *list = opened.trace();
    QCOMPARE(list->rowCount(), 2);
    const QString tick = lineText(list, 0).section(u"  "_s, 1);
    QVERIFY2(tracePattern(u"form9"_s,
                          uR"(ครบเวลา Timer1 → on_Timer1_timeout (บรรทัด #) → Label3 = "%TIME%")"_s)
                 .match(tick)
                 .hasMatch(),
             qPrintable(tick));
    const QString click = opened.trace()->lastLine();
    QVERIFY2(
        tracePattern(u"form9"_s,
                     u"คลิก Command4 → on_Command4_clicked (บรรทัด #) → ข้อผิดพลาด: หารด้วยศูนย์ไม่ได้"_s)
            .match(click)
            .hasMatch(),
        qPrintable(click));
}

void TestLessonTrace::keepsTheLastLines_data()
{
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("shownAfter"); // the list shown once before the end, or 0
    const int most = TraceModel::MostLines;
    QTest::newRow("all at once") << most + 20 << 0;
    QTest::newRow("shown before the bound") << most + 20 << most - 10;
    QTest::newRow("shown at the bound") << most + 20 << most;
    QTest::newRow("more gone than shown") << 3 * most << 10;
    QTest::newRow("under the bound") << 50 << 20;
}

void TestLessonTrace::keepsTheLastLines()
{
    QFETCH(int, shownAfter);
    QFETCH(int, runs);
    TraceModel pane(readingOf(u"form2"_s));
    const QAbstractItemModelTester tester(&pane);
    QStringList taken; // each run told to the lesson, gone from the list or not
    connect(&pane, &TraceModel::runTaken, this,
            [&](const HandlerRun &run, TraceModel::Shown shown) {
                QCOMPARE(shown, TraceModel::Shown::NewLine);
                taken << run.changes.first().value;
            });
    for (int i = 0; i < runs; ++i) {
        HandlerRun run = clicked(u"form2"_s, i % 2 ? u"Command1"_s : u"Command2"_s);
        run.changes = {{u"Label2"_s, u"text"_s, QString::number(i)}};
        pane.add(run);
        if (i + 1 == shownAfter)
            pane.flush();
    }
    pane.flush();
    QCOMPARE(taken.size(), runs);
    QCOMPARE(taken.last(), QString::number(runs - 1));
    const TraceModel *list = &pane;
    const int kept = qMin(runs, TraceModel::MostLines);
    QCOMPARE(list->rowCount(), kept);
    for (int row = 0; row < kept; ++row) {
        const int run = runs - kept + row;
        QVERIFY2(lineText(list, row).endsWith(u"Label2 = \"%1\""_s.arg(run)),
                 qPrintable(lineText(list, row)));
        QCOMPARE(list->index(row).data(TraceModel::ControlRole).toString(),
                 run % 2 ? u"Command1"_s : u"Command2"_s);
    }
}

void TestLessonTrace::pauseAndClear()
{
    // What ran before the lesson opened is not in it.
    Form *window = fixture.openSample(u"form2"_s);
    QVERIFY(act(window, u"type Text1 b | click Command1"_s));
    const Opened opened{fixture.openSample(u"form2"_s), fixture.openLesson(u"form2"_s)};
    QVERIFY(opened.lesson);
    const TraceModel *list = opened.trace();
    QCOMPARE(list->rowCount(), 0);

    QPushButton *pause = opened.pane()->pauseButton();
    click(pause);
    QVERIFY(pause->isChecked());
    QVERIFY(act(window, u"click Command2"_s));
    opened.trace()->flush();
    QCOMPARE(list->rowCount(), 0);
    click(pause);
    QVERIFY(!pause->isChecked());
    QVERIFY(act(window, u"click Command1"_s));
    QTRY_COMPARE(list->rowCount(), 1);
    QVERIFY(lineText(list, 0).contains(u"คลิก Command1"_s));

    click(opened.pane()->clearButton());
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(act(window, u"click Command2"_s));
    QTRY_COMPARE(list->rowCount(), 1);
}

// The lesson follows its sample, not one window: the window opened again
// after the learner closed it is traced as the first was, until the lesson
// ends; a run after that goes to no lesson, and a lesson opened anew starts
// with none.
void TestLessonTrace::sampleOpenedAgainIsTraced()
{
    const Opened opened{fixture.openSample(u"form2"_s), fixture.openLesson(u"form2"_s)};
    QVERIFY(opened.lesson);
    QPointer<Form> first = opened.window;
    first->close();
    QTRY_VERIFY(!first);
    Form *again = fixture.openSample(u"form2"_s);
    QVERIFY(act(again, u"click Command2"_s));
    QTRY_COMPARE(opened.trace()->rowCount(), 1);
    QVERIFY(lineText(opened.trace(), 0).contains(u"คลิก Command2"_s));

    QPointer<LessonWindow> lesson = opened.lesson;
    lesson->close();
    QTRY_VERIFY(!lesson);
    QVERIFY(act(again, u"click Command2"_s));
    LessonWindow *reopened = fixture.openLesson(u"form2"_s);
    QVERIFY(reopened);
    QCOMPARE(reopened->lesson()->trace()->rowCount(), 0);
}

// The line's handler comes on view in the .cpp, marked with the functions
// it calls, and its control is chosen in the lesson.
void TestLessonTrace::choosingALineShowsItsHandler()
{
    const Opened opened{fixture.openSample(u"form3"_s), fixture.openLesson(u"form3"_s)};
    QVERIFY(opened.lesson);
    QVERIFY(act(opened.window, u"check Option2 | check Option1"_s));
    const TraceModel *list = opened.trace();
    QTRY_COMPARE(list->rowCount(), 2);
    // Away from the source, to see the line bring it back.
    auto *files = opened.lesson->findChild<QTabWidget *>();
    files->setCurrentWidget(opened.lesson->glossaryView());

    QListView *lines = opened.pane()->list();
    clickEntry(lines, 0);
    CodeView *cpp = opened.lesson->cppView();
    QCOMPARE(files->currentWidget(), cpp);
    QCOMPARE(cpp->markedLines(), recordedHandlerLines(u"form3"_s, u"Option2"_s));
    QCOMPARE(opened.lesson->source().reading.rows[opened.lesson->chosenControl()].control,
             u"Option2"_s);
    const int handlerLine = recordedPlaces(u"form3"_s, u"Option2"_s)[2].first;
    const int top = cpp->cursorForPosition(QPoint(1, 1)).blockNumber() + 1;
    const int bottom =
        cpp->cursorForPosition(QPoint(1, cpp->viewport()->height() - 1)).blockNumber() + 1;
    QVERIFY2(top <= handlerLine && handlerLine <= bottom,
             qPrintable(u"%1 not in %2-%3"_s.arg(handlerLine).arg(top).arg(bottom)));

    QTest::keyClick(lines, Qt::Key_Down);
    QCOMPARE(cpp->markedLines(), recordedHandlerLines(u"form3"_s, u"Option1"_s));
    QCOMPARE(opened.lesson->source().reading.rows[opened.lesson->chosenControl()].control,
             u"Option1"_s);
}

// The handler that just ran is marked for a moment, the marks left alone.
void TestLessonTrace::handlerThatRanIsFlashed()
{
    const Opened opened{fixture.openSample(u"form8"_s), fixture.openLesson(u"form8"_s)};
    QVERIFY(opened.lesson);
    CodeView *cpp = opened.lesson->cppView();
    const QList<int> marked = cpp->markedLines();
    QVERIFY(cpp->flashedLines().isEmpty());
    QVERIFY(act(opened.window, u"click Command2"_s));
    QTRY_COMPARE(cpp->flashedLines(), recordedHandlerLines(u"form8"_s, u"Command2"_s));
    QCOMPARE(cpp->markedLines(), marked);
    QVERIFY(act(opened.window, u"type Text1 a"_s));
    QTRY_COMPARE(cpp->flashedLines(), recordedHandlerLines(u"form8"_s, u"Text1"_s));
    QTRY_VERIFY_WITH_TIMEOUT(cpp->flashedLines().isEmpty(), CodeView::FlashMilliseconds * 2);
    QCOMPARE(cpp->markedLines(), marked);
}

void TestLessonTrace::samplesWorkAsWithoutTheLesson_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("action");
    // The letter is refused between two digits, so the row covers both a character the filter
    // stops and those it lets through before the click.
    QTest::newRow("form8 grade and a refused key")
        << u"form8"_s << u"type Text1 8a5 | click Command1"_s;
    QTest::newRow("form8 failing") << u"form8"_s << u"type Text1 . | click Command1"_s;
    QTest::newRow("form9 sum") << u"form9"_s << u"type Text1 2 | type Text2 3 | click Command1"_s;
    QTest::newRow("form3 italic") << u"form3"_s << u"check Option2 | check Option1"_s;
    QTest::newRow("form10 table") << u"form10"_s << u"type Text1 7 | click Command2"_s;
    QTest::newRow("Form11 missing price") << u"Form11"_s << u"type Text1 pen | click Command1"_s;
}

void TestLessonTrace::samplesWorkAsWithoutTheLesson()
{
    QFETCH(QString, form);
    QFETCH(QString, action);
    const auto run = [&](bool withLesson, QList<ShownBox> *boxes, QString *focus) {
        Form *window = fixture.openSample(form);
        if (withLesson && !fixture.openLesson(form))
            return QStringList{u"no lesson"_s};
        // Where the learner acts, the lesson beside it.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return QStringList{u"not active"_s};
        *boxes = dismissBoxes([&] { act(window, action); });
        *focus = window->focusWidget() ? window->focusWidget()->objectName() : QString();
        const QStringList state = shown(window);
        fixture.close();
        return state;
    };
    QList<ShownBox> boxesBefore, boxesTraced;
    QString focusBefore, focusTraced;
    const QStringList before = run(false, &boxesBefore, &focusBefore);
    const QStringList traced = run(true, &boxesTraced, &focusTraced);
    QCOMPARE(traced, before);
    QCOMPARE(focusTraced, focusBefore);
    QCOMPARE(boxesTraced.size(), boxesBefore.size());
    for (qsizetype i = 0; i < boxesBefore.size(); ++i)
        QCOMPARE(boxesTraced[i].text, boxesBefore[i].text);
}

QTEST_MAIN(TestLessonTrace)
#include "tst_lessontrace.moc"
