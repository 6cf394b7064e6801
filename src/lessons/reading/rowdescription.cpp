/*
 * Puts a table row into Thai words for a learner. describeRow() walks rowFields() and lets each
 * field's describe function decide whether there is something to say; those functions come back to
 * the helpers here for twips, fonts and flags. The helpers only build strings and keep no state.
 */
#include "rowdescription.h"

#include "layoutrules.h"
#include "rowfields.h"

using namespace LayoutTable;

namespace {

// The digits are a least width: 5 with two digits gives 05, but a longer value is not cut. The 0x
// is added by callers, as toUpper() would turn its x into X.
QString hex(unsigned value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QChar(u'0')).toUpper();
}

QString systemColourMeaning(Colour colour)
{
    const std::optional<QPalette::ColorRole> role = systemColourRole(colour);
    if (!role)
        return QStringLiteral("สีของระบบที่โปรแกรมไม่รู้จัก");
    switch (*role) {
    case QPalette::Base:
        return QStringLiteral("สีพื้นของหน้าต่าง");
    case QPalette::Highlight:
        return QStringLiteral("สีแถบของส่วนที่เลือก");
    case QPalette::Light:
        return QStringLiteral("สีขอบสามมิติด้านสว่าง");
    case QPalette::ToolTipBase:
        return QStringLiteral("สีพื้นของทูลทิป");
    // Must grow with systemColourRole(): a role added there without a case here would be described
    // by empty words.
    default:
        return {};
    }
}

} // namespace

QString thaiKindName(Kind kind)
{
    return QString::fromUtf8(rulesOf(kind).thaiName);
}

QList<DescribedField> describeRow(const ControlRow &row)
{
    QList<DescribedField> described;
    // A field without a describe function, such as style or borderWidth, is covered by the words
    // of a neighbouring field.
    for (const RowField &field : rowFields())
        if (field.describe)
            if (const std::optional<DescribedValue> said = field.describe(row))
                described.append({field.thaiName, said->text, said->swatch});
    return described;
}

QString twipsAndPixels(int twips)
{
    // At 15 twips to a pixel, 100 twips leave a remainder of 10, so the sign is ≈.
    return QStringLiteral("%1 ทวิป ÷ %2 %3 %4 พิกเซล")
        .arg(twips)
        .arg(TwipsPerPixel)
        .arg(QChar(twips % TwipsPerPixel == 0 ? u'=' : u'≈'))
        .arg(pixels(twips));
}

QString colourWords(Colour colour)
{
    const QString value = QStringLiteral("0x") + hex(colour, 8);
    if (isSystemColour(colour))
        return QStringLiteral("%1: สีของระบบหมายเลข %2 คือ%3")
            .arg(value, hex(colour & 0xFF, 2), systemColourMeaning(colour));
    return QStringLiteral("%1: ไบต์เรียงเป็น 0x00BBGGRR\nแดง (RR) %2, เขียว (GG) %3, "
                          "น้ำเงิน (BB) %4")
        .arg(value, hex(colour & 0xFF, 2), hex((colour >> 8) & 0xFF, 2),
             hex((colour >> 16) & 0xFF, 2));
}

QString fontWords(const Font &font, const NamedValues &styles)
{
    QStringList parts;
    if (font.points > 0)
        parts << QStringLiteral("%1 พอยต์ (%2 พิกเซลที่ 96 dpi)")
                     .arg(QString::number(font.points))
                     .arg(pixelSize(font.points));
    else
        parts << QStringLiteral("ขนาดตามฟอนต์ของหน้าต่าง");
    // Plain is zero and has no bit to test, so it adds no words.
    for (const NamedValue &style : styles.values)
        if (style.value != 0 && (font.style & style.value))
            parts << style.thaiName;
    return parts.join(QStringLiteral(", "));
}

QString flagWords(unsigned value, const NamedValues &names)
{
    QStringList said;
    // Starts as the whole value and loses each named bit, so what remains has no name and is shown
    // in hexadecimal rather than dropped.
    unsigned unknown = value;
    for (const NamedValue &flag : names.values) {
        if (flag.value == 0 || !(value & flag.value))
            continue;
        said << QStringLiteral("%1 (%2)").arg(QLatin1String(flag.name), flag.thaiName);
        unknown &= ~unsigned(flag.value);
    }
    if (unknown)
        said << QStringLiteral("0x%1 (ตัวเลือกที่โปรแกรมไม่รู้จัก)").arg(hex(unknown, 2));
    return said.join(u'\n');
}
