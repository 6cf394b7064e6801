/*
 * Tells what a handler changed on a form by comparing the controls' state before and after it.
 * controlStates takes the snapshot first; changedControls later reads the controls again and pairs
 * them with it by index, so both calls need the same list in the same order. laterChanges merges
 * two such lists of changes into one. Values are told as text, whatever their type.
 */
#include "controlstate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

using LayoutTable::Kind;

namespace {

// By the control's kind, which says its class: a cast for each kind in
// turn would cost more than the rest of the state.
QString textOf(const BuiltControl &control)
{
    switch (control.kind) {
    case Kind::Label:
        return static_cast<const QLabel *>(control.object)->text();
    case Kind::TextBox:
        // A text box may be either of two classes, so its kind does not settle the cast: what is
        // not a QLineEdit is taken, unchecked, for a QPlainTextEdit.
        if (auto *line = qobject_cast<const QLineEdit *>(control.object))
            return line->text();
        return static_cast<const QPlainTextEdit *>(control.object)->toPlainText();
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
        return static_cast<const QAbstractButton *>(control.object)->text();
    case Kind::ComboBox:
        return static_cast<const QComboBox *>(control.object)->currentText();
    case Kind::ListBox:
    case Kind::Frame:
    case Kind::Shape:
    case Kind::Timer:
        break;
    }
    return {};
}

// The tables' fonts are set in pixels at 96 dots per inch, where a point
// is 96/72 pixels; a font set in points has no pixel size.
qreal points(const QFont &font)
{
    // For example, 16 pixels give 16 * 72 / 96 = 12 points.
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96 : font.pointSizeF();
}

ControlState stateOf(const BuiltControl &control)
{
    const QFont &font = static_cast<const QWidget *>(control.object)->font();
    return {textOf(control), font.bold(), font.italic(), points(font)};
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The properties a change is told by, in the order they are told.
const QString Properties[] = {QStringLiteral("text"), QStringLiteral("font.bold"),
                              QStringLiteral("font.italic"), QStringLiteral("font.pointSize")};

} // namespace

std::vector<ControlState> controlStates(const BuiltControls &controls)
{
    std::vector<ControlState> states;
    states.reserve(controls.size());
    // A timer still gets an entry, an empty one, so that a state and its control share one index;
    // stateOf would cast it to a widget.
    for (const BuiltControl &control : controls)
        if (control.kind == Kind::Timer)
            states.emplace_back();
        else
            states.push_back(stateOf(control));
    return states;
}

QList<ControlChange> changedControls(const BuiltControls &controls,
                                     const std::vector<ControlState> &before)
{
    QList<ControlChange> changes;
    // Stops at the shorter list, so a control without an earlier state is not compared.
    for (std::size_t i = 0; i < controls.size() && i < before.size(); ++i) {
        if (controls[i].kind == Kind::Timer)
            continue;
        const QString &name = controls[i].name;
        const ControlState now = stateOf(controls[i]);
        const ControlState &was = before[i];
        if (now.text != was.text)
            changes.append({name, Properties[0], now.text});
        if (now.bold != was.bold)
            changes.append({name, Properties[1], boolText(now.bold)});
        if (now.italic != was.italic)
            changes.append({name, Properties[2], boolText(now.italic)});
        // An exact comparison is enough, as an untouched font gives the same points by the same
        // arithmetic both times.
        if (now.points != was.points)
            changes.append({name, Properties[3], QString::number(now.points)});
    }
    return changes;
}

QList<ControlChange> laterChanges(const BuiltControls &controls,
                                  const QList<ControlChange> &earlier,
                                  const QList<ControlChange> &later)
{
    QList<ControlChange> changes;
    for (const BuiltControl &control : controls) {
        for (const QString &property : Properties) {
            // The later stretch is searched first and a hit ends the search: with the text "5"
            // earlier and "7" later, only "7" is kept. A property found in neither adds nothing.
            for (const QList<ControlChange> *stretch : {&later, &earlier}) {
                const auto found = std::find_if(
                    stretch->cbegin(), stretch->cend(), [&](const ControlChange &change) {
                        return change.control == control.name && change.property == property;
                    });
                if (found != stretch->cend()) {
                    changes.append(*found);
                    break;
                }
            }
        }
    }
    return changes;
}
