#include "captionfit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

using LayoutTable::ControlRow;
using LayoutTable::Kind;

namespace {

// The width the control leaves for its caption's one line of text, or 0
// where it has none to fit: a graphical button's caption sits under its
// picture.
int captionRoom(const QWidget *control, const ControlRow &row)
{
    const QStyle *style = control->style();
    switch (row.kind) {
    case Kind::Label:
        // Only whether it wraps: a label fits its text as it draws it.
        return control->contentsRect().width();
    case Kind::CommandButton: {
        if (row.other.picture)
            return 0;
        QStyleOptionButton option;
        option.initFrom(control);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, control).width();
    }
    case Kind::CheckBox:
        return control->width() - style->pixelMetric(QStyle::PM_IndicatorWidth) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    case Kind::OptionButton:
        return control->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Frame:
    case Kind::Shape:
    case Kind::Timer:
        break;
    }
    return 0;
}

// The caption's width as it is drawn: shaped whole, so that the blanks and
// digits among Thai words take the Thai face's widths and the fractions of
// each advance add up, neither of which a sum of the characters' own rounded
// advances sees. Trailing blanks are left out, as the drawn line leaves them.
// A caption of several lines is as wide as its widest.
qreal captionWidth(const QFontMetricsF &metrics, const QString &text)
{
    qreal widest = 0;
    for (const QString &line : text.split(u'\n')) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        widest = std::max(widest, metrics.horizontalAdvance(line.first(end)));
    }
    return widest;
}

// The pixel size at which the caption fits its room, or 0 where it already
// fits at the font's own size.
int fittingPixelSize(QFont font, const QString &text, int room)
{
    if (captionWidth(QFontMetricsF(font), text) <= room)
        return 0;
    int size = QFontInfo(font).pixelSize();
    do
        font.setPixelSize(--size);
    while (size > SmallestPixelSize && captionWidth(QFontMetricsF(font), text) > room);
    return size;
}

// What a control asks about its caption; the answer depends on nothing else.
struct Question
{
    QFont font;
    QString text;
    Kind kind;
    int room;
    int height;
    bool operator==(const Question &) const = default;
};

// A label's caption wraps only where there is room for a second line. A
// caption a little wider than its control (the Thai faces here run wider
// than the ones the layouts were drawn with) otherwise keeps all its words
// on the one line it can show, smaller, instead of losing the last ones.
CaptionFit decide(const Question &question)
{
    if (question.kind == Kind::Label)
        return {.wraps = question.height >= 2 * QFontMetrics(question.font).lineSpacing()};
    return {.pixelSize = fittingPixelSize(question.font, question.text, question.room)};
}

// Hashing a font hashes its family names; the sizes and the style tell the
// layouts' fonts apart well enough, and equal questions compare whole.
size_t qHash(const Question &question, size_t seed)
{
    const QFont &font = question.font;
    return qHashMulti(seed, question.text, question.room, question.height, font.pixelSize(),
                      font.pointSizeF(), font.weight(), font.italic());
}

} // namespace

CaptionFit fitCaption(const QWidget *control, const ControlRow &row, const QFont &font)
{
    const int room = captionRoom(control, row);
    if (room <= 0)
        return {};
    const QString text = row.kind == Kind::Label
                             ? static_cast<const QLabel *>(control)->text()
                             : static_cast<const QAbstractButton *>(control)->text();
    // Measuring a caption costs more than building its control, and a window
    // opened again asks the same questions. They come from the layout
    // tables' captions, so there are few to keep.
    static QHash<Question, CaptionFit> answers;
    const Question question{font, text, row.kind, room, control->height()};
    auto found = answers.constFind(question);
    if (found == answers.cend())
        found = answers.insert(question, decide(question));
    return *found;
}
