#pragma once

#include "testsupport.h"

#include <QPointer>

class LessonWindow;

// A sample window and its lesson, each opened as the program opens it: the
// sample through the current registry of forms, the lesson through the
// program's loader of the lessons' library. close(), or the fixture's end,
// closes and deletes both and forgets what the lessons keep from one
// opening to the next (the exercises done, the panels on view), so that
// none of it reaches the next test.
class LessonFixture
{
public:
    LessonFixture();
    ~LessonFixture();
    LessonFixture(const LessonFixture &) = delete;
    LessonFixture &operator=(const LessonFixture &) = delete;

    // Opens the form's window and waits until it is shown.
    Form *openSample(const QString &form);
    // Opens the form's lesson, as F1 in its sample does, and waits until it
    // is shown; nullptr when it is not.
    LessonWindow *openLesson(const QString &form);
    // Waits for the form's lesson, asked for by a key or a menu, to be
    // shown; nullptr when it is not.
    LessonWindow *shownLesson(const QString &form);

    // What the fixture opened, while it is open.
    Form *sample() const;
    LessonWindow *lesson() const;

    void close();

private:
    QPointer<Form> m_sample;
    QPointer<LessonWindow> m_lesson;
};

// A QtTest suite of lessons: the program's forms built afresh for each test
// function, and after it the fixture's sample and lesson closed with every
// other window.
class LessonSuite : public ProgramSuite
{
    Q_OBJECT

protected:
    LessonFixture fixture;

protected slots:
    void cleanup();
};
