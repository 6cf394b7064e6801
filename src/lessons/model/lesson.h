#pragma once

#include "handlerrun.h"
#include "learnerprogram.h"
#include "lessonsource.h"
#include "rowdecoding.h"
#include "tracemodel.h"
#include "twinsource.h"

#include <QHash>
#include <QObject>
#include <QQueue>
#include <QSet>

#include <optional>

class ControlsModel;
class ExerciseTracker;
class LearnerSession;
class LessonHost;
class PlacesModel;
class QItemSelectionModel;
class QTimer;

// What a lesson knows of its sample and what the learner did in it, with
// no widget: the reading of the window's files, the control chosen among
// the table's and its places, the rows changed from the lesson and the
// .cpp that follows from them, the exercises done and the trace of the
// handlers that ran. The lesson's panels show it and follow its signals.
class Lesson : public QObject, private HandlerWatcher
{
    Q_OBJECT

public:
    // `doneExercises` keeps the tasks done of this form's exercises while
    // the program runs; it and the host outlive the lesson. The sample's
    // handlers are watched while the lesson lives.
    Lesson(LessonSource source, QSet<QString> &doneExercises, const LessonHost &host,
           QObject *parent = nullptr);
    ~Lesson() override;

    // The files as the collection has them; the reading is of the .cpp on
    // view, the edited text's while the learner edits it.
    const LessonSource &source() const { return m_source; }
    const WindowReading &reading() const { return m_source.reading; }
    // The same window written in Qt alone, or one without a form.
    const TwinSource &twin() const { return m_twin; }
    const LessonHost &host() const { return m_host; }

    ControlsModel *controls() const { return m_controls; }
    // Over controls(): its current row is the chosen control.
    QItemSelectionModel *controlSelection() const { return m_selection; }
    // The chosen control's places.
    PlacesModel *places() const { return m_places; }
    ExerciseTracker *exercises() const { return m_exercises; }
    TraceModel *trace() const { return m_trace; }
    // Builds the edited code and runs the learner's program from it.
    LearnerSession *session() const { return m_session; }

    // Chooses the control of the table's row; `reveal` asks whoever shows
    // the source to bring the row on view. Choosing the chosen one again
    // tells of it again.
    void chooseControl(int index, bool reveal = true);
    int chosenControl() const { return m_chosen; }

    // The row as the learner changed it, or as the file has it (nullopt).
    void setEditedRow(const TableRow &row, const std::optional<DecodedRow> &edited);
    // The sample's .cpp as it would read with the changes tried on its rows,
    // or the edited text while the learner edits it.
    QString editedCpp() const;
    // The changed fields of every edited row, as places in editedCpp(); none
    // while the learner edits the text, which holds them.
    QList<TextSpan> editedFields() const;
    // Asks whoever holds a change being typed to apply it now, as before a
    // save; the edited text is read at once.
    void takeTyping();

    // The learner's own text of the .cpp. The reading follows it once the
    // typing pauses (ReadDelay), or at once with readEditedText(); a text
    // that does not read keeps the last reading that did.
    static constexpr int ReadDelay = 300;
    void setEditedText(const QString &text);
    QString editedText() const { return m_editedText; }
    bool isEditing() const { return m_editing; }
    void readEditedText();
    // Whether the reading is of the edited text as it now is.
    bool editedTextReads() const { return m_editedTextReads; }
    // Back to the collection's file and its reading.
    void restoreOriginal();

    // The learner chose the handler of that name in the lesson.
    void noteHandlerChosen(const QString &function);
    // A line of the trace chosen: its control is chosen and its handler
    // shown, as if chosen among the control's places.
    void showHandler(const QString &control, const QString &signal);
    // A place chosen: its line is shown; a handler's counts as chosen.
    void showPlace(SourceFile file, int line, const QString &handler);

    // A handler run of the learner's program, with the values it reported:
    // the trace shows it as the edited code's, the exercises read it.
    void noteLearnerRun(HandlerRun run, const ProgramState &state);
    // Tells a screen reader, once; with the run's line when a run's taking
    // in says it.
    void say(const QString &text);

signals:
    void controlChosen(int index, bool reveal);
    // The learner started editing the .cpp, or went back to the file.
    void editingChanged(bool editing);
    // The reading follows the edited text, or the file again.
    void textEdited();
    // The edited text does not read, and the last reading that did is kept.
    void editedTextUnread();
    // The row's lines of the .cpp now read `text`.
    void rowEdited(const TableRow &row, const QString &text);
    // Each handler run as the trace takes it in; `lineShown` unless paused.
    void runTaken(const HandlerRun &run, bool lineShown);
    // What a screen reader is told, once.
    void said(const QString &text);
    void typingWanted();
    // The handler's places, the definition first, to mark and bring on view.
    void handlerShown(const QList<SourcePlace> &places);
    void placeShown(SourceFile file, int line);

private:
    void handlerRan(HandlerRun run) override;
    void controlSelected(int index);
    void setReading(WindowReading reading);
    void writeRow(const QString &control, const std::optional<DecodedRow> &edited);

    LessonSource m_source;
    TwinSource m_twin;
    const WindowReading m_fileReading; // the collection's file's
    const LessonHost &m_host;
    ControlsModel *m_controls;
    QItemSelectionModel *m_selection;
    PlacesModel *m_places;
    ExerciseTracker *m_exercises;
    TraceModel *m_trace;
    LearnerSession *m_session;
    // What the learner's runs in the trace reported, in their order, until
    // the trace takes each in.
    QQueue<ProgramState> m_learnerStates;
    int m_chosen = -1;
    bool m_revealChosen = true;   // for the choice being made
    bool m_choosingAgain = false; // the chosen control in a new reading
    struct EditedRow
    {
        LineRange lines;
        QString text;            // the row's lines as they read with the change
        QList<TextSpan> changed; // its changed fields, from the start of text
    };
    QHash<QString, EditedRow> m_edited; // by control
    bool m_editing = false;
    QString m_editedText;
    bool m_editedTextReads = true;
    QTimer *m_readTimer;
    // An exercise a run did is said with the run's line, as the trace shows
    // it: two announcements a moment apart would cut each other off.
    bool m_sayingWithTrace = false;
    QStringList m_sayWithTrace;
};
