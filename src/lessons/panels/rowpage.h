#pragma once

#include <QWidget>

class Lesson;
class RowPanel;

// The chosen control's row on view: its fields decoded, the Qt statements
// that build it, and its editing, which changes the lesson's .cpp too.
class RowPage : public QWidget
{
    Q_OBJECT

public:
    RowPage(Lesson &lesson, QWidget *parent);

    RowPanel *rowPanel() const { return m_rowPanel; }

private:
    Lesson &m_lesson;
    RowPanel *m_rowPanel;
};
