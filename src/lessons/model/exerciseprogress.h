#pragma once

#include <QSet>
#include <QString>

// The tasks of the form's exercises the learner has done, kept while the
// program runs, whether its lesson is open or not; nothing is written down.
QSet<QString> &doneExercises(const QString &form);
