#pragma once

#include <QWidget>

class ControlPicker;
class Lesson;
class QListView;
class QPushButton;

// The sample's controls, one of which is chosen: from the list, or by a
// click on the sample while "เลือกจากหน้าต่าง" is checked. The chosen one is
// outlined on the sample while that is open. Under the list, the sample
// taken home as a project of the learner's own.
class ControlsPanel : public QWidget
{
    Q_OBJECT

public:
    ControlsPanel(Lesson &lesson, QWidget *parent);

    QListView *list() const { return m_list; }
    QPushButton *pickButton() const { return m_pickButton; }
    QPushButton *saveButton() const { return m_saveButton; }

signals:
    // A control was picked on the sample, and its lesson should come to the
    // front, where its marks are.
    void picked();

private:
    void startOrCancelPick(bool on);
    void pickChosen(const QString &control);

    Lesson &m_lesson;
    ControlPicker *m_picker;
    QPushButton *m_pickButton;
    QListView *m_list;
    QPushButton *m_saveButton;
};
