#pragma once

#include "layout.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QString>
#include <QStringView>

#include <optional>

// What the layout table's values mean on a Qt window: what each kind of
// control is called and built of, how a colour and a size in points become
// Qt's, and how a string is written in a table. The builder that makes the
// windows and the lessons that explain them both go by these rules; they
// are all in this header, so that the lessons' library follows them without
// linking anything of the platform.

namespace LayoutTable {

struct KindRules
{
    const char *name;        // as a table writes it after Kind::
    const char *thaiName;    // UTF-8: what the lessons call such a control
    const char *qtClass;     // of its control, where the row's options change nothing
    bool takesFocus = false; // Tab and a click give it the focus
    bool hasCaption = true;  // it shows the row's caption or text
    // The palette roles its class draws its background and its text with.
    QPalette::ColorRole background = QPalette::Window;
    QPalette::ColorRole text = QPalette::WindowText;
};

// Each switch over Kind names every kind and has no default, so that the
// compiler points at each one a new kind has to be added to.
constexpr KindRules rulesOf(Kind kind)
{
    switch (kind) {
    case Kind::CommandButton:
        return {.name = "CommandButton",
                .thaiName = "ปุ่ม",
                .qtClass = "QPushButton",
                .takesFocus = true,
                .background = QPalette::Button,
                .text = QPalette::ButtonText};
    case Kind::Label:
        return {.name = "Label", .thaiName = "ป้าย", .qtClass = "QLabel"};
    case Kind::TextBox:
        return {.name = "TextBox",
                .thaiName = "กล่องข้อความ",
                .qtClass = "QLineEdit",
                .takesFocus = true,
                .background = QPalette::Base,
                .text = QPalette::Text};
    case Kind::CheckBox:
        return {.name = "CheckBox",
                .thaiName = "กล่องกาเครื่องหมาย",
                .qtClass = "QCheckBox",
                .takesFocus = true};
    case Kind::OptionButton:
        return {.name = "OptionButton",
                .thaiName = "ปุ่มตัวเลือก",
                .qtClass = "QRadioButton",
                .takesFocus = true};
    case Kind::ComboBox:
        return {.name = "ComboBox",
                .thaiName = "กล่องคอมโบ",
                .qtClass = "QComboBox",
                .takesFocus = true,
                .background = QPalette::Base,
                .text = QPalette::Text};
    case Kind::ListBox:
        return {.name = "ListBox",
                .thaiName = "กล่องรายการ",
                .qtClass = "QListWidget",
                .takesFocus = true,
                .hasCaption = false,
                .background = QPalette::Base,
                .text = QPalette::Text};
    case Kind::Frame:
        return {.name = "Frame", .thaiName = "กรอบ", .qtClass = "QGroupBox"};
    case Kind::Shape:
        // Drawn by a QWidget of its own, which fills inside its outline.
        return {.name = "Shape", .thaiName = "รูปทรง", .qtClass = "QWidget", .hasCaption = false};
    case Kind::Timer:
        return {.name = "Timer", .thaiName = "ตัวจับเวลา", .qtClass = "QTimer", .hasCaption = false};
    }
    return {};
}

// Kind's values count up from 0, so that every kind is below the first
// value that rulesOf has no name for.
constexpr int KindCount = [] {
    int count = 0;
    while (rulesOf(Kind(count)).name)
        ++count;
    return count;
}();

// The kind a table names so after Kind::, or nullopt.
inline std::optional<Kind> kindNamed(QStringView name)
{
    for (int kind = 0; kind < KindCount; ++kind)
        if (name == QLatin1String(rulesOf(Kind(kind)).name))
            return Kind(kind);
    return std::nullopt;
}

// The Qt class of the control the row builds: a button that shows a
// picture is a QToolButton, a text box of several lines a QPlainTextEdit.
constexpr const char *qtClassOf(Kind kind, unsigned options, bool picture)
{
    if (kind == Kind::CommandButton && picture)
        return "QToolButton";
    if (kind == Kind::TextBox && (options & MultiLine))
        return "QPlainTextEdit";
    return rulesOf(kind).qtClass;
}

// Below 0x80000000 a colour is a direct one, its bytes 0x00BBGGRR;
// 0x800000nn is the system colour nn, which Qt keeps in the palette under a
// role of its own.
constexpr bool isSystemColour(Colour colour)
{
    return colour >= 0x80000000u;
}

// The palette role of a system colour the tables use, or nullopt for a
// direct colour or any other system colour.
constexpr std::optional<QPalette::ColorRole> systemColourRole(Colour colour)
{
    switch (colour) {
    case 0x80000005: // window background
        return QPalette::Base;
    case 0x8000000D: // selection highlight
        return QPalette::Highlight;
    case 0x80000014: // light three-dimensional edge
        return QPalette::Light;
    case 0x80000018: // tool-tip background
        return QPalette::ToolTipBase;
    }
    return std::nullopt;
}

// A direct colour's red, green and blue.
inline QColor directColour(Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The colour drawn for the value: a direct colour's bytes, or the
// application palette's colour of a system colour's role; an invalid colour
// for a system colour the tables do not use, which is a mistake in a table
// rather than a colour to guess at.
inline QColor drawnColour(Colour colour)
{
    if (!isSystemColour(colour))
        return directColour(colour);
    const std::optional<QPalette::ColorRole> role = systemColourRole(colour);
    return role ? QGuiApplication::palette().color(*role) : QColor();
}

// The direct colour a table writes for a colour picked on screen.
inline Colour tableColour(const QColor &colour)
{
    return Colour(colour.red()) | Colour(colour.green()) << 8 | Colour(colour.blue()) << 16;
}

// Sizes in points are taken at 96 dots per inch, the resolution at which
// 15 twips make a pixel, so that text keeps its designed size in the layout.
constexpr int pixelSize(double points)
{
    return qRound(points * 96 / 72);
}

// The window's font at the row's size, where it gives one, and in its style.
inline QFont fontOf(const QFont &windowFont, const Font &font)
{
    QFont result = windowFont;
    if (font.points > 0)
        result.setPixelSize(pixelSize(font.points));
    result.setBold(font.style & Bold);
    result.setItalic(font.style & Italic);
    return result;
}

// Whether the control is given a font of its own rather than taking its
// window's: a size or a style of its own, or a frame around it, whose
// caption's font is not its controls'.
inline bool hasOwnFont(const ControlRow &row)
{
    return row.font.points > 0 || row.font.style != Plain || row.other.parent;
}

// A C++ string literal that holds the text, as a table writes a caption.
inline QString stringLiteral(QStringView text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            literal += u'\\' + QString(c);
        else if (c == u'\n')
            literal += QStringLiteral("\\n");
        else if (c == u'\t')
            literal += QStringLiteral("\\t");
        else
            literal += c;
    }
    return literal + u'"';
}

} // namespace LayoutTable
