#pragma once

#include <QWidget>

class Lesson;
class QListView;

// The chosen control's places in the code, each of which brings itself on
// view in the source when chosen.
class PlacesPanel : public QWidget
{
    Q_OBJECT

public:
    PlacesPanel(Lesson &lesson, QWidget *parent);

    QListView *list() const { return m_list; }

private:
    void placeChosen();
    void showFirstAsCurrent();

    Lesson &m_lesson;
    QListView *m_list;
};
