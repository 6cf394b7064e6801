#pragma once

#include "lessonsource.h"
#include "twinsource.h"

class QString;
class QWidget;

// Asks the learner for the folder of the form's project, in Qt's own folder
// dialog with its files' dates and sizes in Thai; empty when cancelled.
QString chooseProjectFolder(QWidget *lesson, const QString &form);

// Asks the learner for a folder and writes the sample's project there: its
// .cpp as given, with the changes tried in the lesson, and the rest as
// projectFiles() makes them. A folder that holds files is written into only
// when the learner agrees; every failure is said in a box, and once written
// the learner may open the folder.
void saveProjectFromLesson(QWidget *lesson, const LessonSource &source, const QString &cpp);

// The same for the project of the sample's twin, written in Qt alone.
void saveTwinProjectFromLesson(QWidget *lesson, const TwinSource &twin);
