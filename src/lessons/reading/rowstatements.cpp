#include "rowstatements.h"

#include "layoutrules.h"
#include "rowfields.h"

#include <QFontMetrics>
#include <QMetaEnum>
#include <QTextDocument>

using namespace LayoutTable;

namespace {

QString roleName(QPalette::ColorRole role)
{
    return QStringLiteral("QPalette::") +
           QLatin1String(QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role));
}

QString hexByte(unsigned byte)
{
    return QStringLiteral("0x%1")
        .arg(byte & 0xFF, 2, 16, QChar(u'0'))
        .toUpper()
        .replace(u'X', u'x');
}

// A colour value as an expression: a direct colour by its red, green and
// blue, a system colour from the palette the expression names.
QString colourExpression(Colour colour, const QString &palette)
{
    if (!isSystemColour(colour))
        return QStringLiteral("QColor(%1, %2, %3)")
            .arg(hexByte(colour), hexByte(colour >> 8), hexByte(colour >> 16));
    const std::optional<QPalette::ColorRole> role = systemColourRole(colour);
    return role ? QStringLiteral("%1.color(%2)").arg(palette, roleName(*role))
                : QStringLiteral("QColor()");
}

// The Qt class the row's control is made of, and for a shape the small
// QWidget subclass that draws it.
QString className(const ControlRow &row)
{
    if (row.kind == Kind::Shape)
        return QStringLiteral("Shape");
    return QLatin1String(qtClassOf(row.kind, row.other.options, row.other.picture));
}

// Whether the class takes its caption as the first argument of its
// constructor.
bool captionInConstructor(const ControlRow &row)
{
    switch (row.kind) {
    case Kind::CommandButton:
        return !row.other.picture;
    case Kind::Label:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::Frame:
        return true;
    case Kind::TextBox:
        return !(row.other.options & MultiLine);
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Shape:
    case Kind::Timer:
        return false;
    }
    return false;
}

QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

class Statements
{
public:
    Statements(const ControlRow &row, const QFont &windowFont)
        : m_row(row), m_windowFont(windowFont), m_name(QString::fromUtf8(row.name)),
          m_caption(QString::fromUtf8(row.caption)),
          m_picture(QString::fromUtf8(row.other.picture)),
          m_parent(QString::fromUtf8(row.other.parent))
    {}

    QStringList build();

private:
    void add(const QString &statement) { m_lines.append(statement); }
    // name->call;
    void call(const QString &call) { add(m_name + QStringLiteral("->") + call + u';'); }
    void create();
    QString shapeFill() const;
    void picture();
    void kindOwn();
    QString itemList() const;
    void font();
    void colours();

    const ControlRow &m_row;
    const QFont &m_windowFont;
    // The row's strings; an empty one for none.
    const QString m_name;
    const QString m_caption;
    const QString m_picture;
    const QString m_parent;
    QStringList m_lines;
};

QStringList Statements::build()
{
    if (m_row.kind == Kind::CommandButton && !m_picture.isEmpty())
        picture();
    create();
    call(QStringLiteral("setObjectName(%1)").arg(stringLiteral(m_name)));
    if (m_row.kind == Kind::Timer) {
        // Qt's default timer may come late by a twentieth of its interval.
        call(QStringLiteral("setTimerType(Qt::PreciseTimer)"));
        call(QStringLiteral("setInterval(%1)").arg(m_row.other.interval));
        call(QStringLiteral("start()"));
        return m_lines;
    }
    call(QStringLiteral("setGeometry(%1, %2, %3, %4)")
             .arg(pixels(m_row.left))
             .arg(pixels(m_row.top))
             .arg(pixels(m_row.width))
             .arg(pixels(m_row.height)));
    kindOwn();
    if (hasOwnFont(m_row))
        font();
    colours();
    for (const RowField &field : rowFields())
        if (field.statement)
            if (const QString statement = field.statement(m_row); !statement.isEmpty())
                call(statement);
    return m_lines;
}

void Statements::create()
{
    const QString parent = m_parent.isEmpty() ? QStringLiteral("this") : m_parent;
    QString arguments = parent;
    if (captionInConstructor(m_row) && !m_caption.isEmpty())
        arguments = stringLiteral(m_caption) + QStringLiteral(", ") + parent;
    else if (m_row.kind == Kind::Shape)
        arguments =
            QStringLiteral("%1, %2, %3, %4, %5")
                .arg(parent, shapeFill(),
                     m_row.other.borderStyle == DashDotDotLine
                         ? QStringLiteral("Qt::DashDotDotLine")
                         : QStringLiteral("Qt::SolidLine"))
                .arg(m_row.other.borderWidth)
                .arg(m_row.other.shape == ShapeKind::RoundedRectangle ? QStringLiteral("true")
                                                                      : QStringLiteral("false"));
    add(QStringLiteral("auto *%1 = new %2(%3);").arg(m_name, className(m_row), arguments));
}

// Filled inside its outline, in the window's palette where the row gives a
// system colour or none.
QString Statements::shapeFill() const
{
    if (!(m_row.other.options & OpaqueFill))
        return QStringLiteral("QColor()");
    const QString palette = QStringLiteral("palette()");
    return m_row.colours.background ? colourExpression(*m_row.colours.background, palette)
                                    : QStringLiteral("palette().color(QPalette::Base)");
}

// The picture is made first, so that the button can take its size; its
// grey, where the row asks for it, is drawn transparent.
void Statements::picture()
{
    const QString pixmap = m_name + QStringLiteral("Picture");
    add(QStringLiteral("QPixmap %1(%2);").arg(pixmap, stringLiteral(m_picture)));
    if (m_row.other.options & MaskColour)
        add(QStringLiteral("%1.setMask(%1.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));")
                .arg(pixmap));
}

void Statements::kindOwn()
{
    const Other &other = m_row.other;
    switch (m_row.kind) {
    case Kind::CommandButton:
        if (!other.picture) {
            // Enter clicks no button of these windows.
            call(QStringLiteral("setAutoDefault(false)"));
            break;
        }
        if (!m_caption.isEmpty())
            call(QStringLiteral("setText(%1)").arg(stringLiteral(m_caption)));
        call(QStringLiteral("setIcon(QIcon(%1Picture))").arg(m_name));
        call(QStringLiteral("setIconSize(%1Picture.size())").arg(m_name));
        call(m_caption.isEmpty()
                 ? QStringLiteral("setToolButtonStyle(Qt::ToolButtonIconOnly)")
                 : QStringLiteral("setToolButtonStyle(Qt::ToolButtonTextUnderIcon)"));
        // A tool button takes no focus from Tab by default.
        call(QStringLiteral("setFocusPolicy(Qt::StrongFocus)"));
        break;
    case Kind::Label:
        if (Qt::mightBeRichText(m_caption))
            call(QStringLiteral("setTextFormat(Qt::PlainText)"));
        call(other.options & CentredText
                 ? QStringLiteral("setAlignment(Qt::AlignHCenter | Qt::AlignTop)")
                 : QStringLiteral("setAlignment(Qt::AlignLeft | Qt::AlignTop)"));
        if (other.options & SingleBorder)
            call(QStringLiteral("setFrameStyle(QFrame::Panel | QFrame::Sunken)"));
        if (pixels(m_row.height) >=
            2 * QFontMetrics(fontOf(m_windowFont, m_row.font)).lineSpacing())
            call(QStringLiteral("setWordWrap(true)"));
        break;
    case Kind::TextBox:
        if (other.options & MultiLine) {
            call(QStringLiteral("setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn)"));
            call(QStringLiteral("setTabChangesFocus(true)"));
            if (!m_caption.isEmpty())
                call(QStringLiteral("setPlainText(%1)").arg(stringLiteral(m_caption)));
            if (other.options & ReadOnly) {
                call(QStringLiteral("setReadOnly(true)"));
                call(QStringLiteral("setTextInteractionFlags(Qt::TextSelectableByMouse | "
                                    "Qt::TextSelectableByKeyboard)"));
            }
            break;
        }
        if (other.options & ReadOnly)
            call(QStringLiteral("setReadOnly(true)"));
        if (other.maxLength > 0)
            call(QStringLiteral("setMaxLength(%1)").arg(other.maxLength));
        if (other.options & CentredText)
            call(QStringLiteral("setAlignment(Qt::AlignCenter)"));
        break;
    case Kind::ComboBox:
        if (other.options & Editable) {
            call(QStringLiteral("setEditable(true)"));
            // A typed text stays out of the list.
            call(QStringLiteral("setInsertPolicy(QComboBox::NoInsert)"));
        }
        if (!other.items.isEmpty()) {
            add(m_name + QStringLiteral("->addItems({") + itemList() + QStringLiteral("});"));
            // No entry is chosen at first, as in the table.
            call(QStringLiteral("setCurrentIndex(-1)"));
        }
        if ((other.options & Editable) && !m_caption.isEmpty())
            call(QStringLiteral("setEditText(%1)").arg(stringLiteral(m_caption)));
        break;
    case Kind::ListBox:
        if (!other.items.isEmpty())
            add(m_name + QStringLiteral("->addItems({") + itemList() + QStringLiteral("});"));
        break;
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::Frame:
    case Kind::Shape:
    case Kind::Timer:
        break;
    }
}

QString Statements::itemList() const
{
    QStringList items;
    for (const QString &item : m_row.other.items)
        items.append(stringLiteral(item));
    return items.join(QStringLiteral(", "));
}

// A control with a size or style of its own, or inside a frame, whose font
// it would take otherwise, starts from the window's font.
void Statements::font()
{
    const Font &font = m_row.font;
    const QString variable = m_name + QStringLiteral("Font");
    add(QStringLiteral("QFont %1 = font();").arg(variable));
    // Points at 96 dots per inch, as the table means them on any screen.
    if (font.points > 0)
        add(QStringLiteral("%1.setPixelSize(%2);").arg(variable).arg(pixelSize(font.points)));
    // A style left unset would be the frame's, not the window's.
    const bool inFrame = !m_parent.isEmpty();
    if (inFrame || (font.style & Bold))
        add(QStringLiteral("%1.setBold(%2);").arg(variable, trueOrFalse(font.style & Bold)));
    if (inFrame || (font.style & Italic))
        add(QStringLiteral("%1.setItalic(%2);").arg(variable, trueOrFalse(font.style & Italic)));
    call(QStringLiteral("setFont(%1)").arg(variable));
}

// The background and text colours are set in the control's palette, under
// the roles its class draws with. A label fills its background, in the
// button face unless the row gives a colour, unless it is see-through.
void Statements::colours()
{
    // A shape's fill is its own; it has no text.
    if (m_row.kind == Kind::Shape)
        return;
    const Colours &colours = m_row.colours;
    const QPalette::ColorRole background = rulesOf(m_row.kind).background;
    const QPalette::ColorRole text = rulesOf(m_row.kind).text;
    const bool seeThrough =
        m_row.kind == Kind::Label && (m_row.other.options & TransparentBackground);
    const std::optional<Colour> fill = seeThrough ? std::nullopt : colours.background;
    const bool buttonFace = m_row.kind == Kind::Label && !seeThrough && !fill;
    if (!fill && !colours.text && !buttonFace)
        return;
    const QString palette = m_name + QStringLiteral("Palette");
    add(QStringLiteral("QPalette %1 = %2->palette();").arg(palette, m_name));
    const auto set = [&](QPalette::ColorRole role, const QString &colour) {
        add(QStringLiteral("%1.setColor(%2, %3);").arg(palette, roleName(role), colour));
    };
    if (buttonFace)
        set(background, QStringLiteral("%1.color(QPalette::Button)").arg(palette));
    else if (fill)
        set(background, colourExpression(*fill, palette));
    if (colours.text)
        set(text, colourExpression(*colours.text, palette));
    call(QStringLiteral("setPalette(%1)").arg(palette));
    if (buttonFace || fill)
        call(QStringLiteral("setAutoFillBackground(true)"));
}

} // namespace

QStringList qtStatements(const ControlRow &row, const QFont &windowFont)
{
    return Statements(row, windowFont).build();
}
