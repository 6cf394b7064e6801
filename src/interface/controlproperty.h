#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>

// A live property of a control by its Qt name (text, checked), a part of
// its font by font.bold, font.italic and font.pointSize, as a string; empty
// when the control has no such property. The text of a multi-line box or a
// combo box is the one it shows, as a handler's run records it. What a
// lesson checks an exercise against, read the same way in the sample and in
// the learner's program.
inline QString controlProperty(const QObject *control, const QString &property)
{
    if (property.startsWith(u"font.")) {
        const QFont font = control->property("font").value<QFont>();
        const QString part = property.mid(5);
        if (part == u"bold")
            return QVariant(font.bold()).toString();
        if (part == u"italic")
            return QVariant(font.italic()).toString();
        if (part == u"pointSize")
            return QVariant(font.pointSizeF()).toString();
        return {};
    }
    QVariant value = control->property(property.toUtf8().constData());
    if (!value.isValid() && property == u"text") {
        value = control->property("plainText");
        if (!value.isValid())
            value = control->property("currentText");
    }
    return value.isValid() ? value.toString() : QString();
}
