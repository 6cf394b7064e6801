#include "lessonfixture.h"

#include "lessonloader.h"
#include "lessons.h"
#include "lessonwindow.h"

#include <QCoreApplication>
#include <QTest>

LessonFixture::LessonFixture() = default;

LessonFixture::~LessonFixture()
{
    close();
}

Form *LessonFixture::openSample(const QString &form)
{
    m_sample = openForm(form);
    return m_sample;
}

LessonWindow *LessonFixture::openLesson(const QString &form)
{
    openLessonOf(form);
    return shownLesson(form);
}

LessonWindow *LessonFixture::shownLesson(const QString &form)
{
    if (!QTest::qWaitFor([&] { return lessonWindow(form) != nullptr; }))
        return nullptr;
    m_lesson = lessonWindow(form);
    return QTest::qWaitForWindowExposed(m_lesson) ? lesson() : nullptr;
}

Form *LessonFixture::sample() const
{
    return m_sample;
}

LessonWindow *LessonFixture::lesson() const
{
    return m_lesson;
}

void LessonFixture::close()
{
    if (m_lesson)
        m_lesson->close();
    if (m_sample)
        m_sample->close();
    // Both delete themselves once closed, when control is back in the event
    // loop; the lesson writes what its sample's last runs did as it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forgetLessonMemory();
}

void LessonSuite::cleanup()
{
    fixture.close();
    ProgramSuite::cleanup();
}
