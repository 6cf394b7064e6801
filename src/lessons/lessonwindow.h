#pragma once

#include "lessonhost.h"
#include "lessonsource.h"
#include "rowdecoding.h"
#include "windowreading.h"

#include <QHash>

#include <QMainWindow>

class CodeView;
class ControlPicker;
class ExerciseList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class RowPanel;
class TracePane;

// A sample window's lesson: its title and explanation, its two source files
// coloured and numbered, its controls, each of which points to every place
// of the code that names it, the chosen one's row decoded, and the words
// the lessons use. A main window, so that screen readers meet it as a
// window of its own, by its title.
class LessonWindow : public QMainWindow, private HandlerWatcher
{
public:
    // The host gives the lesson its sample's controls; it outlives the lesson.
    LessonWindow(LessonSource source, const LessonHost &host);
    // The sample's handlers are watched while its lesson is open.
    ~LessonWindow() override;

    // The size a lesson opens at on a screen with room for it.
    static constexpr QSize ReadingSize{1180, 760};

    const LessonSource &source() const { return m_source; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *explanationLabel() const { return m_explanation; }
    // Where the explanation scrolls when it is longer than its pane.
    QScrollArea *explanationArea() const { return m_explanationArea; }
    // The sample's name and the title on its frame.
    QLabel *windowNameLabel() const { return m_windowName; }
    QListWidget *controlList() const { return m_controls; }
    // The chosen control's row, its fields by name and the Qt statements
    // that build it by hand.
    RowPanel *rowPanel() const { return m_rowPanel; }
    // The chosen control's places in the code, each of which scrolls to
    // itself when chosen.
    QListWidget *placeList() const { return m_places; }
    CodeView *cppView() const { return m_cppView; }
    // The header's view is made when it is first shown, a control is
    // chosen, or whoever reads it asks for it.
    CodeView *headerView();
    QLineEdit *findBox() const { return m_findBox; }
    // The words the lessons use, on a tab beside the sources; F1 shows it.
    QTextBrowser *glossaryView() const { return m_glossaryPage; }
    // What the sample's handlers did while the lesson is open, under the
    // source.
    TracePane *tracePane() const { return m_trace; }

    // Marks every place of the control, its row, its connections and
    // handlers, its member and the lines that read or write it, and
    // outlines it on its window while that is open; `scroll` brings the row
    // into view.
    void chooseControl(int index, bool scroll = true);
    int chosenControl() const { return m_chosen; }
    // Writes the sample's project where the learner chooses.
    QPushButton *saveButton() const { return m_saveButton; }
    // The sample's .cpp as it would read with the changes tried on its rows.
    QString editedCpp() const;

    // Picks the control to choose by a click on the sample, while checked.
    QPushButton *pickButton() const { return m_pickButton; }
    // The lesson's exercises, beside the explanation; whoever changes the
    // sample from the lesson asks it to recheck.
    ExerciseList *exerciseList() const { return m_exercises; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handlerRan(HandlerRun run) override;
    // As the trace takes the run in, with its line shown or not (paused).
    void runTakenIn(const HandlerRun &run, bool lineShown);
    // Tells a screen reader, with the trace's next lines while a run is
    // being noted.
    void say(const QString &text);
    void traceShown(const QStringList &newLines, const QString &control, const QString &signal);
    // The handler of a line of the trace, on view and marked with the
    // functions it calls.
    void showHandler(const QString &control, const QString &signal);
    void showFindBar();
    void findNext();
    void zoom(int steps);
    void setSourceSize(qreal points);
    void shareMiddleColumn();
    CodeView *currentView();
    void followCursor();
    // Chooses the control in the list, marks its places and lists them.
    void markControl(int index);
    void markPlaces(CodeView *view, const QList<SourcePlace> &places);
    void listPlaces(const QList<SourcePlace> &places);
    QString placeText(const SourcePlace &place) const;
    void goToPlace();
    void pickChosen(const QString &control);
    // Shows the row's lines as they read with the edited row, its changed
    // fields marked, or as the file has them.
    void showEditedRow(const TableRow &row, const std::optional<DecodedRow> &edited);

    LessonSource m_source;
    const LessonHost &m_host;
    QLabel *m_title;
    QLabel *m_windowName;
    QLabel *m_explanation;
    QScrollArea *m_explanationArea;
    ExerciseList *m_exercises;
    QPushButton *m_pickButton;
    ControlPicker *m_picker;
    QSplitter *m_reading; // the explanation over the lists and the code
    bool m_readingSized = false;
    QSplitter *m_middle; // the source over the trace
    QListWidget *m_controls;
    QListWidget *m_places;
    QTabWidget *m_files;
    CodeView *m_cppView;
    QWidget *m_headerPage;
    CodeView *m_headerView = nullptr;
    QTextBrowser *m_glossaryPage;
    TracePane *m_trace;
    RowPanel *m_rowPanel;
    qreal m_sourceSize; // as the keys set both files
    QWidget *m_findBar;
    QLineEdit *m_findBox;
    QLabel *m_findResult;
    // The changed fields of each edited row, from the start of its first line.
    QHash<QString, QList<TextSpan>> m_editedFields;
    struct EditedRow
    {
        LineRange lines;
        QString text; // the row's lines as they read with the change
    };
    QHash<QString, EditedRow> m_editedRows; // by control
    QPushButton *m_saveButton;
    bool m_sayingWithTrace = false;
    QStringList m_sayWithTrace; // said with the trace's next lines
    int m_chosen = -1;
    bool m_marking = false;
};
