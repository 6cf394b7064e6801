/*
 * Keeps one set of tasks per form, empty when first asked for.
 */
#include "exerciseprogress.h"

#include <QHash>

QSet<QString> &doneExercises(const QString &form)
{
    static QHash<QString, QSet<QString>> done;
    return done[form];
}
