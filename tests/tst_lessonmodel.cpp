// The Lesson object without its window: its models keep Qt's rules for
// models as the learner chooses, edits and runs, and it tells its panels
// through its signals.

#include "controlsmodel.h"
#include "exercisetracker.h"
#include "lesson.h"
#include "lessonhost.h"
#include "placesmodel.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

namespace {

// A host with no sample open: the lesson reads its files alone.
class NoSample : public LessonSample
{
public:
    QWidget *window() const override { return nullptr; }
    QWidget *show() override { return nullptr; }
    QWidget *control(const QString &) const override { return nullptr; }
    QObject *controlObject(const QString &) const override { return nullptr; }
    bool applyRow(const LayoutTable::ControlRow &) override { return false; }
    bool restoreRow(const QString &) override { return false; }
    void setWatcher(HandlerWatcher *) override {}
};

class NoSampleHost : public LessonHost
{
public:
    LessonSample &sample(const QString &) const override { return m_sample; }
    void announce(QWidget *, const QString &) const override {}

private:
    mutable NoSample m_sample;
};

HandlerRun clicked(const QString &control, QList<ControlChange> changes)
{
    HandlerRun run{u"form8"_s, control, u"clicked"_s, {}, false, {}, std::move(changes), {}};
    return run;
}

const QString GradeC = u"พิมพ์คะแนนที่ได้ Grade = C"_s;

} // namespace

class TestLessonModel : public QObject
{
    Q_OBJECT

private slots:
    void modelsKeepQtsRules_data();
    void modelsKeepQtsRules();
    void choosingTellsEachTime();
    void editedRowMakesTheCpp();
    void readingFollowsTheEditedText_data();
    void readingFollowsTheEditedText();
    void rowEditWritesIntoTheEditedText();
    void exercisesDoneStayInTheirStore();
    void exerciseIsSaidWithTheRunsLine();

private:
    NoSampleHost m_host;
};

void TestLessonModel::modelsKeepQtsRules_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

// Every control chosen in turn, its places listed afresh each time, and a
// flurry of runs past the trace's bound, under Qt's own model checks.
void TestLessonModel::modelsKeepQtsRules()
{
    QFETCH(QString, form);
    QSet<QString> done;
    Lesson lesson(loadLessonSource(form), done, m_host);
    const QAbstractItemModelTester controls(lesson.controls());
    const QAbstractItemModelTester places(lesson.places());
    const QAbstractItemModelTester exercises(lesson.exercises());
    const QAbstractItemModelTester trace(lesson.trace());

    const QList<TableRow> &rows = lesson.reading().rows;
    QCOMPARE(lesson.controls()->rowCount(), rows.size());
    for (int i = rows.size() - 1; i >= 0; --i) {
        lesson.chooseControl(i);
        QCOMPARE(lesson.controlSelection()->currentIndex().row(), i);
        QCOMPARE(lesson.controls()->index(i).data(ControlsModel::ControlRole).toString(),
                 rows[i].control);
        const QList<SourcePlace> expected = lesson.reading().placesOf(rows[i].control);
        QCOMPARE(lesson.places()->rowCount(), expected.size());
        for (int p = 0; p < expected.size(); ++p)
            QCOMPARE(lesson.places()->index(p).data(PlacesModel::LineRole).toInt(),
                     expected[p].lines.first);
    }
    QCOMPARE(lesson.exercises()->rowCount(), lesson.source().exercises.size());
    for (int i = 0; i < TraceModel::MostLines + 5; ++i)
        lesson.trace()->add({form, rows.first().control, u"clicked"_s, {}, false, {}, {}, {}});
    lesson.trace()->flush();
    QCOMPARE(lesson.trace()->rowCount(), TraceModel::MostLines);
    lesson.trace()->clear();
    QCOMPARE(lesson.trace()->rowCount(), 0);
}

// From the lesson and from a view's selection alike; choosing the chosen
// one again tells again, which brings its row back on view.
void TestLessonModel::choosingTellsEachTime()
{
    QSet<QString> done;
    Lesson lesson(loadLessonSource(u"form8"_s), done, m_host);
    QCOMPARE(lesson.chosenControl(), 0);
    QSignalSpy chosen(&lesson, &Lesson::controlChosen);

    lesson.chooseControl(3, false);
    lesson.chooseControl(3);
    lesson.controlSelection()->setCurrentIndex(lesson.controls()->index(1),
                                               QItemSelectionModel::ClearAndSelect);
    lesson.chooseControl(-1);
    lesson.chooseControl(int(lesson.reading().rows.size()));
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen[0], (QVariantList{3, false}));
    QCOMPARE(chosen[1], (QVariantList{3, true}));
    QCOMPARE(chosen[2], (QVariantList{1, true}));
    QCOMPARE(lesson.chosenControl(), 1);
    QCOMPARE(lesson.places()->places(),
             lesson.reading().placesOf(lesson.reading().rows[1].control));
}

// A row's caption changed: only the row's lines change in the .cpp, the
// changed field is where editedFields() says, and putting the row back
// gives the file as it was.
void TestLessonModel::editedRowMakesTheCpp()
{
    QSet<QString> done;
    Lesson lesson(loadLessonSource(u"form8"_s), done, m_host);
    const TableRow row = lesson.reading().rows.first();
    std::optional<DecodedRow> edited = decodeRow(row);
    QVERIFY(edited);
    edited->setText(edited->caption, u"ตัดเกรด"_s);
    QSignalSpy rowEdited(&lesson, &Lesson::rowEdited);

    lesson.setEditedRow(row, edited);
    QCOMPARE(rowEdited.size(), 1);
    const QStringList before = lesson.source().cpp.split(u'\n');
    const QStringList after = lesson.editedCpp().split(u'\n');
    QCOMPARE(after.size(), before.size());
    for (int line = 1; line <= before.size(); ++line)
        if (!row.lines.contains(line))
            QCOMPARE(after[line - 1], before[line - 1]);
    const QString rowText =
        after.mid(row.lines.first - 1, row.lines.last - row.lines.first + 1).join(u'\n');
    QCOMPARE(rowEdited[0][1].toString(), rowText);
    const QList<TextSpan> fields = lesson.editedFields();
    QCOMPARE(fields.size(), 1);
    QCOMPARE(lesson.editedCpp().mid(fields[0].start, fields[0].end - fields[0].start),
             u"\"ตัดเกรด\""_s);

    lesson.setEditedRow(row, std::nullopt);
    QCOMPARE(rowEdited.size(), 2);
    QCOMPARE(lesson.editedCpp(), lesson.source().cpp);
    QVERIFY(lesson.editedFields().isEmpty());
}

// The place of a handler, by its first line.
int handlerLine(const Lesson &lesson, const QString &function)
{
    for (const SourcePlace &place : lesson.reading().places)
        if (place.kind == PlaceKind::Handler && place.function == function)
            return place.lines.first;
    return 0;
}

void TestLessonModel::readingFollowsTheEditedText_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("handlerMoves"); // lines on_Command1_clicked moves by
    QTest::addColumn<QString>("listed");   // a control the list then holds
    QTest::newRow("lines inserted above a handler")
        << u"namespace {"_s << u"// one\n// two\nnamespace {"_s << true << 2 << u"Label4"_s;
    QTest::newRow("a line taken out above it")
        << u"#include <QPushButton>\n"_s << QString() << true << -1 << u"Label4"_s;
    QTest::newRow("a control renamed in its row")
        << u"{\"Label4\","_s << u"{\"Title\","_s << true << 0 << u"Title"_s;
    QTest::newRow("a comma taken out of a row")
        << u"2280, 2520,"_s << u"2280 2520,"_s << false << 0 << u"Label4"_s;
    QTest::newRow("a row's brace taken out")
        << u"{12, Bold}, {}, {}, 6},"_s << u"{12, Bold}, {}, {}, 6,"_s << false << 0 << u"Label4"_s;
    QTest::newRow("the window's row broken")
        << u"{\"form8\","_s << u"{form8,"_s << false << 0 << u"Label4"_s;
}

// Read as the learner leaves it: the places and the controls follow the
// text, and a text that does not read keeps the last reading that did.
void TestLessonModel::readingFollowsTheEditedText()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, reads);
    QFETCH(int, handlerMoves);
    QFETCH(QString, listed);
    QSet<QString> done;
    Lesson lesson(loadLessonSource(u"form8"_s), done, m_host);
    QAbstractItemModelTester controlsTester(lesson.controls());
    const QString cpp = lesson.source().cpp;
    const int before = handlerLine(lesson, u"on_Command1_clicked"_s);
    QVERIFY(before > 0);
    lesson.setEditedText(cpp);
    QVERIFY(lesson.isEditing());
    QVERIFY(cpp.contains(from));
    QSignalSpy edited(&lesson, &Lesson::textEdited);
    QSignalSpy unread(&lesson, &Lesson::editedTextUnread);

    QString text = cpp;
    text.replace(text.indexOf(from), from.size(), to);
    lesson.setEditedText(text);
    // Once the typing pauses.
    QVERIFY(edited.isEmpty() && unread.isEmpty());
    QVERIFY((reads ? edited : unread).wait(10 * Lesson::ReadDelay));
    QCOMPARE(edited.size(), reads ? 1 : 0);
    QCOMPARE(lesson.editedTextReads(), reads);
    QCOMPARE(lesson.editedText(), text);
    QCOMPARE(lesson.editedCpp(), text);
    QCOMPARE(handlerLine(lesson, u"on_Command1_clicked"_s), before + handlerMoves);
    QVERIFY(lesson.controls()->rowOf(listed) >= 0);
    QCOMPARE(lesson.chosenControl(), 0);
    QCOMPARE(lesson.places()->places(), lesson.reading().placesOf(u"Command1"_s));

    lesson.restoreOriginal();
    QVERIFY(!lesson.isEditing());
    QCOMPARE(lesson.editedCpp(), cpp);
    QCOMPARE(handlerLine(lesson, u"on_Command1_clicked"_s), before);
    QVERIFY(lesson.controls()->rowOf(u"Label4"_s) >= 0);
}

// While the learner edits the text, a row changed in the row panel is
// written into it where the text has the row now, and put back as the
// file has it.
void TestLessonModel::rowEditWritesIntoTheEditedText()
{
    QSet<QString> done;
    Lesson lesson(loadLessonSource(u"form8"_s), done, m_host);
    const QString cpp = lesson.source().cpp;
    const TableRow fileRow = lesson.reading().rows.first();
    lesson.setEditedText(u"// mine\n"_s + cpp);
    const TableRow row = lesson.reading().rows.first();
    QCOMPARE(row.lines.first, fileRow.lines.first + 1);
    std::optional<DecodedRow> edited = decodeRow(row);
    QVERIFY(edited);
    edited->setText(edited->caption, u"ตัดเกรด"_s);
    QSignalSpy rowEdited(&lesson, &Lesson::rowEdited);

    lesson.setEditedRow(row, edited);
    QCOMPARE(rowEdited.size(), 1);
    QStringList lines = lesson.editedText().split(u'\n');
    QCOMPARE(lines.first(), u"// mine");
    QVERIFY2(lines[row.lines.first - 1].contains(u"\"ตัดเกรด\""_s),
             qPrintable(lines[row.lines.first - 1]));
    lines.removeFirst();
    QCOMPARE(lines.size(), cpp.count(u'\n') + 1);
    QVERIFY(lesson.editedFields().isEmpty());
    lesson.takeTyping();
    QCOMPARE(lesson.reading().rows.first().caption, u"ตัดเกรด");

    lesson.setEditedRow(lesson.reading().rows.first(), std::nullopt);
    QCOMPARE(lesson.editedText(), u"// mine\n"_s + cpp);
}

// Done once, an exercise is checked, said, and kept in the store the
// tracker was given, for the next lesson over it; restart clears all three.
void TestLessonModel::exercisesDoneStayInTheirStore()
{
    const LessonSource source = loadLessonSource(u"form8"_s);
    QSet<QString> done;
    ExerciseTracker tracker(source.form, source.exercises, done, m_host, nullptr);
    const QAbstractItemModelTester tester(&tracker);
    QSignalSpy said(&tracker, &ExerciseTracker::exerciseDone);
    QCOMPARE(tracker.index(0).data().toString(), GradeC);

    tracker.noteRun(clicked(u"Command1"_s, {{u"Label3"_s, u"text"_s, u"Grade = B"_s}}));
    QCOMPARE(said.size(), 0);
    tracker.noteRun(clicked(u"Command1"_s, {{u"Label3"_s, u"text"_s, u"Grade = C"_s}}));
    QCOMPARE(said.size(), 1);
    QCOMPARE(said[0], (QVariantList{0, u"ทำแบบฝึกหัดแล้ว: "_s + GradeC}));
    QCOMPARE(tracker.index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(tracker.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(done, QSet<QString>{GradeC});
    // Done once is said once.
    tracker.noteRun(clicked(u"Command1"_s, {{u"Label3"_s, u"text"_s, u"Grade = C"_s}}));
    QCOMPARE(said.size(), 1);

    ExerciseTracker again(source.form, source.exercises, done, m_host, nullptr);
    QVERIFY(again.isDone(0));
    again.restart();
    QVERIFY(done.isEmpty());
    QCOMPARE(again.index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// Two announcements a moment apart would cut each other off: the exercise
// a run did is said with the run's line, in one announcement.
void TestLessonModel::exerciseIsSaidWithTheRunsLine()
{
    QSet<QString> done;
    Lesson lesson(loadLessonSource(u"form8"_s), done, m_host);
    QSignalSpy said(&lesson, &Lesson::said);
    QSignalSpy taken(&lesson, &Lesson::runTaken);
    lesson.trace()->add(clicked(u"Command1"_s, {{u"Label3"_s, u"text"_s, u"Grade = C"_s}}));
    QCOMPARE(said.size(), 0);
    lesson.trace()->flush();
    QCOMPARE(taken.size(), 1);
    QCOMPARE(said.size(), 1);
    QCOMPARE(said[0][0].toString(), lesson.trace()->lastLine() + u"\nทำแบบฝึกหัดแล้ว: "_s + GradeC);

    // Paused, the run is still taken in, and its exercise said alone.
    lesson.exercises()->restart();
    lesson.trace()->setPaused(true);
    lesson.trace()->add(clicked(u"Command1"_s, {{u"Label3"_s, u"text"_s, u"Grade = C"_s}}));
    lesson.trace()->flush();
    QCOMPARE(taken.size(), 2);
    QCOMPARE(taken[1][1].toBool(), false);
    QCOMPARE(said.size(), 2);
    QCOMPARE(said[1][0].toString(), u"ทำแบบฝึกหัดแล้ว: "_s + GradeC);
}

QTEST_MAIN(TestLessonModel)
#include "tst_lessonmodel.moc"
