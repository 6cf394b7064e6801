/*
 * Shows the lesson's paragraphs in a scrolling label and finds the steps by the rectangle that
 * label reports for their heading.
 */
#include "explanationpanel.h"

#include "lesson.h"

#include <QScrollBar>

ExplanationPanel::ExplanationPanel(Lesson &lesson, QWidget *parent)
    : ProseArea(new ProseLabel(lesson.source().paragraphs, nullptr), parent)
{
    m_prose = static_cast<ProseLabel *>(widget());
    setAccessibleName(QStringLiteral("คำอธิบาย"));
    setAccessibleDescription(lesson.source().explanation);
}

QRect ExplanationPanel::stepsRect() const
{
    return m_prose->sectionRect(QString::fromUtf16(TryHeading));
}

void ExplanationPanel::showSteps()
{
    const QRect steps = stepsRect();
    // With a viewport 300 high scrolled to 100, a bottom of 399 is still on view and 400 scrolls.
    if (steps.isValid() && steps.bottom() >= viewport()->height() + verticalScrollBar()->value())
        verticalScrollBar()->setValue(steps.top());
}
