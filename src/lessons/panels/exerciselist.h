#pragma once

#include <QWidget>

class Lesson;
class QListView;
class QPushButton;

// The lesson's exercises, each ticked once the learner has done it, and
// "เริ่มใหม่" that clears the ticks; the tracker decides what is done.
class ExerciseList : public QWidget
{
    Q_OBJECT

public:
    ExerciseList(Lesson &lesson, QWidget *parent);

    QListView *list() const { return m_list; }
    QPushButton *restartButton() const { return m_restart; }

private:
    QListView *m_list;
    QPushButton *m_restart;
};
