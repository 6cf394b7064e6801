#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class Lesson;
class QWidget;

// Where the lesson window lays a panel out.
enum class PanelPlace
{
    BesideExplanation,
    UnderControls,
    UnderSource,
    BesideSource,
};

// A panel of the lesson beyond its first view (the explanation, the source
// and the controls): off view until the learner asks for it by its button
// or key, and not built until then.
struct PanelEntry
{
    QString name;  // for the program, as LessonMemory keeps it
    QString title; // on its button
    QKeySequence key;
    PanelPlace place;
    QWidget *(*make)(Lesson &lesson, QWidget *parent);
    // Whether the lesson has anything for it to show; always when null.
    bool (*shows)(const Lesson &lesson) = nullptr;
};

// Every such panel, in the order of their buttons.
const QList<PanelEntry> &lessonPanels();
