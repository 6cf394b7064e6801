#include "handwrittencheck.h"

#include "captionfit.h"
#include "layout.h"
#include "onscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The text overloads spell out a value for the message in Comparison::same. They have to stand
// above that template, which finds them by ordinary lookup where it is defined; a new field type
// needs its overload here.
QString text(const QString &value)
{
    return value;
}

// Size first, then place: QRect(10, 20, 80, 25) gives "80x25 at 10,20".
QString text(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

QString text(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString text(const QPoint &point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

// Without this overload a bool would be promoted to int and a word wrap difference would read 1
// and 0.
QString text(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString text(int value)
{
    return QString::number(value);
}

// The first difference found between the program's window and the
// hand-written one, naming the form, the control and the field.
class Comparison
{
public:
    explicit Comparison(const QString &form) : m_form(form) {}

    // Both sides must have the same type, since T is deduced from each. The values themselves are
    // compared; their texts are made just for a mismatch.
    template <typename T>
    void same(const QString &control, const char *field, const T &program, const T &byHand)
    {
        // The three values go into one arg call, so a "%1" inside a caption is not taken for a
        // placeholder, as it could be with chained calls.
        if (program != byHand)
            differ(control, QStringLiteral("the hand-written %1 differs from the program's:\n"
                                           "  program:      %2\n  hand-written: %3")
                                .arg(QLatin1String(field), text(program), text(byHand)));
    }
    // An empty m_first means nothing was found yet. The stored text holds at least its
    // punctuation, so once set it is never empty and later differences are dropped.
    void differ(const QString &control, const QString &what)
    {
        if (m_first.isEmpty())
            m_first = QStringLiteral("%1, %2: %3").arg(m_form, control, what);
    }
    const QString &first() const { return m_first; }

private:
    // A reference, not a copy: the form name must outlive the Comparison.
    const QString &m_form;
    QString m_first;
};

// Controls are paired by object name, so an object without one has no partner to look for. Names
// starting with "qt_" belong to the inner parts Qt itself makes, such as the viewport of a scroll
// area.
bool isControl(const QObject *object)
{
    return !object->objectName().isEmpty() && !object->objectName().startsWith(u"qt_");
}

// The search is recursive, so controls inside group boxes are found too, and it asks for QObject
// because a timer is no widget. The map sorts by name, which makes the order of comparison the
// same in every run. Of two objects with one name, the later one found stays. The window keeps
// ownership.
QMap<QString, QObject *> controlsOf(const QWidget *window)
{
    QMap<QString, QObject *> controls;
    for (QObject *child : window->findChildren<QObject *>())
        if (isControl(child))
            controls.insert(child->objectName(), child);
    return controls;
}

// The Qt class a control is built of, whether the program's own kind of it
// or the plain one; a shape is a plain widget that paints itself.
QString kindOf(const QObject *control)
{
    // A check box is an abstract button too: the more derived classes first.
    if (qobject_cast<const QPushButton *>(control))
        return QStringLiteral("QPushButton");
    if (qobject_cast<const QToolButton *>(control))
        return QStringLiteral("QToolButton");
    if (qobject_cast<const QCheckBox *>(control))
        return QStringLiteral("QCheckBox");
    if (qobject_cast<const QRadioButton *>(control))
        return QStringLiteral("QRadioButton");
    if (qobject_cast<const QLabel *>(control))
        return QStringLiteral("QLabel");
    if (qobject_cast<const QLineEdit *>(control))
        return QStringLiteral("QLineEdit");
    if (qobject_cast<const QPlainTextEdit *>(control))
        return QStringLiteral("QPlainTextEdit");
    if (qobject_cast<const QComboBox *>(control))
        return QStringLiteral("QComboBox");
    if (qobject_cast<const QListWidget *>(control))
        return QStringLiteral("QListWidget");
    if (qobject_cast<const QGroupBox *>(control))
        return QStringLiteral("QGroupBox");
    if (qobject_cast<const QTimer *>(control))
        return QStringLiteral("QTimer");
    // What matches no class above counts as a plain widget, so a new control class needs its own
    // test here to be told apart.
    return QStringLiteral("QWidget");
}

QString captionOf(const QObject *control)
{
    // One test serves push buttons, tool buttons, check boxes and option buttons, which all
    // inherit their text from QAbstractButton.
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(control))
        return box->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    // Lists, timers and shapes have no caption; both sides then give an empty text and compare
    // equal.
    return {};
}

// Joins the entries in their order, so "a" and "b" become "a | b" and a swapped or missing entry
// shows as a difference. A control that is neither a combo box nor a list gives an empty text.
QString itemsOf(const QObject *control)
{
    QStringList items;
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    if (auto *list = qobject_cast<const QListWidget *>(control))
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    return items.join(u" | ");
}

// The face, size and style the font is drawn in, as the font system
// matched it.
QString drawnFont(const QFont &font)
{
    // QFontInfo tells what was matched, not what was requested: at 96 dots per inch, a font set to
    // 9 points and one set to 12 pixels both come out as 12 px.
    const QFontInfo info(font);
    return QStringLiteral("%1, %2 px%3%4")
        .arg(info.family())
        .arg(info.pixelSize())
        .arg(info.bold() ? QStringLiteral(", bold") : QString())
        .arg(info.italic() ? QStringLiteral(", italic") : QString());
}

// The font the program would give the hand-written control: its own, or,
// for the caption of a text button, check box or option button that is too
// wide for it, the smaller one the program draws that caption in.
QFont fittedFont(const QWidget *control)
{
    using LayoutTable::Kind;
    Kind kind;
    if (qobject_cast<const QPushButton *>(control))
        kind = Kind::CommandButton;
    else if (qobject_cast<const QCheckBox *>(control))
        kind = Kind::CheckBox;
    else if (qobject_cast<const QRadioButton *>(control))
        kind = Kind::OptionButton;
    else
        return control->font();
    const QByteArray caption = static_cast<const QAbstractButton *>(control)->text().toUtf8();
    const LayoutTable::ControlRow row{.name = "", .kind = kind, .caption = caption.constData()};
    QFont font = control->font();
    if (const int fitted = fitCaption(control, row, font).pixelSize)
        font.setPixelSize(fitted);
    return font;
}

// The palette role the widget fills its background with, and whether it
// fills it: a top-level window always does.
std::pair<QPalette::ColorRole, bool> backgroundOf(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
        qobject_cast<const QComboBox *>(widget) || qobject_cast<const QListWidget *>(widget))
        return {QPalette::Base, true};
    if (qobject_cast<const QPushButton *>(widget) || qobject_cast<const QToolButton *>(widget))
        return {QPalette::Button, true};
    return {QPalette::Window, widget->autoFillBackground() || widget->isWindow()};
}

// The colours the control is drawn in, by the palette roles its kind draws
// with: the text, and the background seen behind it, its own where it fills
// one, else the first of the widgets under it that fills one. A label filled
// with the colour its window shows anyway looks as one that is not filled.
QString drawnColours(const QWidget *control)
{
    const bool button =
        qobject_cast<const QPushButton *>(control) || qobject_cast<const QToolButton *>(control);
    const bool box = backgroundOf(control).first == QPalette::Base;
    const QPalette::ColorRole text = button ? QPalette::ButtonText
                                     : box  ? QPalette::Text
                                            : QPalette::WindowText;
    QColor seen;
    for (const QWidget *widget = control; widget && !seen.isValid();
         widget = widget->parentWidget())
        if (const auto [role, filled] = backgroundOf(widget); filled)
            seen = widget->palette().color(role);
    return QStringLiteral("%1 on %2").arg(control->palette().color(text).name(), seen.name());
}

// Compares what both objects have in common first, then what their kind adds. When a control
// differs in several fields, the earliest call here names the one reported.
void sameControl(Comparison &comparison, const QString &name, const QObject *program,
                 const QObject *byHand)
{
    comparison.same(name, "kind", kindOf(program), kindOf(byHand));
    comparison.same(name, "caption", captionOf(program), captionOf(byHand));
    comparison.same(name, "items", itemsOf(program), itemsOf(byHand));
    if (auto *timer = qobject_cast<const QTimer *>(program)) {
        comparison.same(name, "interval", timer->interval(),
                        static_cast<const QTimer *>(byHand)->interval());
        // A timer has no parent widget, geometry, font or palette, and the casts to QWidget below
        // would be invalid for it.
        return;
    }
    auto *shown = static_cast<const QWidget *>(program);
    auto *written = static_cast<const QWidget *>(byHand);
    // The parents are different objects in the two windows, so their names are compared. The
    // geometry that follows is relative to the parent and means the same place only if the parents
    // correspond.
    comparison.same(name, "parent", shown->parentWidget()->objectName(),
                    written->parentWidget()->objectName());
    comparison.same(name, "geometry", shown->geometry(), written->geometry());
    // Just the hand-written font goes through fittedFont; the program's control already carries
    // the font it draws with.
    comparison.same(name, "font", drawnFont(shown->font()), drawnFont(fittedFont(written)));
    comparison.same(name, "colours", drawnColours(shown), drawnColours(written));
    if (auto *label = qobject_cast<const QLabel *>(shown))
        comparison.same(name, "word wrap", label->wordWrap(),
                        static_cast<const QLabel *>(written)->wordWrap());
}

} // namespace

QString differenceFromProgram(const QString &form, const QWidget *program, QWidget *byHand)
{
    Comparison comparison(form);
    const QString window = QStringLiteral("the window");
    comparison.same(window, "title", program->windowTitle(), byHand->windowTitle());
    comparison.same(window, "size", program->size(), byHand->size());
    // A window its table places; the window system places the others.
    if (byHand->testAttribute(Qt::WA_Moved)) {
        // Has to come before the place is compared, since it may change the position of byHand;
        // this is why that window is not const.
        keepOnScreen(byHand, program->screen());
        comparison.same(window, "place", program->geometry().topLeft(),
                        byHand->geometry().topLeft());
    }

    const QMap<QString, QObject *> shown = controlsOf(program);
    const QMap<QString, QObject *> written = controlsOf(byHand);
    // Walks the program's controls by name and looks up each partner. The loop after it goes the
    // other way and finds controls that exist in the hand-written window alone.
    for (auto control = shown.cbegin(); control != shown.cend(); ++control) {
        if (!written.contains(control.key()))
            comparison.differ(control.key(),
                              QStringLiteral("the hand-written window has no such control"));
        else
            sameControl(comparison, control.key(), control.value(), written.value(control.key()));
    }
    for (const QString &name : written.keys())
        if (!shown.contains(name))
            comparison.differ(name, QStringLiteral("the program's window has no such control"));
    return comparison.first();
}

void requireSameAsProgram(const QString &form, const QWidget *program, QWidget *byHand)
{
    const QString difference = differenceFromProgram(form, program, byHand);
    // qFatal aborts the process, so no caller continues with windows that differ. The text is
    // passed as an argument to "%s" because captions in it may contain percent signs.
    if (!difference.isEmpty())
        qFatal("bench_forms: %s", qPrintable(difference));
}
