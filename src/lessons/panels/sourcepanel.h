#pragma once

#include "windowreading.h"

#include <QWidget>

class BuildBar;
class CodeView;
class CompilerMessageList;
class Lesson;
class QLabel;
class QLineEdit;
class QToolButton;
class QTabWidget;
class QVBoxLayout;
class GlossaryPage;
class QTextBrowser;
class TwinPage;

// The sample's two files, coloured and numbered, in tabs beside the words
// the lessons use, with a find bar under them and keys that zoom both
// files. The chosen control's places are marked, the rows changed from the
// lesson read as changed, and the handler that just ran flashes; putting
// the cursor on a row or a handler chooses its control. "แก้โค้ด" makes the
// .cpp editable, and the lesson follows what is typed; "คืนโค้ดเดิม" goes
// back to the file.
class SourcePanel : public QWidget
{
    Q_OBJECT

public:
    SourcePanel(Lesson &lesson, QWidget *parent);

    QTabWidget *files() const { return m_files; }
    CodeView *cppView() const { return m_cppView; }
    // The header's view is made when it is first shown, or whoever reads it
    // asks for it.
    CodeView *headerView();
    QLineEdit *findBox() const { return m_findBox; }
    QToolButton *editButton() const { return m_editButton; }
    QToolButton *restoreButton() const { return m_restoreButton; }
    // Says quietly that the edited text does not read, while it does not.
    QLabel *unreadLabel() const { return m_unreadLabel; }
    // The key of แก้โค้ด, which the lesson names among its keys.
    static QKeySequence editKey();
    // Puts the widget under the source and what is already there, over
    // the find bar.
    void addUnderSource(QWidget *widget);
    // The words the lessons use, on a tab beside the sources; F1 shows it.
    QTextBrowser *glossaryView() const;
    // The sample written in Qt alone, on a tab of its own; nullptr for a
    // sample without a twin.
    TwinPage *twinPage() const { return m_twinPage; }
    // Under the files: building the code and running it, and the
    // compiler's messages.
    BuildBar *buildBar() const { return m_buildBar; }
    CompilerMessageList *messageList() const { return m_messageList; }

signals:
    // The learner moved the cursor of the .cpp to the line.
    void cursorMoved(int line);

private:
    void markChosen();
    void markPlaces(CodeView *view, const QList<SourcePlace> &places);
    // Brings the line on view without choosing what it belongs to.
    void showLine(SourceFile file, int line);
    void showHandler(const QList<SourcePlace> &places);
    void showEditedRow(const TableRow &row, const QString &text);
    void followCursor(int line);
    void editButtonClicked();
    void restoreButtonClicked();
    void showEditing(bool editing);
    void cppTextChanged();
    void showFindBar();
    void findNext();
    void zoom(int steps);
    void setSourceSize(qreal points);
    CodeView *currentView();

    Lesson &m_lesson;
    QTabWidget *m_files;
    CodeView *m_cppView;
    QWidget *m_headerPage;
    CodeView *m_headerView = nullptr;
    TwinPage *m_twinPage = nullptr;
    GlossaryPage *m_glossaryPage;
    qreal m_sourceSize; // as the keys set both files
    QVBoxLayout *m_layout;
    QToolButton *m_editButton;
    QToolButton *m_restoreButton;
    QLabel *m_unreadLabel;
    QWidget *m_findBar;
    QLineEdit *m_findBox;
    QLabel *m_findResult;
    BuildBar *m_buildBar;
    CompilerMessageList *m_messageList;
};
