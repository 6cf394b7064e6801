#include "lesson.h"

#include "controlsmodel.h"
#include "exercisetracker.h"
#include "learnersession.h"
#include "lessonhost.h"
#include "placesmodel.h"
#include "rowsource.h"
#include "traceline.h"

#include <QItemSelectionModel>
#include <QTimer>

namespace {

// The lines of `range`, numbered from 1, replaced by those of `text`.
void replaceLines(QStringList &lines, LineRange range, const QString &text)
{
    if (range.first < 1 || range.last > lines.size())
        return;
    lines.remove(range.first - 1, range.last - range.first + 1);
    lines.insert(range.first - 1, text);
}

// A table being typed into reads as fewer rows, or as rows that decode to
// nothing: the panels would lose their controls over a comma.
bool tableReads(const WindowReading &reading)
{
    return !reading.windowName.isEmpty() && !reading.rows.isEmpty() &&
           std::all_of(reading.rows.cbegin(), reading.rows.cend(),
                       [](const TableRow &row) { return decodeRow(row).has_value(); });
}

} // namespace

Lesson::Lesson(LessonSource source, QSet<QString> &doneExercises, const LessonHost &host,
               QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_twin(loadTwinSource(m_source.form)),
      m_fileReading(m_source.reading), m_host(host)
{
    m_controls = new ControlsModel(m_source.reading.rows, this);
    m_selection = new QItemSelectionModel(m_controls, this);
    m_places = new PlacesModel(m_source.headerName, this);
    m_exercises =
        new ExerciseTracker(m_source.form, m_source.exercises, doneExercises, m_host, this);
    m_trace = new TraceModel(m_source.reading, m_twin.reading, this);
    m_readTimer = new QTimer(this);
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(ReadDelay);
    connect(m_readTimer, &QTimer::timeout, this, &Lesson::readEditedText);
    m_session = new LearnerSession(*this);

    connect(m_selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    controlSelected(current.row());
            });
    connect(m_trace, &TraceModel::runTaken, this,
            [this](const HandlerRun &run, TraceModel::Shown shown, TraceModel::Origin origin) {
                const bool lineShown = shown != TraceModel::Shown::Not;
                m_sayingWithTrace = lineShown;
                if (origin == TraceModel::Origin::EditedCode)
                    m_exercises->noteLearnerRun(run, m_learnerStates.dequeue());
                else
                    m_exercises->noteRun(run);
                m_sayingWithTrace = false;
                emit runTaken(run, lineShown);
            });
    connect(m_trace, &TraceModel::shown, this, [this](const QStringList &newLines) {
        const QStringList lines = newLines + std::exchange(m_sayWithTrace, {});
        if (!lines.isEmpty())
            emit said(lines.join(u'\n'));
    });
    connect(m_exercises, &ExerciseTracker::exerciseDone, this,
            [this](int, const QString &text) { say(text); });

    // The lesson opens with its first control chosen, so that the lists and
    // the marks show at once what they are for.
    if (!m_source.reading.rows.isEmpty())
        chooseControl(0, false);
    m_host.sample(m_source.form).setWatcher(this);
}

// A task done by a run just before the lesson closed is kept done. The
// learner's program ends with the lesson.
Lesson::~Lesson()
{
    delete m_session;
    m_host.sample(m_source.form).setWatcher(nullptr);
    m_trace->takeIn();
}

// What the sample's handlers did, as each ends, for the trace to take in.
void Lesson::handlerRan(HandlerRun run)
{
    m_trace->add(std::move(run));
}

void Lesson::noteLearnerRun(HandlerRun run, const ProgramState &state)
{
    m_learnerStates.enqueue(state);
    m_trace->add(std::move(run), TraceModel::Origin::EditedCode);
}

void Lesson::chooseControl(int index, bool reveal)
{
    if (index < 0 || index >= m_source.reading.rows.size())
        return;
    if (index == m_chosen) {
        emit controlChosen(index, reveal);
        return;
    }
    m_revealChosen = reveal;
    m_selection->setCurrentIndex(m_controls->index(index), QItemSelectionModel::ClearAndSelect);
    m_revealChosen = true;
}

void Lesson::controlSelected(int index)
{
    m_chosen = index;
    m_places->setPlaces(m_source.reading.placesOf(m_source.reading.rows[index].control));
    if (!m_choosingAgain)
        emit controlChosen(index, m_revealChosen);
}

// Only the row's own lines change, and into as many lines, so that every
// place the reading found stays on its line.
void Lesson::setEditedRow(const TableRow &row, const std::optional<DecodedRow> &edited)
{
    if (m_editing) {
        writeRow(row.control, edited);
        return;
    }
    const std::optional<DecodedRow> read = decodeRow(row);
    if (!read)
        return;
    const RowSource source = editedRowSource(m_source.cpp, row, *read, edited.value_or(*read));
    if (source.changed.isEmpty())
        m_edited.remove(row.control);
    else
        m_edited.insert(row.control, {row.lines, source.text, source.changed});
    emit rowEdited(row, source.text);
    // A change tried in the lesson may be what an exercise asks for.
    m_exercises->recheck();
}

// The .cpp with the rows as the learner changed them, every other line as
// the file has it.
QString Lesson::editedCpp() const
{
    if (m_editing)
        return m_editedText;
    QStringList lines = m_source.cpp.split(u'\n');
    QList<EditedRow> edited = m_edited.values();
    // From the bottom up, so that the lines above keep their numbers.
    std::sort(edited.begin(), edited.end(),
              [](const EditedRow &a, const EditedRow &b) { return a.lines.first > b.lines.first; });
    for (const EditedRow &row : edited)
        replaceLines(lines, row.lines, row.text);
    return lines.join(u'\n');
}

// Each row keeps its lines, so a row's first line starts where it does in
// the edited text whatever the other rows say.
QList<TextSpan> Lesson::editedFields() const
{
    if (m_edited.isEmpty())
        return {};
    const QString cpp = editedCpp();
    QList<int> lineStarts = {0};
    for (int i = 0; i < cpp.size(); ++i)
        if (cpp[i] == u'\n')
            lineStarts << i + 1;
    QList<TextSpan> fields;
    for (const TableRow &row : m_source.reading.rows) {
        const auto edited = m_edited.constFind(row.control);
        if (edited == m_edited.cend() || row.lines.first > lineStarts.size())
            continue;
        const int start = lineStarts[row.lines.first - 1];
        for (const TextSpan &field : edited->changed)
            fields.append({start + field.start, start + field.end});
    }
    return fields;
}

void Lesson::takeTyping()
{
    emit typingWanted();
    if (m_readTimer->isActive())
        readEditedText();
}

// The first text starts the editing, from the .cpp as the lesson showed it,
// the rows' changes in it; it is read at once, for the panels to follow from
// the start.
void Lesson::setEditedText(const QString &text)
{
    if (m_editing && text == m_editedText)
        return;
    m_editedText = text;
    if (m_editing) {
        m_readTimer->start();
        return;
    }
    m_editing = true;
    m_edited.clear();
    emit editingChanged(true);
    readEditedText();
}

void Lesson::readEditedText()
{
    m_readTimer->stop();
    if (!m_editing)
        return;
    WindowReading reading = readWindow(m_editedText, m_source.header);
    m_editedTextReads = tableReads(reading);
    if (!m_editedTextReads) {
        emit editedTextUnread();
        return;
    }
    setReading(std::move(reading));
}

void Lesson::restoreOriginal()
{
    if (!m_editing)
        return;
    m_readTimer->stop();
    m_editing = false;
    m_editedText.clear();
    m_editedTextReads = true;
    emit editingChanged(false);
    setReading(m_fileReading);
}

// The chosen control stays chosen where the text still has it, without
// telling of a choice: nothing the learner chose changed.
void Lesson::setReading(WindowReading reading)
{
    const QString chosen = m_chosen >= 0 ? m_source.reading.rows[m_chosen].control : QString();
    m_source.reading = std::move(reading);
    m_controls->setRows(m_source.reading.rows);
    m_chosen = -1;
    const int index = qMax(0, m_controls->rowOf(chosen));
    if (index < m_source.reading.rows.size()) {
        m_choosingAgain = true;
        m_selection->setCurrentIndex(m_controls->index(index), QItemSelectionModel::ClearAndSelect);
        m_choosingAgain = false;
    } else {
        m_places->setPlaces({});
    }
    emit textEdited();
    m_exercises->recheck();
}

// A row changed in the row panel while the learner edits the text is written
// into it, at the row's lines as the text reads; the row put back is the
// file's.
void Lesson::writeRow(const QString &control, const std::optional<DecodedRow> &edited)
{
    if (m_readTimer->isActive())
        readEditedText();
    if (!m_editedTextReads)
        return;
    const auto rowOf = [&control](const WindowReading &reading) -> const TableRow * {
        for (const TableRow &row : reading.rows)
            if (row.control == control)
                return &row;
        return nullptr;
    };
    const TableRow *current = rowOf(m_source.reading);
    const TableRow *original = rowOf(m_fileReading);
    const std::optional<DecodedRow> read = current ? decodeRow(*current) : std::nullopt;
    const std::optional<DecodedRow> wanted = edited     ? edited
                                             : original ? decodeRow(*original)
                                                        : std::nullopt;
    if (!read || !wanted)
        return;
    const RowSource source = editedRowSource(m_editedText, *current, *read, *wanted);
    QStringList lines = m_editedText.split(u'\n');
    replaceLines(lines, current->lines, source.text);
    m_editedText = lines.join(u'\n');
    const TableRow row = *current;
    emit rowEdited(row, source.text);
    m_readTimer->start();
    m_exercises->recheck();
}

void Lesson::noteHandlerChosen(const QString &function)
{
    m_exercises->noteHandlerChosen(function);
}

void Lesson::say(const QString &text)
{
    if (m_sayingWithTrace)
        m_sayWithTrace << text;
    else
        emit said(text);
}

void Lesson::showHandler(const QString &control, const QString &signal)
{
    const QList<SourcePlace> places = handlerPlaces(m_source.reading, control, signal);
    if (places.isEmpty())
        return;
    chooseControl(m_controls->rowOf(control), false);
    emit handlerShown(places);
    noteHandlerChosen(places.first().function);
}

void Lesson::showPlace(SourceFile file, int line, const QString &handler)
{
    if (!handler.isEmpty())
        noteHandlerChosen(handler);
    emit placeShown(file, line);
}
