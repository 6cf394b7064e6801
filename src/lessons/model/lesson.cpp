#include "lesson.h"

#include "controlsmodel.h"
#include "exercisetracker.h"
#include "lessonhost.h"
#include "placesmodel.h"
#include "rowsource.h"
#include "traceline.h"

#include <QItemSelectionModel>

Lesson::Lesson(LessonSource source, QSet<QString> &doneExercises, const LessonHost &host,
               QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_host(host)
{
    m_controls = new ControlsModel(m_source.reading.rows, this);
    m_selection = new QItemSelectionModel(m_controls, this);
    m_places = new PlacesModel(m_source.headerName, this);
    m_exercises =
        new ExerciseTracker(m_source.form, m_source.exercises, doneExercises, m_host, this);
    m_trace = new TraceModel(m_source.reading, this);

    connect(m_selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    controlSelected(current.row());
            });
    connect(m_trace, &TraceModel::runTaken, this,
            [this](const HandlerRun &run, TraceModel::Shown shown) {
                const bool lineShown = shown != TraceModel::Shown::Not;
                m_sayingWithTrace = lineShown;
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

// A task done by a run just before the lesson closed is kept done.
Lesson::~Lesson()
{
    m_host.sample(m_source.form).setWatcher(nullptr);
    m_trace->takeIn();
}

// What the sample's handlers did, as each ends, for the trace to take in.
void Lesson::handlerRan(HandlerRun run)
{
    m_trace->add(std::move(run));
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
    emit controlChosen(index, m_revealChosen);
}

// Only the row's own lines change, and into as many lines, so that every
// place the reading found stays on its line.
void Lesson::setEditedRow(const TableRow &row, const std::optional<DecodedRow> &edited)
{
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
    QStringList lines = m_source.cpp.split(u'\n');
    QList<EditedRow> edited = m_edited.values();
    // From the bottom up, so that the lines above keep their numbers.
    std::sort(edited.begin(), edited.end(),
              [](const EditedRow &a, const EditedRow &b) { return a.lines.first > b.lines.first; });
    for (const EditedRow &row : edited)
        if (row.lines.first >= 1 && row.lines.last <= lines.size()) {
            lines.remove(row.lines.first - 1, row.lines.last - row.lines.first + 1);
            lines.insert(row.lines.first - 1, row.text);
        }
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
