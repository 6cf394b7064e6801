#include "rowwriting.h"

#include "layoutrules.h"

#include <QLocale>

using namespace LayoutTable;

namespace {

struct Flag
{
    unsigned bit;
    const char *name;
};

// The named bits in the order the layout declares them, and whatever bits
// have no name as one number after them.
QString flags(unsigned value, std::initializer_list<Flag> names, const char *none)
{
    QStringList terms;
    for (const Flag &flag : names)
        if (value & flag.bit) {
            terms << QString::fromLatin1(flag.name);
            value &= ~flag.bit;
        }
    if (value)
        terms << QString::number(value);
    return terms.isEmpty() ? QString::fromLatin1(none) : terms.join(QStringLiteral(" | "));
}

QString number(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString colour(Colour value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
}

// Members of a braced field, each "name = value", of which those at the
// start may go by place: positional as far as none is left out before.
struct Member
{
    const char *name;
    QString value; // empty for a member that keeps its default
};

QString braced(const QList<Member> &members, bool positional)
{
    QStringList written;
    bool designate = !positional;
    for (const Member &member : members) {
        if (member.value.isEmpty()) {
            designate = true;
            continue;
        }
        written << (designate ? u'.' + QString::fromLatin1(member.name) + QStringLiteral(" = ") +
                                    member.value
                              : member.value);
    }
    return u'{' + written.join(QStringLiteral(", ")) + u'}';
}

QString font(const Font &font)
{
    return braced({{"points", font.points != 0 ? number(font.points) : QString()},
                   {"style", font.style != Plain
                                 ? flags(font.style, {{Bold, "Bold"}, {Italic, "Italic"}}, "Plain")
                                 : QString()}},
                  true);
}

QString colours(const Colours &colours)
{
    return braced({{"background", colours.background ? colour(*colours.background) : QString()},
                   {"text", colours.text ? colour(*colours.text) : QString()}},
                  false);
}

QString pointer(const QString &text)
{
    return text.isEmpty() ? QString() : stringLiteral(text);
}

QString items(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    QStringList literals;
    for (const QString &item : items)
        literals << stringLiteral(item);
    return u'{' + literals.join(QStringLiteral(", ")) + u'}';
}

QString other(const DecodedOther &other)
{
    const DecodedOther defaults;
    const QString options = flags(other.options,
                                  {{CentredText, "CentredText"},
                                   {SingleBorder, "SingleBorder"},
                                   {TransparentBackground, "TransparentBackground"},
                                   {MultiLine, "MultiLine"},
                                   {ReadOnly, "ReadOnly"},
                                   {MaskColour, "MaskColour"},
                                   {OpaqueFill, "OpaqueFill"},
                                   {Editable, "Editable"}},
                                  "0");
    const auto changed = [](bool differs, const QString &value) {
        return differs ? value : QString();
    };
    const QString border = other.borderStyle == SolidLine ? QStringLiteral("SolidLine")
                           : other.borderStyle == DashDotDotLine
                               ? QStringLiteral("DashDotDotLine")
                               : QString::number(other.borderStyle);
    return braced({{"options", changed(other.options != 0, options)},
                   {"maxLength", changed(other.maxLength != 0, QString::number(other.maxLength))},
                   {"interval", changed(other.interval != 0, QString::number(other.interval))},
                   {"picture", pointer(other.picture)},
                   {"parent", pointer(other.parent)},
                   {"items", items(other.items)},
                   {"shape", changed(other.shape != defaults.shape,
                                     QStringLiteral("ShapeKind::RoundedRectangle"))},
                   {"borderStyle", changed(other.borderStyle != defaults.borderStyle, border)},
                   {"borderWidth", changed(other.borderWidth != defaults.borderWidth,
                                           QString::number(other.borderWidth))},
                   {"accessibleName", pointer(other.accessibleName)},
                   {"buddy", pointer(other.buddy)}},
                  false);
}

} // namespace

QString writeField(const DecodedRow &row, int field)
{
    switch (field) {
    case 0:
        return stringLiteral(row.name);
    case 1:
        return QStringLiteral("Kind::") + QLatin1String(rulesOf(row.kind).name);
    case 2:
        return stringLiteral(row.caption);
    case 3:
        return QString::number(row.left);
    case 4:
        return QString::number(row.top);
    case 5:
        return QString::number(row.width);
    case 6:
        return QString::number(row.height);
    case 7:
        return font(row.font);
    case 8:
        return colours(row.colours);
    case 9:
        return other(row.other);
    case 10:
        return row.tab == NoTab ? QStringLiteral("NoTab") : QString::number(row.tab);
    }
    return QString();
}

QStringList writeRow(const DecodedRow &row)
{
    QStringList fields;
    for (int field = 0; field < RowFieldCount; ++field)
        fields << writeField(row, field);
    const DecodedRow defaults;
    const QStringList unset = {QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               writeField(defaults, 7),
                               writeField(defaults, 8),
                               writeField(defaults, 9),
                               writeField(defaults, 10)};
    while (fields.size() > 7 && fields.last() == unset[fields.size() - 1])
        fields.removeLast();
    return fields;
}

ControlRowData::ControlRowData(const DecodedRow &row)
    : m_name(row.name.toUtf8()), m_caption(row.caption.toUtf8()),
      m_picture(row.other.picture.toUtf8()), m_parent(row.other.parent.toUtf8()),
      m_accessibleName(row.other.accessibleName.toUtf8()), m_buddy(row.other.buddy.toUtf8())
{
    const auto pointer = [](const QByteArray &text) {
        return text.isEmpty() ? nullptr : text.constData();
    };
    const DecodedOther &other = row.other;
    m_row = ControlRow{m_name.constData(),
                       row.kind,
                       m_caption.constData(),
                       row.left,
                       row.top,
                       row.width,
                       row.height,
                       row.font,
                       row.colours,
                       Other{other.options, other.maxLength, other.interval, pointer(m_picture),
                             pointer(m_parent), other.items, other.shape, other.borderStyle,
                             other.borderWidth, pointer(m_accessibleName), pointer(m_buddy)},
                       row.tab};
}
