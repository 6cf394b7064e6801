/*
 * Reads typed numbers and judges a control's caption and place. typedNumber and typedDecimal both
 * go through asciiDigits and give nothing for text that is not a number. captionProblem and
 * placeProblem return a reason in Thai, or an empty string when there is nothing to object to. No
 * state is shared between them.
 */
#include "fieldchecks.h"

#include "rowdescription.h"

#include <QLocale>
#include <QRect>
#include <QRegularExpression>

#include <cmath>

using namespace LayoutTable;

namespace {

// What was typed, its digits in any script as ASCII ones.
QString asciiDigits(const QString &typed)
{
    QString ascii = typed.trimmed();
    // Thai ๑๒ becomes 12. The loop goes by UTF-16 unit, so digits that take two units are left as
    // they are.
    for (QChar &c : ascii)
        if (c.isDigit() && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
    return ascii;
}

// Whether the control draws a caption of several lines as lines: a
// one-line box, a combo box's text and a frame's title show it on one.
bool showsLines(const ControlRow &row)
{
    switch (row.kind) {
    case Kind::CommandButton:
    case Kind::Label:
    case Kind::CheckBox:
    case Kind::OptionButton:
        return true;
    case Kind::TextBox:
        return row.other.options & MultiLine;
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Frame:
    case Kind::Shape:
    case Kind::Timer:
        return false;
    }
    return false;
}

} // namespace

std::optional<qint64> typedNumber(const QString &typed)
{
    const QString ascii = asciiDigits(typed);
    bool ok = false;
    const qint64 number = QLocale::c().toLongLong(ascii, &ok);
    if (ok)
        return number;
    // A whole number too large for 64 bits also fails above. It is told from other text here and
    // becomes the nearest limit, so twenty nines give the maximum, while 12a gives nothing.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(ascii).hasMatch())
        return std::nullopt;
    return ascii.startsWith(u'-') ? std::numeric_limits<qint64>::min()
                                  : std::numeric_limits<qint64>::max();
}

std::optional<double> typedDecimal(const QString &typed)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(asciiDigits(typed), &ok);
    // "inf" and "nan" can be read as doubles, so success alone does not mean a usable number.
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

QString captionProblem(const ControlRow &row, const QString &caption)
{
    if (caption.contains(u'\n') && !showsLines(row))
        return thaiKindName(row.kind) + QStringLiteral("แสดงข้อความได้บรรทัดเดียว");
    // Line feed and tab are control characters too, hence the exceptions; a carriage return is
    // refused.
    for (const QChar c : caption)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            return QStringLiteral("ข้อความมีอักขระควบคุมที่แสดงไม่ได้");
    return {};
}

QString placeProblem(const ControlRow &row, QSize room, bool inFrame)
{
    // A room without width or height gives nothing to judge against, so any place passes.
    if (room.isEmpty())
        return {};
    const QRect control(pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height));
    // One shared pixel is enough: in a room 100 pixels wide, a control whose left is at 99 passes
    // and one at 100 does not.
    if (control.intersects(QRect(0, 0, pixels(room.width()), pixels(room.height()))))
        return {};
    return inFrame ? QStringLiteral("ตัวควบคุมจะอยู่นอกกรอบทั้งหมด")
                   : QStringLiteral("ตัวควบคุมจะอยู่นอกหน้าต่างทั้งหมด");
}
