#pragma once

#include "windowreading.h"

#include <QWidget>

class CodeView;
class Lesson;
class QLabel;
class QLineEdit;
class QTabWidget;
class GlossaryPage;
class QTextBrowser;

// The sample's two files, coloured and numbered, in tabs beside the words
// the lessons use, with a find bar under them and keys that zoom both
// files. The chosen control's places are marked, the rows changed from the
// lesson read as changed, and the handler that just ran flashes; putting
// the cursor on a row or a handler chooses its control.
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
    // The words the lessons use, on a tab beside the sources; F1 shows it.
    QTextBrowser *glossaryView() const;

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
    GlossaryPage *m_glossaryPage;
    qreal m_sourceSize; // as the keys set both files
    QWidget *m_findBar;
    QLineEdit *m_findBox;
    QLabel *m_findResult;
};
