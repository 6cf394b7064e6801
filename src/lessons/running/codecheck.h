#pragma once

#include <QList>
#include <QString>

// What a check of the learner's build found of one code exercise.
struct TaskResult
{
    QString task;
    bool passed = false;
    QString why; // in Thai, for ไม่ผ่าน: which condition, what there was instead
};
