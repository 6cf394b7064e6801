/*
 * Ties a row panel to the lesson both ways: chosen controls and edited text reach the panel, and
 * rows changed there go back.
 */
#include "rowpage.h"

#include "lesson.h"
#include "rowpanel.h"

#include <QVBoxLayout>

RowPage::RowPage(Lesson &lesson, QWidget *parent) : QWidget(parent), m_lesson(lesson)
{
    m_rowPanel = new RowPanel(this);
    // Must come before the first row is shown: the panel makes its parts then, the edit button
    // only if it has a host.
    m_rowPanel->setSample(&m_lesson.host(), m_lesson.source().form, &m_lesson.reading());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rowPanel);

    auto showChosen = [this] {
        if (m_lesson.chosenControl() >= 0)
            m_rowPanel->showRow(m_lesson.reading().rows[m_lesson.chosenControl()]);
    };
    // The signal tells only of later choices, so one already made is shown here.
    showChosen();
    connect(&m_lesson, &Lesson::controlChosen, this, showChosen);
    connect(&m_lesson, &Lesson::textEdited, this, [this] {
        if (m_lesson.chosenControl() >= 0)
            m_rowPanel->showRowAsRead(m_lesson.reading().rows[m_lesson.chosenControl()]);
        else
            m_rowPanel->clear();
    });
    connect(m_rowPanel, &RowPanel::rowEdited, &m_lesson, &Lesson::setEditedRow);
    connect(&m_lesson, &Lesson::typingWanted, m_rowPanel, &RowPanel::takeTyping);
}
