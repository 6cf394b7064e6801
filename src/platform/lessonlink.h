#pragma once

class FormRegistry;
class QString;

// Links a program built from a lesson's edited code to that lesson, over
// the local socket named by THAI_SAMPLES_LESSON_LINK: the lesson is told of
// every handler run of the form's window and may type into it, click it and
// wait for its timers. The window opens where THAI_SAMPLES_LESSON_PLACE
// ("x,y") says. Without the first variable, or with no lesson listening
// there, it does nothing at all. Call it before the form opens.
void linkToLesson(FormRegistry &forms, const QString &form);
