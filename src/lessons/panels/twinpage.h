#pragma once

#include <QWidget>

class CodeView;
class Lesson;
class QListWidget;
class QPushButton;
class QTabWidget;

// The sample's twin, the same window written in Qt alone, beside the
// sample's own code: its two files coloured as the sample's, the lines of
// the chosen control marked in them as in the sample's, and under them each
// thing the twin's code does beyond plain Qt to behave as the sample, as its
// comments say. The files are read into their views when the page is first
// shown. The twin is saved from here as a project that needs Qt alone.
class TwinPage : public QWidget
{
    Q_OBJECT

public:
    TwinPage(Lesson &lesson, QWidget *parent);

    // Made when the page is first shown, or whoever reads them asks.
    CodeView *cppView();
    CodeView *headerView();
    QListWidget *differenceList() const { return m_differences; }
    QPushButton *saveButton() const { return m_saveButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makeViews();
    void markChosen();
    void differenceActivated(int row);

    Lesson &m_lesson;
    QTabWidget *m_files;
    CodeView *m_cppView = nullptr;
    CodeView *m_headerView = nullptr;
    QListWidget *m_differences;
    QPushButton *m_saveButton;
};
