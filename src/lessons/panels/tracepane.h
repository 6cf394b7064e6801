#pragma once

#include <QWidget>

class Lesson;
class QListView;
class QPushButton;
class TraceModel;

// The lesson's trace on view: a line for each handler run, the newest
// coming on view unless the learner has scrolled back, a button to pause it
// and one to clear it. Choosing a line shows its handler in the source.
class TracePane : public QWidget
{
    Q_OBJECT

public:
    TracePane(Lesson &lesson, QWidget *parent);

    QListView *list() const { return m_list; }
    // Checked, it leaves out what runs until it is unchecked again.
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *clearButton() const { return m_clear; }
    TraceModel *model() const { return m_model; }

private:
    void lineChosen();

    Lesson &m_lesson;
    TraceModel *m_model;
    QListView *m_list;
    QPushButton *m_pause;
    QPushButton *m_clear;
    bool m_following = true; // the newest line on view, as the last showing began
};
