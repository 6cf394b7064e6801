/*
 * Drives the lesson windows with key presses and mouse clicks, and compares what they show with
 * the repository's source files and with a recorded list of the places where each control occurs
 * in the code. Apart from the cases on the menu, the highlighter and the sample at work, each case
 * starts in openWithF1(), which opens a sample, presses F1 in it and hands back its lesson. The
 * helpers before the class turn recorded places into line numbers, read the highlighter's formats
 * back out of a document, and find list entries and the outline on a sample. Recorded lines count
 * from 1 and text blocks from 0, so a step of one is taken wherever the two meet.
 */
#include "buildbar.h"
#include "codeview.h"
#include "cpphighlighter.h"
#include "exerciselist.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "lessonfixture.h"
#include "lessons.h"
#include "lessonwindow.h"
#include "recordedplaces.h"
#include "rowpanel.h"
#include "sourcepanel.h"
#include "testsupport.h"
#include "tracepane.h"
#include "twinpage.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QtMath>

namespace {

// Keeps the order of samples(), which is then the order of the rows that
// f1OpensTheLessonOfEachSample_data() makes.
QStringList sampleForms()
{
    QStringList forms;
    for (const Sample &listed : samples())
        forms << listed.form;
    return forms;
}

// Filled while the program's globals are set up, before main() makes the application object, so
// samples() has to work without one.
const QStringList Samples = sampleForms();

// The lines the lesson marks when the control is chosen, as recorded for
// the file: in the .cpp or in the header.
QList<int> recordedLines(const QString &form, const QString &control, bool header)
{
    // Places of kind "member" are in the header and all other kinds are in the .cpp; comparing the
    // two truth values takes one side or the other. A line that belongs to two places, such as a
    // read and a write in one statement, goes in once.
    QList<int> lines;
    for (const RecordedPlace &place : recordedPlaces(form, control))
        if ((place.kind == u"member") == header)
            for (int line : place.lines())
                if (!lines.contains(line))
                    lines << line;
    // Lists compare element by element, so the lines are put in ascending order whatever the order
    // of the places they came from.
    std::sort(lines.begin(), lines.end());
    return lines;
}

RecordedPlace recorded(const QString &form, const QString &control, const QString &kind)
{
    for (const RecordedPlace &place : recordedPlaces(form, control))
        if (place.kind == kind)
            return place;
    qFatal("no %s of %s recorded", qPrintable(kind), qPrintable(control));
}

// The class the highlighter gave each character of the range, or -1 where
// it left it plain; one value when the range is a single run of it.
QList<int> classesAt(QTextDocument *document, int position, int length)
{
    QList<int> classes;
    // The block is looked up for each character because a range may cross lines, and a block's
    // formats count from the start of that block. With a block at position 10 and a format of
    // start 0 and length 5, the character at 12 is at 2 in the block and so is covered.
    for (int at = position; at < position + length; ++at) {
        const QTextBlock block = document->findBlock(at);
        // Stays -1 when no format covers the character. Where formats overlap, the last one listed
        // decides, as the loop does not stop at the first.
        int cls = -1;
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            if (at - block.position() >= range.start &&
                at - block.position() < range.start + range.length)
                cls = range.format.property(QTextFormat::UserProperty).toInt();
        // The separator between two blocks belongs to no token. Counted, it would put a -1 into
        // the middle of a comment that runs over two lines.
        if (document->characterAt(at) == QChar::ParagraphSeparator)
            continue;
        // Adds a class only where it changes: characters classed 3, 3, -1, -1, 3 give the list 3,
        // -1, 3. A range that is one unbroken token thus gives a list of one.
        if (classes.isEmpty() || classes.last() != cls)
            classes << cls;
    }
    return classes;
}

// The row of the list of controls that names the control, or -1.
int rowNamed(const QAbstractItemView *list, const QString &name)
{
    // An entry is the control's name, two spaces and its kind. The spaces are part of the match so
    // that "Text1" does not find an entry for "Text10".
    for (int i = 0; i < entryCount(list); ++i)
        if (entryText(list, i).startsWith(name + u"  "_qs))
            return i;
    return -1;
}

// Knows the outline by its traits: a direct child of the window that has no object name and lets
// the mouse through. Any other child of a sample with both traits would be taken for it. Gives
// nullptr while no outline is there.
QWidget *outlineOn(QWidget *window)
{
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->objectName().isEmpty() && child->testAttribute(Qt::WA_TransparentForMouseEvents))
            return child;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first to fill the rows of the slot it is named after. openWithF1() is declared outside the slots
// section so that it is not run as a test.
class TestLessons : public LessonSuite
{
    Q_OBJECT

private slots:
    void f1OpensTheLessonOfEachSample_data();
    void f1OpensTheLessonOfEachSample();
    void lessonAndSampleCloseApart();
    void menuButtonsOfferTheLesson_data();
    void menuButtonsOfferTheLesson();

    void highlighting_data();
    void highlighting();

    void choosingAControlPointsToItsCode_data();
    void choosingAControlPointsToItsCode();
    void twinTabMarksTheChosenControl_data();
    void twinTabMarksTheChosenControl();
    void keyboardAloneChoosesControls();
    void tabReachesEveryPart();
    void f1InALessonShowsItsWords();
    void placesBringEachPartIntoView();
    void handlerLineChoosesItsControl_data();
    void handlerLineChoosesItsControl();
    void sampleWorksAsBeforeWithItsLessonOpen();
    void sourceKeys();
    void sourceFaceSetsThaiMarksOnTheirLetters_data();
    void sourceFaceSetsThaiMarksOnTheirLetters();
    void widgetsHaveThaiNames();
    void drawnAtTheScreensDensity();

private:
    LessonWindow *openWithF1(const QString &form, Form **sample = nullptr);
};

// The key press needs the sample to be the active window, so a sample that does not become active
// gives nullptr and leaves *sample as it was. Callers therefore check the returned lesson before
// they use the sample.
LessonWindow *TestLessons::openWithF1(const QString &form, Form **sample)
{
    Form *window = fixture.openSample(form);
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    pressF1(window);
    if (sample)
        *sample = window;
    return fixture.shownLesson(form);
}

void TestLessons::f1OpensTheLessonOfEachSample_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : Samples)
        QTest::newRow(qPrintable(form)) << form;
}

void TestLessons::f1OpensTheLessonOfEachSample()
{
    QFETCH(QString, form);
    Form *sample = nullptr;
    LessonWindow *lesson = openWithF1(form, &sample);
    QVERIFY(lesson);
    // The views must hold the files character for character, because the line numbers checked in
    // the other cases are lines of the files and are looked up in the views.
    const QString cpp = repositoryFile(form, ".cpp");
    QCOMPARE(lesson->cppView()->toPlainText(), cpp);
    QCOMPARE(lesson->headerView()->toPlainText(), repositoryFile(form, ".h"));

    // A list item's further lines are indented in the comment; the lesson
    // shows every line without its indent.
    QStringList comment;
    QStringList exercises;
    for (const QString &line : cpp.split(u'\n')) {
        if (!line.startsWith(u"//"))
            break;
        // The heading line itself is the first to go into `exercises`. From then on that list is
        // not empty, which sends every later comment line there too, whatever it says.
        if (line.mid(2).trimmed() == u"แบบฝึกหัด" || !exercises.isEmpty())
            exercises << line.mid(2).trimmed();
        else
            comment << line.mid(2).trimmed();
    }
    // The exercises are a list of their own, beside the explanation.
    while (comment.last().isEmpty())
        comment.removeLast();
    // The heading counts as one entry, so this asks for at least two lines after it.
    QVERIFY(exercises.size() > 2);
    // Titled by the lesson, and naming the window it is of.
    QVERIFY(!comment.first().isEmpty());
    QCOMPARE(lesson->windowTitle(), u"บทเรียน: "_qs + comment.first());
    QCOMPARE(lesson->titleLabel()->text(), comment.first());
    QVERIFY(lesson->windowNameLabel()->text().contains(form));
    QVERIFY(lesson->windowNameLabel()->text().contains(u'"' + sample->windowTitle() + u'"'));
    // Every line of the explanation is shown, and told to screen readers.
    QCOMPARE(comment.at(1), QString());
    // The label holds HTML, so its text goes through a document first; comparing with the raw HTML
    // would trip over tags and escaped characters.
    QTextDocument shown;
    shown.setHtml(lesson->explanationLabel()->text());
    // Skips the title and the empty line after it, which were checked above. The dash of a list
    // item is cut off because only the words after it are looked for.
    for (QString line : comment.mid(2)) {
        if (line.startsWith(u"- "))
            line.remove(0, 2);
        QVERIFY2(shown.toPlainText().contains(line.trimmed()), qPrintable(line));
    }
    QCOMPARE(lesson->explanationArea()->accessibleName(), u"คำอธิบาย");
    QCOMPARE(lesson->explanationArea()->accessibleDescription(), comment.mid(2).join(u'\n'));
    // This word opens the check written after an exercise, so finding it here would mean that
    // exercises had run into the explanation.
    QVERIFY(!shown.toPlainText().contains(u"ตรวจ:"));
    QListView *tasks = lesson->exerciseList()->list();
    QCOMPARE(entryCount(tasks), lesson->source().exercises.size());
    for (int i = 0; i < entryCount(tasks); ++i) {
        const QString task = entryText(tasks, i);
        // An exercise may be wrapped over several comment lines, so the lines are joined with
        // spaces before the search. The entry has to be followed at once by the opening of its
        // check, in one of two forms, which shows that the list has the whole task and leaves the
        // check out.
        QVERIFY2(exercises.join(u' ').contains(task + u" (ตรวจ:"_s) ||
                     exercises.join(u' ').contains(task + u" (แก้โค้ด ตรวจ:"_s),
                 qPrintable(task));
    }

    // Every control of the table is listed, each a real control of the window.
    QVERIFY(entryCount(lesson->controlList()) > 0);
    for (int i = 0; i < entryCount(lesson->controlList()); ++i) {
        const QString name = entryText(lesson->controlList(), i).section(u' ', 0, 0);
        // Looks for a QObject and not a QWidget, since a control may be no widget at all, as
        // Timer1 of form6 is.
        QVERIFY2(sample->findChild<QObject *>(name), qPrintable(name));
    }
    const QList<RecordedPlace> places = recordedPlaces(form);
    // The loop above shows that each listed control exists; the equal count of recorded rows shows
    // that none was left out.
    QCOMPARE(entryCount(lesson->controlList()),
             std::count_if(places.cbegin(), places.cend(),
                           [](const RecordedPlace &place) { return place.kind == u"row"; }));

    // F1 again, from the sample, brings the same lesson forward.
    sample->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sample));
    pressF1(sample);
    // The same pointer as before means that the second F1 made no new window.
    QCOMPARE(lessonWindow(form), lesson);
    QTRY_VERIFY(lesson->isActiveWindow());
}

void TestLessons::lessonAndSampleCloseApart()
{
    Form *sample = nullptr;
    LessonWindow *lesson = openWithF1("form8", &sample);
    QVERIFY(lesson);
    // The sample is closed first and the lesson last: the program must live on while the lesson is
    // still open, and end once that closes too.
    QVERIFY(!programEndsAfter([&] { forms().close("form8"); }));
    QVERIFY(lessonWindow("form8"));
    QVERIFY(programEndsAfter([&] { lesson->close(); }));
}

void TestLessons::menuButtonsOfferTheLesson_data()
{
    QTest::addColumn<QString>("how");
    // The index of the entry to choose in the button's menu: 0 opens the program, 1 its lesson.
    QTest::addColumn<int>("action");
    QTest::newRow("right click, lesson") << "mouse" << 1;
    QTest::newRow("Menu key, lesson") << "menu" << 1;
    QTest::newRow("Shift+F10, lesson") << "shift+f10" << 1;
    QTest::newRow("Shift+F10, program") << "shift+f10" << 0;
}

void TestLessons::menuButtonsOfferTheLesson()
{
    QFETCH(QString, how);
    QFETCH(int, action);
    Form *menu = openForm("Form_menu");
    QVERIFY(QTest::qWaitForWindowActive(menu));
    auto *button = control<QPushButton>(menu, "Command8");
    button->setFocus();
    // The click goes to the native window, at the button's place in it, because Qt makes a context
    // menu request out of a right press at that level. Sent to the button widget itself, the press
    // would bring no such request.
    if (how == u"mouse")
        QTest::mouseClick(menu->windowHandle(), Qt::RightButton, {},
                          button->mapTo(menu, button->rect().center()));
    else if (how == u"menu")
        QTest::keyClick(button, Qt::Key_Menu);
    else
        QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);

    QMenu *popup = nullptr;
    // The assignment is part of the condition that is tried again and again, so the round that
    // succeeds leaves `popup` pointing at the open menu.
    QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QStringList texts;
    for (QAction *entry : popup->actions())
        texts << entry->text();
    QCOMPARE(texts, (QStringList{"เปิดโปรแกรม", "ดูบทเรียน"}));
    // trigger() runs the action without a click and so does not put the menu away; it is closed by
    // hand, or it would keep the keyboard and mouse to itself.
    popup->actions().at(action)->trigger();
    popup->close();

    if (action == 1) {
        QVERIFY(lessonWindow("form8"));
        QCOMPARE(lessonWindow("form8")->windowTitle(), lessonTitle("form8"));
        // Each choice must open its own window and not the other one, so both branches look at the
        // two windows.
        QVERIFY(!forms().window("form8"));
    } else {
        QVERIFY(forms().window("form8"));
        QVERIFY(!lessonWindow("form8"));
    }
    // The menu keeps its focus where it was.
    menu->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), button);
}

void TestLessons::highlighting_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("cls");
    // The value classesAt() gives for characters without a format; it must differ from every
    // TokenClass value.
    const int plain = -1;
    const int keyword = int(TokenClass::Keyword);
    const int type = int(TokenClass::Type);
    const int string = int(TokenClass::String);
    const int comment = int(TokenClass::Comment);
    const int number = int(TokenClass::Number);
    const int directive = int(TokenClass::Preprocessor);

    const QString thai = R"(Label3->setText("กรุณากรอกตัวเลข ");)";
    QTest::newRow("Thai string") << thai << R"("กรุณากรอกตัวเลข ")" << string;
    QTest::newRow("its receiver") << thai << "Label3" << plain;
    const QString prefixed = R"(return typed == u'0' || name == u"Form11"_qs;)";
    QTest::newRow("character literal") << prefixed << "u'0'" << string;
    QTest::newRow("prefixed string") << prefixed << R"(u"Form11")" << string;
    // The string holds escaped quotes and must run to the last quote. A rule that ended it at the
    // first inner quote would split the piece into several runs.
    QTest::newRow("escaped quote") << R"(QString a = "say \"hi\"", b;)"
                                   << R"("say \"hi\"")" << string;
    // The comment holds a keyword, a string and a number, none of which may be coloured as such
    // once the comment has begun.
    const QString lineComment = R"(x = 1; // if (x) return "กด"; 2)";
    QTest::newRow("comment with code") << lineComment << R"(// if (x) return "กด"; 2)" << comment;
    QTest::newRow("code before it") << lineComment << "1" << number;
    // The second line has nothing on it that opens a comment, so the highlighter has to carry that
    // over from the line before, and then stop at the closing mark to class what follows.
    const QString block = "/* int a;\nfor (;;) */ double b = .5;";
    QTest::newRow("block comment, first line") << block << "/* int a;" << comment;
    QTest::newRow("block comment, next line") << block << "for (;;) */" << comment;
    QTest::newRow("after the block") << block << "double" << type;
    QTest::newRow("leading point") << block << ".5" << number;
    // The names begin with words such as int, for, double, if and new, and one starts with
    // constexpr. They stay plain only if keywords and types are matched as whole words.
    const QString words = "for (int interval : format(doubled, iffy, newest, constexpr_))";
    QTest::newRow("keyword") << words << "for" << keyword;
    QTest::newRow("built-in type") << words << "int" << type;
    for (const char *name : {"interval", "format", "doubled", "iffy", "newest", "constexpr_"})
        QTest::newRow(name) << words << name << plain;
    // Letters in a hexadecimal number, the sign in an exponent and the quote between digits all
    // belong to the number; the quote in 1'000 must not start a character literal.
    const QString numbers = "f(0x00FFFFC0, 14.25, 1e+5, 1'000);";
    for (const char *value : {"0x00FFFFC0", "14.25", "1e+5", "1'000"})
        QTest::newRow(value) << numbers << value << number;
    QTest::newRow("directive") << "#include <QLabel>"
                               << "#include" << directive;
    QTest::newRow("included file") << "#include <QLabel>"
                                   << "<QLabel>" << string;
    const QString member = R"(QLineEdit *Text1 = control<QLineEdit>("Text1");)";
    QTest::newRow("Qt class") << member << "QLineEdit" << type;
    // The name occurs twice in the code, as a pointer and inside a string. The search takes the
    // first, so this row is about the pointer.
    QTest::newRow("member") << member << "Text1" << plain;
}

void TestLessons::highlighting()
{
    QFETCH(QString, code);
    QFETCH(QString, piece);
    QFETCH(int, cls);
    QTextDocument document;
    document.setPlainText(code);
    CppHighlighter highlighter(&document);
    // A new highlighter leaves its first pass to the event loop, which does not run here, so the
    // pass is made at once.
    highlighter.rehighlight();
    // The first place the piece occurs.
    const int at = code.indexOf(piece);
    // A position in `code` is also a position in the document, since each line break becomes one
    // separator character there.
    QVERIFY(at >= 0);
    QCOMPARE(classesAt(&document, at, piece.size()), QList<int>{cls});
    // The token is the whole piece: nothing of the same class runs on.
    const int after = at + piece.size();
    // Skipped for plain pieces, whose neighbours may be plain too, and before a line break, where
    // a block comment rightly runs on into the next line.
    if (cls >= 0 && after < code.size() && code[after] != u'\n')
        QVERIFY(classesAt(&document, after, 1) != QList<int>{cls});
}

void TestLessons::choosingAControlPointsToItsCode_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("places");

    // Nine places: the row, the key filter, the handler, the member and the read, which
    // placesBringEachPartIntoView() spells out, and then four writes.
    QTest::newRow("form8 Text1, its key filter, read and written") << "form8"
                                                                   << "Text1" << 9;
    QTest::newRow("form9 Command4, by name") << "form9"
                                             << "Command4" << 3;
    QTest::newRow("form3 Option1, by member") << "form3"
                                              << "Option1" << 5;
    QTest::newRow("form3 Option2, through the handler it calls") << "form3"
                                                                 << "Option2" << 6;
    QTest::newRow("form8 Label3, only written") << "form8"
                                                << "Label3" << 6;
    // A timer has places in the code but nothing to outline, so this row ends at the early return
    // in the test.
    QTest::newRow("form6 Timer1, no widget") << "form6"
                                             << "Timer1" << 3;
    QTest::newRow("form8 Label1, no handler") << "form8"
                                              << "Label1" << 1;
}

void TestLessons::choosingAControlPointsToItsCode()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(int, places);
    Form *sample = nullptr;
    LessonWindow *lesson = openWithF1(form, &sample);
    QVERIFY(lesson);
    // Noted before the choice, to show later that the outline did not take the focus inside the
    // sample.
    QWidget *sampleFocus = sample->focusWidget();

    // Chosen with the mouse in the list.
    QListView *list = lesson->controlList();
    const int entry = rowNamed(list, name);
    QVERIFY(entry >= 0);
    clickEntry(list, entry);

    QCOMPARE(entryCount(lesson->placeList()), places);
    // Its row, decoded beside the source.
    QCOMPARE(lesson->rowPanel()->fields()->topLevelItem(0)->text(1), name);
    QVERIFY(lesson->rowPanel()->statements()->toPlainText().startsWith(u"auto *"_qs + name));
    // The view gives its marked lines in an order of its own, so a sorted copy is compared with
    // the sorted record.
    QList<int> marked = lesson->cppView()->markedLines();
    std::sort(marked.begin(), marked.end());
    QCOMPARE(marked, recordedLines(form, name, false));
    QCOMPARE(lesson->headerView()->markedLines(), recordedLines(form, name, true));

    // The row is in view.
    CodeView *view = lesson->cppView();
    const QTextBlock row =
        view->document()->findBlockByNumber(recorded(form, name, "row").first - 1);
    // Judged by the middle of the line, so a line cut off at the edge by less than half still
    // counts as in view.
    QVERIFY(view->viewport()->rect().contains(view->cursorRect(QTextCursor(row)).center()));
    // And drawn marked, to the view's right edge, past its text.
    const QImage drawn = view->viewport()->grab().toImage();
    // The point is reckoned in widget pixels and scaled back for the lookup, as the image is in
    // screen pixels. With a view 400 wide at a ratio of 2 the image is 800 wide: 800 / 2 - 3 gives
    // 397, and the pixel read is at 794.
    const QPoint edge(drawn.width() / drawn.devicePixelRatio() - 3,
                      view->cursorRect(QTextCursor(row)).center().y());
    QCOMPARE(drawn.pixelColor(edge * drawn.devicePixelRatio()), QColor(0xFF, 0xF0, 0xA0));

    auto *widget = sample->findChild<QWidget *>(name);
    QWidget *outline = outlineOn(sample);
    // The search for a QWidget finds nothing for a control that is no widget. Choosing it must
    // then leave the sample without an outline, and the checks below do not apply.
    if (!widget) {
        QVERIFY(!outline);
        return;
    }
    QVERIFY(outline);
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->focusPolicy(), Qt::NoFocus);
    // The control's corner is mapped to the window because a control inside a frame counts its
    // position from the frame, while the outline is a direct child of the window.
    QVERIFY(outline->geometry().contains(QRect(widget->mapTo(sample, QPoint()), widget->size())));
    QCOMPARE(sample->focusWidget(), sampleFocus);
    // The frame goes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!outlineOn(sample), 3000);
}

void TestLessons::twinTabMarksTheChosenControl_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::newRow("form1 Text1") << u"form1"_s << u"Text1"_s;
    QTest::newRow("form8 Command1") << u"form8"_s << u"Command1"_s;
    QTest::newRow("form9 Label4, in a frame") << u"form9"_s << u"Label4"_s;
}

// On the tab "Qt ล้วน", choosing a control keeps the tab and marks its lines
// in the twin: every statement of the .cpp that starts with it, the first
// where it is made, on view, and its member in the .h. A difference listed
// under the files brings its comment on view.
void TestLessons::twinTabMarksTheChosenControl()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    LessonWindow *lesson = openWithF1(form);
    QVERIFY(lesson);
    TwinPage *twin = lesson->sourcePanel()->twinPage();
    QVERIFY(twin);
    QTabWidget *files = lesson->sourcePanel()->files();
    files->setCurrentWidget(twin);
    clickEntry(lesson->controlList(), rowNamed(lesson->controlList(), name));
    QCOMPARE(files->currentWidget(), twin);

    CodeView *cpp = twin->cppView();
    const QStringList lines = cpp->toPlainText().split(u'\n');
    // Matches "Text1->setText(...)" and "Text1 = new ...", but not a line on which the name comes
    // later, nor "Text10->", since only blanks may stand between the name and the sign.
    const QRegularExpression starts(u"^\\s*"_s + name + u"\\s*(->|=)"_s);
    QList<int> expected;
    for (int i = 0; i < lines.size(); ++i)
        if (starts.match(lines[i]).hasMatch())
            expected << i + 1;
    QVERIFY(!expected.isEmpty());
    const QList<int> marked = cpp->markedLines();
    // The twin may mark further lines, so each expected line is looked for and the two lists are
    // not compared as wholes.
    for (int line : expected)
        QVERIFY2(marked.contains(line), qPrintable(u"line %1 unmarked"_s.arg(line)));
    // The first marked line must be the one that makes the control; it is also the line that has
    // to be scrolled into view.
    QVERIFY2(lines[marked.first() - 1].contains(name + u" = new"_s),
             qPrintable(lines[marked.first() - 1]));
    const QTextBlock made = cpp->document()->findBlockByNumber(marked.first() - 1);
    QVERIFY(cpp->viewport()->rect().contains(cpp->cursorRect(QTextCursor(made)).center()));
    const QStringList header = twin->headerView()->toPlainText().split(u'\n');
    const QList<int> member = twin->headerView()->markedLines();
    QCOMPARE(member.size(), 1);
    QVERIFY2(header[member.first() - 1].trimmed().endsWith(u"*"_s + name + u";"_s),
             qPrintable(header[member.first() - 1]));

    QListWidget *differences = twin->differenceList();
    QVERIFY(differences->count() > 0);
    differences->setFocus();
    differences->setCurrentRow(0);
    QTest::keyClick(differences, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), cpp);
    // The second word of the entry is the line number with one more character at its end, which is
    // cut off before the conversion: "12:" would give 12.
    const int line = differences->item(0)->text().section(u' ', 1, 1).chopped(1).toInt();
    QVERIFY2(lines[line - 1].contains(u"// ความต่าง:"_s), qPrintable(lines[line - 1]));
    const QTextBlock comment = cpp->document()->findBlockByNumber(line - 1);
    QVERIFY(cpp->viewport()->rect().contains(cpp->cursorRect(QTextCursor(comment)).center()));
}

void TestLessons::keyboardAloneChoosesControls()
{
    Form *sample = nullptr;
    LessonWindow *lesson = openWithF1("form8", &sample);
    QVERIFY(lesson);
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    QListView *list = lesson->controlList();
    // The lesson opens with the focus in the list and its first control
    // chosen and marked, the sample left alone.
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(lesson->chosenControl(), 0);
    QCOMPARE(list->selectionModel()->selectedIndexes(),
             QModelIndexList{list->model()->index(0, 0)});
    const QString first = lesson->source().reading.rows[0].control;
    QVERIFY(lesson->cppView()->markedLines().contains(recorded("form8", first, "row").first));
    // The lesson chooses its first control by itself on opening; only a choice by the learner may
    // draw on the sample.
    QVERIFY(!outlineOn(sample));

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(lesson->chosenControl(), 1);
    const QString second = lesson->source().reading.rows[1].control;
    // The table row comes first among the marked lines, which is why first() can be compared with
    // it.
    QCOMPARE(lesson->cppView()->markedLines().first(), recorded("form8", second, "row").first);
}

// Tab goes through the lesson's parts in reading order, the source
// included, and round again; Shift+Tab goes back.
void TestLessons::tabReachesEveryPart()
{
    LessonWindow *lesson = openWithF1("form8");
    QVERIFY(lesson);
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    const QStringList panels = {u"row"_qs, u"places"_qs, u"trace"_qs, u"exercises"_qs};
    // A closed panel has nothing that can take the focus, so all four are opened to have their
    // parts in the round.
    for (const QString &name : panels)
        lesson->showPanel(name);
    // The next lessons open with the first view again.
    const auto putAway = qScopeGuard([&] {
        // Runs on every way out of the function, also when a failed check returns early, so that
        // open panels do not carry over into the cases that follow.
        for (const QString &name : panels)
            lesson->showPanel(name, false);
    });
    QTabWidget *files = lesson->findChild<QTabWidget *>();
    TracePane *trace = lesson->tracePane();
    // The list of controls stands at both ends, so reaching the last entry proves that Tab comes
    // round. The source view in the middle shows that Tab leaves it and does not stay there as a
    // typed character.
    const QList<QWidget *> parts = {lesson->controlList(),
                                    lesson->saveButton(),
                                    lesson->placeList(),
                                    files->tabBar(),
                                    lesson->sourcePanel()->editButton(),
                                    lesson->buildBar()->buildButton(),
                                    lesson->cppView(),
                                    trace->list(),
                                    trace->pauseButton(),
                                    trace->clearButton(),
                                    lesson->rowPanel()->fields(),
                                    lesson->rowPanel()->statements(),
                                    lesson->rowPanel()->editButton(),
                                    lesson->explanationArea(),
                                    lesson->exerciseList()->list(),
                                    lesson->exerciseList()->restartButton(),
                                    lesson->panelButton(u"row"_qs),
                                    lesson->panelButton(u"places"_qs),
                                    lesson->panelButton(u"trace"_qs),
                                    lesson->panelButton(u"exercises"_qs),
                                    lesson->pickButton(),
                                    lesson->controlList()};
    QCOMPARE(QApplication::focusWidget(), parts.first());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), parts[i]);
    }
    // The focus is now on the last entry, so the way back starts at the one before it. With 22
    // entries that makes 21 steps each way.
    for (qsizetype i = parts.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), parts[i]);
    }
}

// F1, which opened the lesson from its sample, shows in the lesson what
// its words mean; the words are the ones the lessons use for themselves.
void TestLessons::f1InALessonShowsItsWords()
{
    LessonWindow *lesson = openWithF1("form8");
    QVERIFY(lesson);
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTextBrowser *glossary = lesson->glossaryView();
    // Tried repeatedly, as the focus may reach the glossary a moment after the key press.
    QTRY_COMPARE(QApplication::focusWidget(), glossary);
    QVERIFY(glossary->isVisible());
    QCOMPARE(glossary->accessibleName(), u"คำศัพท์");
    const QString text = glossary->toPlainText();
    for (const char *term : {"สัญญาณ", "ตัวจัดการเหตุการณ์", "ตัวแปรสมาชิก", "ทวิป", "คุณสมบัติ",
                             "ตารางผังหน้าต่าง", "กล่องแจ้งข้อความ", "ตัวกรองการพิมพ์"})
        QVERIFY2(text.contains(QString::fromUtf8(term)), term);
    // The sample's own F1 is not the lesson's: no second lesson opens.
    QCOMPARE(lessonWindow("form8"), lesson);
}

// Whether the line is on view in the source.
bool onView(CodeView *view, int line)
{
    // A view on a tab that is not in front is not visible and gives false, so a true result for
    // the header also shows that its tab was brought forward.
    const QTextBlock block = view->document()->findBlockByNumber(line - 1);
    return view->isVisible() &&
           view->viewport()->rect().contains(view->cursorRect(QTextCursor(block)).center());
}

void TestLessons::placesBringEachPartIntoView()
{
    LessonWindow *lesson = openWithF1("form8");
    QVERIFY(lesson);
    QListView *list = lesson->controlList();
    clickEntry(list, rowNamed(list, "Text1"));

    // The expected lines come from the record and not from the lesson, so a lesson that misreads
    // its source cannot agree with itself.
    const int row = recorded("form8", "Text1", "row").first;
    const int filter = recorded("form8", "Text1", "key-filter").first;
    const QList<int> handler = recorded("form8", "Text1", "handler").lines();
    const int member = recorded("form8", "Text1", "member").first;
    lesson->showPanel(u"places"_qs);
    QListView *places = lesson->placeList();
    QStringList texts;
    for (int i = 0; i < entryCount(places); ++i)
        texts << entryText(places, i);
    const int read = recorded("form8", "Text1", "read").first;
    // The order is fixed: row, key filter, handler, member, read. The function keepScoreCharacters
    // appears twice, once on the line that sets it as the filter and once with the first and last
    // line of its own body.
    QCOMPARE(texts.mid(0, 5),
             (QStringList{
                 QStringLiteral("บรรทัด %1  แถวในตาราง").arg(row),
                 QStringLiteral("บรรทัด %1  ตัวกรองการพิมพ์ keepScoreCharacters").arg(filter),
                 QStringLiteral("บรรทัด %1–%2  ตัวจัดการเหตุการณ์ keepScoreCharacters")
                     .arg(handler.first())
                     .arg(handler.last()),
                 QStringLiteral("form8.h บรรทัด %1  ตัวแปรสมาชิก Text1").arg(member),
                 QStringLiteral("บรรทัด %1  อ่าน Text1 ใน on_Command1_clicked").arg(read),
             }));
    // Then every line that changes it, by the function it is in.
    QStringList writes;
    for (const RecordedPlace &place : recordedPlaces("form8", "Text1"))
        if (place.kind == u"write")
            writes << QStringLiteral("บรรทัด %1  เขียน Text1 ใน %2")
                          .arg(place.first)
                          .arg(place.function);
    QCOMPARE(texts.mid(5), writes);

    // By keyboard: Tab to the places, past the save under the list, then
    // each arrow brings one on view.
    QTest::keyClick(list, Qt::Key_Tab);
    // The focus is on the save button after the first Tab, so the second one is sent there.
    QTest::keyClick(lesson->saveButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), places);
    QVERIFY(onView(lesson->cppView(), row));
    // The handler must be out of view at first, or the check after the second arrow would prove
    // nothing.
    QVERIFY(!onView(lesson->cppView(), handler.first()));
    QTest::keyClick(places, Qt::Key_Down);
    QVERIFY(onView(lesson->cppView(), filter));
    QTest::keyClick(places, Qt::Key_Down);
    QVERIFY(onView(lesson->cppView(), handler.first()));
    QTest::keyClick(places, Qt::Key_Down);
    QVERIFY(onView(lesson->headerView(), member));
    // Showing the header must not draw the focus away from the places, or the next arrow key would
    // go to the source.
    QCOMPARE(QApplication::focusWidget(), places);
}

void TestLessons::handlerLineChoosesItsControl_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    // The whole text of the entry that should become the current one, name and kind together.
    QTest::addColumn<QString>("control");
    QTest::newRow("form8 Command2") << "form8"
                                    << "Command2"
                                    << "Command2  ปุ่ม \"เริ่มใหม่\"";
    // Option2's handler calls it too, and comes first in the table.
    QTest::newRow("form3 Option1, called from Option2's") << "form3"
                                                          << "Option1"
                                                          << "Option1  ปุ่มตัวเลือก \"ตัวหนา\"";
}

void TestLessons::handlerLineChoosesItsControl()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, control);
    LessonWindow *lesson = openWithF1(form);
    // Two lines past the start gets beyond the line with the function's name and the opening brace
    // under it.
    QVERIFY(lesson);
    // A line inside the handler's body.
    const int inside = recorded(form, name, "handler").first + 2;
    CodeView *view = lesson->cppView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    // Long lines wrap, so a press may stay on the same line.
    for (int presses = 0; view->currentLine() < inside && presses < 500; ++presses)
        QTest::keyClick(view, Qt::Key_Down);
    // The loop gives up after 500 presses, so a cursor that stops moving fails here and does not
    // hang the test.
    QCOMPARE(view->currentLine(), inside);
    QCOMPARE(lesson->controlList()->currentIndex().data().toString(), control);
    QVERIFY(view->markedLines().contains(inside));
    // Choosing from the source leaves the reader where they were.
    QCOMPARE(view->currentLine(), inside);
}

void TestLessons::sampleWorksAsBeforeWithItsLessonOpen()
{
    Form *sample = fixture.openSample("form8");
    QVERIFY(QTest::qWaitForWindowActive(sample));
    auto *text1 = control<QLineEdit>(sample, "Text1");
    // Taken before the lesson exists, as the measure for the same walk at the end: neither the
    // lesson nor its outline may add a stop or change the order.
    const QStringList walk = tabWalk(sample, 8);
    auto *label3 = control<QLabel>(sample, "Label3");
    text1->setFocus();
    pressF1(sample);
    QCOMPARE(text1->text(), QString());
    LessonWindow *lesson = fixture.shownLesson("form8");
    QVERIFY(lesson);
    // Chosen here so that the outline lies over Text1 when typing begins, which shows that it
    // hinders neither the keys nor the click.
    lesson->chooseControl(rowNamed(lesson->controlList(), "Text1"));
    QVERIFY(outlineOn(sample));

    sample->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sample));
    QCOMPARE(QApplication::focusWidget(), text1);
    // The key filter drops the x and keeps the digits, which leaves 85; the button then turns that
    // into grade A.
    QTest::keyClicks(text1, "8x5");
    QCOMPARE(text1->text(), u"85");
    QCOMPARE(label3->text(), u"กรุณากรอกตัวเลข");
    click(control<QPushButton>(sample, "Command1"));
    QCOMPARE(label3->text(), u"Grade = A");
    // The click can move the focus to the button, so it is put back on Text1 before the walk is
    // repeated.
    text1->setFocus();
    QCOMPARE(tabWalk(sample, 8), walk);
}

void TestLessons::sourceKeys()
{
    LessonWindow *lesson = openWithF1("form9");
    QVERIFY(lesson);
    CodeView *view = lesson->cppView();
    view->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), view);

    // Ctrl+F finds the text, and again from the top.
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(lesson->findBox()->isVisible());
    QCOMPARE(QApplication::focusWidget(), lesson->findBox());
    QTest::keyClicks(lesson->findBox(), "on_Timer1_timeout");
    QTest::keyClick(lesson->findBox(), Qt::Key_Return);
    QCOMPARE(view->textCursor().selectedText(), u"on_Timer1_timeout");
    const int first = view->currentLine();
    QTest::keyClick(lesson->findBox(), Qt::Key_Return);
    // The name is found at two places in form9.cpp: this Return goes down to the second, and the
    // next one comes round to the first. A further use of the name in that file would upset the
    // third step.
    QVERIFY(view->currentLine() > first);
    QTest::keyClick(lesson->findBox(), Qt::Key_Return);
    QCOMPARE(view->currentLine(), first);
    QTest::keyClick(lesson->findBox(), Qt::Key_Escape);
    QVERIFY(!lesson->findBox()->isVisible());
    QCOMPARE(QApplication::focusWidget(), view);

    // Ctrl+C copies the selection, Thai intact.
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    // End goes to the end of the line as displayed, so the check counts on the first line of the
    // file fitting without a wrap.
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"// โปรแกรมคิดเลข บวก ลบ คูณ หาร");

    // Ctrl+plus and Ctrl+minus change the size of the text.
    const qreal size = view->font().pointSizeF();
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(view->font().pointSizeF() > size);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    // The second step down is needed because the first only undoes the step up; after both, the
    // text must be smaller than at the start.
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(view->font().pointSizeF() < size);
}

// The source keeps its columns, and its Thai reads as Thai: a vowel or tone
// mark is drawn on its letter, within the letter's column, not beside it.
void TestLessons::sourceFaceSetsThaiMarksOnTheirLetters_data()
{
    QTest::addColumn<QString>("syllable");
    QTest::newRow("vowel below") << u"คุ"_s;
    QTest::newRow("vowel below, tone above") << u"ปุ่"_s;
    QTest::newRow("vowel above, tone above") << u"ริ่"_s;
}

void TestLessons::sourceFaceSetsThaiMarksOnTheirLetters()
{
    QFETCH(QString, syllable);
    LessonWindow *lesson = openWithF1("form8");
    QVERIFY(lesson);
    const QFont font = lesson->cppView()->font();
    const QFontMetricsF metrics(font);
    // The narrowest and the widest letters take the same width only in a face with fixed columns.
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));

    // The syllable is drawn one column in from the left of an image four
    // columns wide; its ink must lie within its letter's column.
    const qreal column = metrics.horizontalAdvance(syllable.left(1));
    QImage image(qCeil(4 * column), qCeil(2 * metrics.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point gives the baseline. Half a line height is left free above the text, so that a tone
    // mark stacked on a vowel is not cut off at the edge of the image.
    painter.drawText(QPointF(column, metrics.ascent() + metrics.height() / 2), syllable);
    painter.end();
    // Becomes the rightmost column with a dark pixel. Greys of 128 and lighter are passed over, so
    // the faint edge of a smoothed stroke does not count as ink.
    int inkRight = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                inkRight = qMax(inkRight, x);
    QVERIFY2(inkRight >= column, "nothing was drawn");
    // With a column 10 wide the letter stands from 10 to 20, so ink may reach 19 at most. A mark
    // set beside its letter would end beyond 20.
    QVERIFY2(inkRight < 2 * column,
             qPrintable(u"%1: ink reaches x = %2, past the letter's column, which ends at %3"_s
                            .arg(font.family())
                            .arg(inkRight)
                            .arg(2 * column)));
}

void TestLessons::widgetsHaveThaiNames()
{
    LessonWindow *lesson = openWithF1("Form11");
    QVERIFY(lesson);
    // Asks for the name the way a screen reader does. A widget without an accessible interface
    // gives an empty name, which then fails the check for Thai.
    const auto nameOf = [](QWidget *widget) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    };
    // One Thai character is enough, so a name may mix Thai with a control's name or a file name.
    const auto isThai = [](const QString &text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.script() == QChar::Script_Thai; });
    };
    QVERIFY(isThai(nameOf(lesson)));
    QList<QWidget *> widgets = {lesson->controlList(),
                                lesson->cppView(),
                                lesson->headerView(),
                                lesson->findBox(),
                                lesson->explanationArea(),
                                lesson->explanationLabel(),
                                lesson->tracePane()->list(),
                                lesson->tracePane()->pauseButton(),
                                lesson->tracePane()->clearButton()};
    for (QWidget *widget : widgets)
        QVERIFY2(isThai(nameOf(widget)), qPrintable(widget->metaObject()->className()));
    // The source is text to a screen reader, not a picture of it.
    QAccessibleInterface *source = QAccessible::queryAccessibleInterface(lesson->cppView());
    // Checked before its use on the next line, as an interface that offers no text gives a null
    // pointer here.
    QVERIFY(source->textInterface());
    QCOMPARE(source->textInterface()->text(0, 21), repositoryFile("Form11", ".cpp").left(21));
}

// Run under QT_SCALE_FACTOR=2 as well: everything is drawn with the
// screen's pixels, not scaled up from half as many.
void TestLessons::drawnAtTheScreensDensity()
{
    LessonWindow *lesson = openWithF1("form9");
    QVERIFY(lesson);
    const qreal density = lesson->devicePixelRatioF();
    const QImage source = lesson->cppView()->grab().toImage();
    QCOMPARE(source.devicePixelRatio(), density);
    // A view 400 wide at a density of 2 must give an image 800 wide; an image of 400 would have
    // been drawn coarse and stretched.
    QCOMPARE(source.width(), qRound(lesson->cppView()->width() * density));
    // The margin is measured in the face's own metrics, not in pixels.
    QCOMPARE(lesson->cppView()->lineNumberAreaWidth(),
             lesson->cppView()->fontMetrics().horizontalAdvance(u'9') * 4 + 6);
}

// Supplies main(), which makes the application object before the first slot runs. The .moc file
// has to be included after it because the class with Q_OBJECT is declared in a .cpp and not in a
// header.
QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
