#pragma once

#include "proselabel.h"

class Lesson;

// The lesson's explanation, the opening comment of its .cpp, wrapped to
// the pane's width and scrolled in it when it is longer; a screen reader
// reads the text by its label, and the pane gives it its name.
class ExplanationPanel : public ProseArea
{
    Q_OBJECT

public:
    ExplanationPanel(Lesson &lesson, QWidget *parent);

    ProseLabel *prose() const { return m_prose; }
    // Where the ลองทำ steps are drawn at the pane's width, in the label.
    QRect stepsRect() const;
    // Scrolls the steps on view when they are not.
    void showSteps();

private:
    ProseLabel *m_prose;
};
