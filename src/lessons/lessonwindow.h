#pragma once

#include "lessonhost.h"
#include "lessonsource.h"

#include <QHash>
#include <QMainWindow>

class BuildBar;
class CodeView;
class CompilerMessageList;
class ControlsPanel;
class ExerciseList;
class ExplanationPanel;
class Lesson;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTextBrowser;
class QToolButton;
class RowPanel;
class SourcePanel;
class TracePane;
struct LessonMemory;
struct PanelEntry;
enum class PanelPlace;

// A sample window's lesson, laid out: its title and explanation, its two
// source files and its controls on view from the start, and the panels of
// the registry (the chosen control's row and places, the trace, the
// exercises) a button or a key away, each built when first shown. What it
// knows and does is the Lesson's; the panels follow it. A main window, so
// that screen readers meet it as a window of its own, by its title.
class LessonWindow : public QMainWindow
{
public:
    // The memory and the host outlive the lesson.
    LessonWindow(LessonSource source, LessonMemory &memory, const LessonHost &host);
    ~LessonWindow() override;

    // The size a lesson opens at on a screen with room for it.
    static constexpr QSize ReadingSize{1180, 760};

    Lesson *lesson() const { return m_lesson; }
    const LessonSource &source() const;
    QLabel *titleLabel() const { return m_title; }
    QLabel *explanationLabel() const;
    // Where the explanation scrolls when it is longer than its pane.
    QScrollArea *explanationArea() const;
    // The sample's name and the title on its frame.
    QLabel *windowNameLabel() const { return m_windowName; }
    QListView *controlList() const;
    // The two files, แก้โค้ด and คืนโค้ดเดิม, and the find bar.
    SourcePanel *sourcePanel() const { return m_source; }
    CodeView *cppView() const;
    CodeView *headerView();
    QLineEdit *findBox() const;
    QTextBrowser *glossaryView() const;
    QPushButton *pickButton() const;
    // Writes the sample's project where the learner chooses.
    QPushButton *saveButton() const;
    // Under the source: the build and the run of the edited code, and the
    // compiler's messages.
    BuildBar *buildBar() const;
    CompilerMessageList *messageList() const;

    // The panels of the registry by name, shown or not; each is built when
    // first shown or asked for here.
    void showPanel(const QString &name, bool shown = true);
    bool isPanelShown(const QString &name) const;
    bool isPanelBuilt(const QString &name) const { return m_panels.contains(name); }
    QToolButton *panelButton(const QString &name) const { return m_panelButtons.value(name); }
    // The chosen control's row, its fields by name and the Qt statements
    // that build it by hand.
    RowPanel *rowPanel();
    // The chosen control's places in the code.
    QListView *placeList();
    TracePane *tracePane();
    ExerciseList *exerciseList();

    // Chooses the control: marks every place of it, its row, its
    // connections and handlers, its member and the lines that read or write
    // it, and outlines it on its window while that is open; `scroll` brings
    // the row into view.
    void chooseControl(int index, bool scroll = true);
    int chosenControl() const;
    // The sample's .cpp as it would read with the changes tried on its rows.
    QString editedCpp() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *panel(const QString &name);
    QWidget *buildPanel(const PanelEntry &entry);
    // The panel on view at that place, if any.
    QWidget *shownAt(PanelPlace place) const;
    void sizeReading();
    void shareColumns();
    void shareMiddleColumn();
    void orderTabStops();
    // The text the learner is editing, for the lesson opened again.
    void keepEditedText();

    Lesson *m_lesson;
    LessonMemory &m_memory;
    QLabel *m_title;
    QLabel *m_windowName;
    ExplanationPanel *m_explanation;
    ControlsPanel *m_controls;
    SourcePanel *m_source;
    QWidget *m_panelBar;
    QSplitter *m_reading; // the explanation over the lists and the code
    QSplitter *m_top;     // the explanation and the exercises
    QSplitter *m_left;    // the controls over their places
    QSplitter *m_middle;  // the source over the trace
    QSplitter *m_columns; // the controls, the source and the row
    bool m_readingSized = false;
    QHash<QString, QWidget *> m_panels;
    QHash<QString, QToolButton *> m_panelButtons;
};
