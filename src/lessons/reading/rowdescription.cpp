#include "rowdescription.h"

#include "layoutrules.h"

using namespace LayoutTable;

namespace {

// "2280 ทวิป ÷ 15 = 152 พิกเซล", or ≈ where the pixels are rounded.
QString twipsAndPixels(int twips)
{
    return QStringLiteral("%1 ทวิป ÷ %2 %3 %4 พิกเซล")
        .arg(twips)
        .arg(TwipsPerPixel)
        .arg(QChar(twips % TwipsPerPixel == 0 ? u'=' : u'≈'))
        .arg(pixels(twips));
}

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
    default:
        return {};
    }
}

// A direct colour's bytes read from the right, a system colour by what it is.
QString colourText(Colour colour)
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

QString fontText(const Font &font)
{
    QStringList parts;
    if (font.points > 0)
        parts << QStringLiteral("%1 พอยต์ (%2 พิกเซลที่ 96 dpi)")
                     .arg(QString::number(font.points))
                     .arg(pixelSize(font.points));
    else
        parts << QStringLiteral("ขนาดตามฟอนต์ของหน้าต่าง");
    if (font.style & Bold)
        parts << QStringLiteral("ตัวหนา");
    if (font.style & Italic)
        parts << QStringLiteral("ตัวเอียง");
    return parts.join(QStringLiteral(", "));
}

QString optionsText(unsigned options)
{
    static const struct
    {
        Option option;
        const char *name;
        const char *words;
    } meanings[] = {
        {CentredText, "CentredText", "ข้อความอยู่กึ่งกลาง"},
        {SingleBorder, "SingleBorder", "มีเส้นขอบ"},
        {TransparentBackground, "TransparentBackground", "พื้นหลังโปร่งใส"},
        {MultiLine, "MultiLine", "หลายบรรทัด มีแถบเลื่อนแนวตั้ง"},
        {ReadOnly, "ReadOnly", "อ่านได้อย่างเดียว"},
        {MaskColour, "MaskColour", "สีเทา C0C0C0 ในรูปภาพเป็นสีโปร่งใส"},
        {OpaqueFill, "OpaqueFill", "ระบายสีภายในรูปทรง"},
        {Editable, "Editable", "พิมพ์ข้อความลงในกล่องได้"},
    };
    QStringList said;
    unsigned unknown = options;
    for (const auto &meaning : meanings) {
        if (!(options & meaning.option))
            continue;
        said << QStringLiteral("%1 (%2)").arg(QLatin1String(meaning.name),
                                              QString::fromUtf8(meaning.words));
        unknown &= ~unsigned(meaning.option);
    }
    if (unknown)
        said << QStringLiteral("0x%1 (ตัวเลือกที่โปรแกรมไม่รู้จัก)").arg(hex(unknown, 2));
    return said.join(u'\n');
}

} // namespace

QString thaiKindName(Kind kind)
{
    return QString::fromUtf8(rulesOf(kind).thaiName);
}

QList<RowField> describeRow(const DecodedRow &row)
{
    const DecodedOther &other = row.other;
    QList<RowField> fields = {{QStringLiteral("ชื่อ"), row.name, {}},
                              {QStringLiteral("ชนิด"), thaiKindName(row.kind), {}}};
    const bool shown = row.kind != Kind::Timer;
    const bool hasCaption = rulesOf(row.kind).hasCaption;
    if (hasCaption)
        fields.append({QStringLiteral("ข้อความ"),
                       // As the table writes it: a line break as \n, on the
                       // field's one line.
                       row.caption.isEmpty() ? QStringLiteral("ว่าง") : stringLiteral(row.caption),
                       {}});
    if (shown) {
        fields.append({QStringLiteral("ซ้าย"), twipsAndPixels(row.left), {}});
        fields.append({QStringLiteral("บน"), twipsAndPixels(row.top), {}});
        fields.append({QStringLiteral("กว้าง"), twipsAndPixels(row.width), {}});
        fields.append({QStringLiteral("สูง"), twipsAndPixels(row.height), {}});
    }
    if (row.font.points > 0 || row.font.style != Plain)
        fields.append({QStringLiteral("ฟอนต์"), fontText(row.font), {}});
    if (row.colours.background)
        fields.append({QStringLiteral("สีพื้นหลัง"), colourText(*row.colours.background),
                       drawnColour(*row.colours.background)});
    if (row.colours.text)
        fields.append({QStringLiteral("สีข้อความ"), colourText(*row.colours.text),
                       drawnColour(*row.colours.text)});
    if (other.options)
        fields.append({QStringLiteral("ตัวเลือก"), optionsText(other.options), {}});
    if (other.maxLength > 0)
        fields.append(
            {QStringLiteral("ความยาวสูงสุด"), QStringLiteral("%1 ตัวอักษร").arg(other.maxLength), {}});
    if (row.kind == Kind::Timer)
        fields.append(
            {QStringLiteral("ช่วงเวลา"), QStringLiteral("%1 มิลลิวินาที").arg(other.interval), {}});
    if (!other.items.isEmpty())
        fields.append({QStringLiteral("รายการ"),
                       QStringLiteral("%1 รายการ: %2")
                           .arg(other.items.size())
                           .arg(other.items.join(QStringLiteral(", "))),
                       {}});
    if (!other.picture.isEmpty())
        fields.append({QStringLiteral("รูปภาพ"), other.picture, {}});
    if (!other.parent.isEmpty())
        fields.append({QStringLiteral("อยู่ในกรอบ"),
                       QStringLiteral("%1 (ซ้ายและบนนับจากมุมของกรอบ)").arg(other.parent),
                       {}});
    if (row.kind == Kind::Shape) {
        fields.append({QStringLiteral("รูปทรง"),
                       other.shape == ShapeKind::RoundedRectangle ? QStringLiteral("สี่เหลี่ยมมุมมน")
                                                                  : QStringLiteral("สี่เหลี่ยม"),
                       {}});
        fields.append(
            {QStringLiteral("เส้นขอบ"),
             QStringLiteral("%1 กว้าง %2 พิกเซล")
                 .arg(other.borderStyle == DashDotDotLine ? QStringLiteral("เส้นประสลับสองจุด")
                                                          : QStringLiteral("เส้นทึบ"))
                 .arg(other.borderWidth),
             {}});
    }
    if (!other.accessibleName.isEmpty())
        fields.append(
            {QStringLiteral("ชื่อสำหรับโปรแกรมอ่านหน้าจอ"), stringLiteral(other.accessibleName), {}});
    if (!other.buddy.isEmpty())
        fields.append(
            {QStringLiteral("เป็นป้ายของ"),
             QStringLiteral("%1 (โปรแกรมอ่านหน้าจออ่านข้อความของป้ายเป็นชื่อของ %1)").arg(other.buddy),
             {}});
    if (row.tab != NoTab)
        fields.append({QStringLiteral("ลำดับ Tab"),
                       rulesOf(row.kind).takesFocus ? QString::number(row.tab)
                                                    : QStringLiteral("%1 (%2ไม่รับโฟกัส Tab จึงข้ามไป)")
                                                          .arg(row.tab)
                                                          .arg(thaiKindName(row.kind)),
                       {}});
    return fields;
}
