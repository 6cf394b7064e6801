#pragma once

#include <QWidget>

class LearnerSession;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

// Under the source, while there is something to show: the build's
// progress and step with "ยกเลิก" while it builds, "หยุดโปรแกรม" while the
// learner's program runs, and a line of what happened, selectable so that
// a command it gives can be copied. Its button "สร้างและเรียกใช้" (F5 or
// Ctrl+B anywhere in the lesson) goes where the lesson puts it, in a row
// that takes no line from the code.
class BuildBar : public QWidget
{
    Q_OBJECT

public:
    BuildBar(LearnerSession &session, QWidget *parent);

    QToolButton *buildButton() const { return m_build; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *stopButton() const { return m_stop; }
    QProgressBar *progress() const { return m_progress; }
    QLabel *stepLabel() const { return m_step; }
    QLabel *outcomeLabel() const { return m_outcome; }

private:
    void showState();
    void showProgress(int percent, const QString &step);
    void showOutcome(const QString &text, bool failed);
    void showIfNeeded();

    LearnerSession &m_session;
    QToolButton *m_build;
    QProgressBar *m_progress;
    QLabel *m_step;
    QPushButton *m_cancel;
    QPushButton *m_stop;
    QLabel *m_outcome;
};
