#include "controlstate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(widget))
        return box->toPlainText();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return {};
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

std::vector<ControlState> controlStates(const BuiltControls &controls)
{
    std::vector<ControlState> states(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (auto *widget = qobject_cast<QWidget *>(controls[i].object))
            states[i] = {textOf(widget), widget->font()};
    return states;
}

QList<ControlChange> changedControls(const BuiltControls &controls,
                                     const std::vector<ControlState> &before)
{
    QList<ControlChange> changes;
    for (std::size_t i = 0; i < controls.size() && i < before.size(); ++i) {
        auto *widget = qobject_cast<QWidget *>(controls[i].object);
        if (!widget)
            continue;
        const QString &name = controls[i].name;
        const QString text = textOf(widget);
        if (text != before[i].text)
            changes.append({name, QStringLiteral("text"), text});
        const QFont &font = widget->font();
        const QFont &was = before[i].font;
        if (font.bold() != was.bold())
            changes.append({name, QStringLiteral("font.bold"), boolText(font.bold())});
        if (font.italic() != was.italic())
            changes.append({name, QStringLiteral("font.italic"), boolText(font.italic())});
        if (font.pointSizeF() != was.pointSizeF())
            changes.append(
                {name, QStringLiteral("font.pointSize"), QString::number(font.pointSizeF())});
    }
    return changes;
}
