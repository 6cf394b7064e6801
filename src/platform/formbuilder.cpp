#include "formbuilder.h"

#include "captionfit.h"
#include "failure.h"
#include "fittinglabel.h"
#include "layoutrules.h"
#include "picturebutton.h"
#include "shapewidget.h"
#include "undolimit.h"

#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <deque>

using namespace LayoutTable;

namespace {

// The colour that graphical buttons draw transparent when asked to.
const QColor DefaultMaskColour(0xC0, 0xC0, 0xC0);

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QColor colourFor(Colour colour)
{
    const QColor drawn = drawnColour(colour);
    if (!drawn.isValid())
        throw Failure(Failure::Cause::Toolkit,
                      QStringLiteral("ไม่รู้จักสีของระบบ %1").arg(colour, 8, 16, QChar(u'0')));
    return drawn;
}

QPixmap picture(const char *path)
{
    QPixmap pixmap(text(path));
    if (pixmap.isNull())
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่พบรูปภาพ ") + text(path));
    return pixmap;
}

QPixmap withoutMaskColour(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = DefaultMaskColour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == mask)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

void paintBackground(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

std::optional<QColor> shapeFill(const ControlRow &row)
{
    if (!(row.other.options & OpaqueFill))
        return std::nullopt;
    return row.colours.background ? colourFor(*row.colours.background)
                                  : QApplication::palette().color(QPalette::Base);
}

void applyColours(QWidget *widget, const ControlRow &row)
{
    const bool filled = !(row.other.options & TransparentBackground);
    const Colours &colours = row.colours;
    switch (row.kind) {
    case Kind::Label:
        if (filled) {
            const QColor face = QApplication::palette().color(QPalette::Button);
            paintBackground(widget, QPalette::Window,
                            colours.background ? colourFor(*colours.background) : face);
        }
        break;
    case Kind::Shape:
        // The background colour is the shape's fill, painted inside its
        // outline only; filling the whole widget would square off the
        // corners of a rounded rectangle.
        static_cast<ShapeWidget *>(widget)->setFill(shapeFill(row));
        break;
    case Kind::CommandButton:
    case Kind::TextBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Frame:
    case Kind::Timer:
        if (colours.background)
            paintBackground(widget, rulesOf(row.kind).background, colourFor(*colours.background));
        break;
    }
    if (colours.text) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colourFor(*colours.text));
        palette.setColor(QPalette::Text, colourFor(*colours.text));
        palette.setColor(QPalette::ButtonText, colourFor(*colours.text));
        widget->setPalette(palette);
    }
}

QWidget *commandButton(const ControlRow &row, QWidget *parent)
{
    if (!row.other.picture) {
        auto *button = new QPushButton(parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    QPixmap pixmap = picture(row.other.picture);
    if (row.other.options & MaskColour)
        pixmap = withoutMaskColour(pixmap);
    auto *button = new PictureButton(parent);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.deviceIndependentSize().toSize());
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QWidget *label(const ControlRow &row, QWidget *parent)
{
    auto *label = new FittingLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop |
                        (row.other.options & CentredText ? Qt::AlignHCenter : Qt::AlignLeft));
    if (row.other.options & SingleBorder)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QWidget *textBox(const ControlRow &row, QWidget *parent)
{
    const unsigned options = row.other.options;
    if (options & MultiLine) {
        auto *box = new QPlainTextEdit(parent);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
        if (options & ReadOnly) {
            box->setReadOnly(true);
            box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        return box;
    }
    auto *box = new QLineEdit(parent);
    box->setReadOnly(options & ReadOnly);
    if (!box->isReadOnly())
        limitUndoHistory(box);
    if (options & CentredText)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QWidget *comboBox(const ControlRow &row, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setEditable(row.other.options & Editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    if (box->isEditable()) {
        box->setCompleter(nullptr);
        // Qt makes a typed text that matches an entry current when the
        // editing ends and reports it as activated, as if it were picked.
        // Only picks from the list are clicks; typing only edits the text.
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
        limitUndoHistory(box->lineEdit());
    }
    return box;
}

QWidget *listBox(QWidget *parent)
{
    auto *box = new QListWidget(parent);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    return box;
}

QWidget *shape(const ControlRow &row, QWidget *parent)
{
    return new ShapeWidget(row.other.shape, shapeFill(row), row.other.borderStyle,
                           row.other.borderWidth, parent);
}

QWidget *createWidget(const ControlRow &row, QWidget *parent)
{
    switch (row.kind) {
    case Kind::CommandButton:
        return commandButton(row, parent);
    case Kind::Label:
        return label(row, parent);
    case Kind::TextBox:
        return textBox(row, parent);
    case Kind::CheckBox:
        return new QCheckBox(parent);
    case Kind::OptionButton:
        return new QRadioButton(parent);
    case Kind::ComboBox:
        return comboBox(row, parent);
    case Kind::ListBox:
        return listBox(parent);
    case Kind::Frame:
        return new QGroupBox(parent);
    case Kind::Shape:
        return shape(row, parent);
    case Kind::Timer:
        break;
    }
    return nullptr;
}

// What the control shows of its row: its caption or text, its entries.
void setContent(QWidget *widget, const ControlRow &row)
{
    const QString caption = text(row.caption);
    switch (row.kind) {
    case Kind::CommandButton:
        if (auto *picture = qobject_cast<QToolButton *>(widget)) {
            picture->setText(caption);
            picture->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                          : Qt::ToolButtonTextUnderIcon);
        } else {
            static_cast<QAbstractButton *>(widget)->setText(caption);
        }
        break;
    case Kind::CheckBox:
    case Kind::OptionButton:
        static_cast<QAbstractButton *>(widget)->setText(caption);
        break;
    case Kind::Label:
        static_cast<QLabel *>(widget)->setText(caption);
        break;
    case Kind::TextBox:
        if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
            box->setPlainText(caption);
        } else {
            static_cast<QLineEdit *>(widget)->setText(caption);
        }
        break;
    case Kind::ComboBox: {
        auto *box = static_cast<QComboBox *>(widget);
        box->clear();
        box->addItems(row.other.items);
        box->setCurrentIndex(-1);
        box->setEditText(caption);
        break;
    }
    case Kind::ListBox: {
        auto *box = static_cast<QListWidget *>(widget);
        box->clear();
        box->addItems(row.other.items);
        break;
    }
    case Kind::Frame:
        static_cast<QGroupBox *>(widget)->setTitle(caption);
        break;
    case Kind::Shape:
    case Kind::Timer:
        break;
    }
}

// A shorter limit cuts the box's text to its first characters, as
// QLineEdit does.
void limitLength(QWidget *widget, const ControlRow &row)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget); line && row.kind == Kind::TextBox)
        // The largest length Qt keeps is its default, which means no limit.
        line->setMaxLength(row.other.maxLength > 0 ? row.other.maxLength : 32767);
}

QTimer *timer(const ControlRow &row, QWidget *window)
{
    auto *timer = new QTimer(window);
    timer->setObjectName(text(row.name));
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(row.other.interval);
    timer->start();
    return timer;
}

// A frame comes before the controls inside it in the table.
QWidget *containerFor(const ControlRow &row, const BuiltForm &built, QWidget *window)
{
    if (!row.other.parent)
        return window;
    const BuiltControl *found = findControl(built.controls, text(row.other.parent));
    auto *frame = found ? qobject_cast<QGroupBox *>(found->object) : nullptr;
    if (!frame)
        throw Failure(Failure::Cause::Toolkit,
                      QStringLiteral("ไม่พบกรอบ ") + text(row.other.parent));
    return frame;
}

void placeWindow(QWidget *window, const WindowRow &row)
{
    window->setObjectName(text(row.name));
    window->setWindowTitle(text(row.caption));
    const QSize size(pixels(row.width), pixels(row.height));
    if (row.left == System || row.top == System)
        window->resize(size);
    else
        window->setGeometry(QRect(QPoint(pixels(row.left), pixels(row.top)), size));
    if (row.colours.background)
        paintBackground(window, QPalette::Window, colourFor(*row.colours.background));
}

// Option buttons of one container form one group. Qt's own grouping of
// sibling radio buttons looks for the checked one among every button under
// the parent, a frame's included, in the order of the parent's children;
// a group of their own does not depend on that order.
void joinOptionGroup(QAbstractButton *button, QWidget *container)
{
    auto *group = container->findChild<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly);
    if (!group)
        group = new QButtonGroup(container);
    group->addButton(button);
}

void setBuddy(const BuiltControls &controls, const QString &label, const QString &box)
{
    const BuiltControl *prompt = findControl(controls, label);
    const BuiltControl *prompted = findControl(controls, box);
    if (!prompted || prompt->kind != Kind::Label)
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่พบตัวควบคุมของป้าย ") + label);
    static_cast<QLabel *>(prompt->object)->setBuddy(static_cast<QWidget *>(prompted->object));
}

// The row's place, size, font and colours on its control, newly made or
// built before from another row: then what that row set and this one does
// not is put back first.
void shapeControl(QWidget *widget, const ControlRow &row, QWidget *window, bool builtBefore)
{
    widget->setGeometry(pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height));
    // A control without a font of its own inherits the window's, except
    // inside a frame, whose caption font is not its children's; setting
    // the window's font on every control would cost a font resolution each.
    const bool ownFont = hasOwnFont(row);
    if (builtBefore && !ownFont)
        widget->setFont(QFont());
    QFont font = ownFont ? fontOf(window->font(), row.font) : widget->font();
    const CaptionFit fit = fitCaption(widget, row, font);
    if (row.kind == Kind::Label && (fit.wraps || builtBefore))
        static_cast<QLabel *>(widget)->setWordWrap(fit.wraps);
    if (fit.pixelSize)
        font.setPixelSize(fit.pixelSize);
    if (fit.pixelSize || ownFont)
        widget->setFont(font);
    if (row.other.accessibleName)
        widget->setAccessibleName(text(row.other.accessibleName));
    if (builtBefore) {
        widget->setPalette(QPalette());
        widget->setAutoFillBackground(false);
    }
    applyColours(widget, row);
}

struct FocusableControl
{
    int tab;
    QWidget *widget;
};

void setFocusOrder(std::vector<FocusableControl> focusable, bool focusFirst = true)
{
    std::stable_sort(
        focusable.begin(), focusable.end(),
        [](const FocusableControl &a, const FocusableControl &b) { return a.tab < b.tab; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].widget, focusable[i].widget);
    if (focusFirst && !focusable.empty())
        focusable.front().widget->setFocus();
}

} // namespace

const BuiltControl *findControl(const BuiltControls &controls, const QString &name)
{
    for (const BuiltControl &control : controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

BuiltForm buildForm(QWidget *window, const Layout &layout)
{
    placeWindow(window, layout.window);
    BuiltForm built;
    built.controls.reserve(layout.controls.size());
    if (layout.window.picture)
        built.background = picture(layout.window.picture);

    std::vector<FocusableControl> focusable;
    focusable.reserve(layout.controls.size());
    for (const ControlRow &row : layout.controls) {
        const QString name = text(row.name);
        if (findControl(built.controls, name))
            throw Failure(Failure::Cause::Toolkit, QStringLiteral("ชื่อซ้ำ ") + name);
        if (row.kind == Kind::Timer) {
            built.controls.push_back({name, timer(row, window), row.kind});
            continue;
        }
        QWidget *container = containerFor(row, built, window);
        QWidget *widget = createWidget(row, container);
        if (row.kind == Kind::OptionButton)
            joinOptionGroup(static_cast<QAbstractButton *>(widget), container);
        widget->setObjectName(name);
        limitLength(widget, row);
        setContent(widget, row);
        shapeControl(widget, row, window, false);
        if (!rulesOf(row.kind).takesFocus)
            widget->setFocusPolicy(Qt::NoFocus);
        else if (row.tab != NoTab)
            focusable.push_back({row.tab, widget});
        built.controls.push_back({name, widget, row.kind});
    }
    stackControls(built.controls);

    for (const ControlRow &row : layout.controls)
        if (row.other.buddy)
            setBuddy(built.controls, text(row.name), text(row.other.buddy));
    setFocusOrder(std::move(focusable));
    return built;
}

void applyRow(const BuiltControl &control, const ControlRow &row, QWidget *window, bool content)
{
    if (row.kind == Kind::Timer) {
        // Started again at its new interval, as a running QTimer is.
        static_cast<QTimer *>(control.object)->setInterval(row.other.interval);
        return;
    }
    auto *widget = static_cast<QWidget *>(control.object);
    limitLength(widget, row);
    if (content)
        setContent(widget, row);
    shapeControl(widget, row, window, true);
}

// Qt draws a later child over an earlier one, while the table puts the
// earlier row in front. Each control goes over those of its container
// before it, or behind them all where it overlaps one of them; the others
// may stay in table order, as they hide nothing.
void stackControls(const BuiltControls &controls)
{
    std::vector<QWidget *> containers;
    for (const BuiltControl &control : controls)
        if (control.kind != Kind::Timer) {
            QWidget *container = static_cast<QWidget *>(control.object)->parentWidget();
            if (std::find(containers.cbegin(), containers.cend(), container) == containers.cend())
                containers.push_back(container);
        }
    for (const QWidget *container : containers) {
        std::deque<QWidget *> stacked; // the bottom first
        for (const BuiltControl &control : controls) {
            if (control.kind == Kind::Timer)
                continue;
            auto *widget = static_cast<QWidget *>(control.object);
            if (widget->parentWidget() != container)
                continue;
            const bool hides =
                std::any_of(stacked.cbegin(), stacked.cend(), [widget](const QWidget *earlier) {
                    return earlier->geometry().intersects(widget->geometry());
                });
            if (hides)
                stacked.push_front(widget);
            else
                stacked.push_back(widget);
        }
        std::vector<QWidget *> now;
        for (QObject *child : container->children())
            if (std::find(stacked.cbegin(), stacked.cend(), child) != stacked.cend())
                now.push_back(static_cast<QWidget *>(child));
        if (std::equal(now.cbegin(), now.cend(), stacked.cbegin(), stacked.cend()))
            continue;
        // From the top down, each under the rest: whatever else the container
        // holds, such as a lesson's outline, stays over them all.
        for (auto top = stacked.crbegin(); top != stacked.crend(); ++top)
            (*top)->lower();
    }
}

void orderFocus(const BuiltControls &controls, const std::vector<int> &tabs)
{
    std::vector<FocusableControl> focusable;
    for (std::size_t i = 0; i < controls.size() && i < tabs.size(); ++i)
        if (rulesOf(controls[i].kind).takesFocus && tabs[i] != NoTab)
            focusable.push_back({tabs[i], static_cast<QWidget *>(controls[i].object)});
    setFocusOrder(std::move(focusable), false);
}
