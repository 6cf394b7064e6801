#include "roweditor.h"

#include "layoutrules.h"
#include "rowdescription.h"
#include "swatch.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <utility>

using namespace LayoutTable;

namespace {

// Sizes past this are no control a window shows: 10,000 pixels. A place
// farther than that either way is off any window.
constexpr int LargestSize = 150000;
// The smallest size that is still a pixel once rounded.
constexpr int SmallestSize = TwipsPerPixel - TwipsPerPixel / 2;
constexpr double LargestPoints = 200;
constexpr int LongestText = 32767; // the longest a QLineEdit keeps
constexpr int LargestInt = std::numeric_limits<int>::max();
// Typing is taken once it pauses this long, in milliseconds: applied at each
// key, every key would wait for the sample, the source and the row to be
// redrawn, and a key held up so can be lost to the keyboard's mapping on
// the way.
constexpr int TypingPause = 250;

// What was typed, its digits in any script as ASCII ones.
QString asciiDigits(const QString &typed)
{
    QString ascii = typed.trimmed();
    for (QChar &c : ascii)
        if (c.isDigit() && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
    return ascii;
}

// Wider than any field, so that a number too large for its field is told
// as too large rather than as no number; one past even this counts as its
// largest.
std::optional<qint64> wholeNumber(const QString &typed)
{
    const QString ascii = asciiDigits(typed);
    bool ok = false;
    const qint64 number = QLocale::c().toLongLong(ascii, &ok);
    if (ok)
        return number;
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(ascii).hasMatch())
        return std::nullopt;
    return ascii.startsWith(u'-') ? std::numeric_limits<qint64>::min()
                                  : std::numeric_limits<qint64>::max();
}

std::optional<double> decimal(const QString &typed)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(asciiDigits(typed), &ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// "ค่าซ้ายมากเกินไป ต้องอยู่ระหว่าง -150000 ถึง 150000 ทวิป"
QString placeOutOfRange(const QString &what, qint64 number)
{
    return QStringLiteral("%1%2 ต้องอยู่ระหว่าง %3 ถึง %4 ทวิป")
        .arg(what, number > 0 ? QStringLiteral("มากเกินไป") : QStringLiteral("น้อยเกินไป"))
        .arg(-LargestSize)
        .arg(LargestSize);
}

// Whether no pixel of the control, placed as its window is built, falls
// inside what its place counts from.
bool outside(const DecodedRow &row, QSize room)
{
    const QRect control(pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height));
    return !control.intersects(QRect(0, 0, pixels(room.width()), pixels(room.height())));
}

// Whether the control draws a caption of several lines as lines: a
// one-line box, a combo box's text and a frame's title show it on one.
bool showsLines(const DecodedRow &row)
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

// What is wrong with the caption: a line break where the control cannot
// show one, or another control character, which no control shows.
QString captionProblem(const DecodedRow &row, const QString &caption)
{
    if (caption.contains(u'\n') && !showsLines(row))
        return thaiKindName(row.kind) + QStringLiteral("แสดงข้อความได้บรรทัดเดียว");
    for (const QChar c : caption)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            return QStringLiteral("ข้อความมีอักขระควบคุมที่แสดงไม่ได้");
    return {};
}

bool placed(EditedField field)
{
    return field == EditedField::Left || field == EditedField::Top || field == EditedField::Width ||
           field == EditedField::Height;
}

// Whether the field means anything for the row's kind of control.
bool applies(EditedField field, const DecodedRow &row)
{
    const Kind kind = row.kind;
    const bool shows = kind != Kind::Timer;
    switch (field) {
    case EditedField::Caption:
        return rulesOf(kind).hasCaption;
    case EditedField::Left:
    case EditedField::Top:
    case EditedField::Width:
    case EditedField::Height:
        return shows;
    case EditedField::FontSize:
    case EditedField::Bold:
    case EditedField::Italic:
    case EditedField::TextColour:
        return shows && kind != Kind::Shape;
    case EditedField::BackgroundColour:
        if (kind == Kind::Shape)
            return row.other.options & OpaqueFill;
        if (kind == Kind::Label)
            return !(row.other.options & TransparentBackground);
        return shows;
    case EditedField::MaxLength:
        return kind == Kind::TextBox && !(row.other.options & MultiLine);
    case EditedField::Interval:
        return kind == Kind::Timer;
    case EditedField::Tab:
        return rulesOf(kind).takesFocus;
    case EditedField::Items:
        return kind == Kind::ComboBox || kind == Kind::ListBox;
    }
    return false;
}

} // namespace

FieldEdit editField(DecodedRow row, EditedField field, const QString &typed, QSize room,
                    bool inFrame)
{
    const QString typeNumber = QStringLiteral("ใส่ตัวเลข");
    const auto fail = [](const QString &problem) { return FieldEdit{std::nullopt, problem}; };
    std::optional<qint64> number;
    if (placed(field) || field == EditedField::MaxLength || field == EditedField::Interval ||
        field == EditedField::Tab) {
        number = wholeNumber(typed);
        if (!number)
            return fail(typeNumber);
    }
    switch (field) {
    case EditedField::Caption: {
        // A line break pasted from another system comes as \r\n or \r.
        QString caption = typed;
        caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (const QString problem = captionProblem(row, caption); !problem.isEmpty())
            return fail(problem);
        row.caption = caption;
        break;
    }
    case EditedField::Left:
    case EditedField::Top: {
        const bool left = field == EditedField::Left;
        if (*number < -LargestSize || *number > LargestSize)
            return fail(
                placeOutOfRange(left ? QStringLiteral("ค่าซ้าย") : QStringLiteral("ค่าบน"), *number));
        (left ? row.left : row.top) = int(*number);
        break;
    }
    case EditedField::Width:
    case EditedField::Height: {
        const bool width = field == EditedField::Width;
        const QString what = width ? QStringLiteral("ความกว้าง") : QStringLiteral("ความสูง");
        if (*number <= 0)
            return fail(what + QStringLiteral("ต้องมากกว่า 0"));
        if (*number < SmallestSize)
            return fail(what + QStringLiteral("ต้องไม่น้อยกว่า %1 ทวิป (1 พิกเซล)").arg(SmallestSize));
        if (*number > LargestSize)
            return fail(what + QStringLiteral("ต้องไม่เกิน %1").arg(LargestSize));
        (width ? row.width : row.height) = int(*number);
        break;
    }
    case EditedField::FontSize: {
        if (typed.trimmed().isEmpty()) {
            row.font.points = 0;
            break;
        }
        const std::optional<double> points = decimal(typed);
        if (!points)
            return fail(typeNumber);
        if (*points <= 0)
            return fail(QStringLiteral("ขนาดฟอนต์ต้องมากกว่า 0"));
        if (*points > LargestPoints)
            return fail(QStringLiteral("ขนาดฟอนต์ต้องไม่เกิน %1").arg(LargestPoints));
        row.font.points = *points;
        break;
    }
    case EditedField::Bold:
    case EditedField::Italic: {
        const unsigned style = field == EditedField::Bold ? Bold : Italic;
        row.font.style = typed.isEmpty() ? row.font.style & ~style : row.font.style | style;
        break;
    }
    case EditedField::TextColour:
    case EditedField::BackgroundColour: {
        const QColor colour(typed);
        if (!colour.isValid())
            return fail(QStringLiteral("เลือกสีจากปุ่ม"));
        (field == EditedField::TextColour ? row.colours.text : row.colours.background) =
            tableColour(colour);
        break;
    }
    case EditedField::MaxLength:
        if (*number < 0 || *number > LongestText)
            return fail(QStringLiteral("ความยาวสูงสุดต้องอยู่ระหว่าง 0 ถึง %1").arg(LongestText));
        row.other.maxLength = int(*number);
        break;
    case EditedField::Interval:
        if (*number <= 0)
            return fail(QStringLiteral("ช่วงเวลาต้องมากกว่า 0"));
        if (*number > LargestInt)
            return fail(
                QStringLiteral("ช่วงเวลามากเกินไป ต้องอยู่ระหว่าง 1 ถึง %1 มิลลิวินาที").arg(LargestInt));
        row.other.interval = int(*number);
        break;
    case EditedField::Tab:
        if (*number < 0)
            return fail(QStringLiteral("ลำดับ Tab ต้องไม่ติดลบ"));
        if (*number > LargestInt)
            return fail(QStringLiteral("ลำดับ Tab มากเกินไป ต้องอยู่ระหว่าง 0 ถึง %1").arg(LargestInt));
        row.tab = int(*number);
        break;
    case EditedField::Items: {
        QStringList items = typed.split(u'\n');
        // The line a learner starts with Enter holds no entry yet.
        while (!items.isEmpty() && items.last().isEmpty())
            items.removeLast();
        row.other.items = items;
        break;
    }
    }
    if (placed(field) && !room.isEmpty() && outside(row, room))
        return fail(inFrame ? QStringLiteral("ตัวควบคุมจะอยู่นอกกรอบทั้งหมด")
                            : QStringLiteral("ตัวควบคุมจะอยู่นอกหน้าต่างทั้งหมด"));
    return {row, QString()};
}

RowEditor::RowEditor(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("ลองเปลี่ยนค่าในแถว"));
    m_typing.setSingleShot(true);
    m_typing.setInterval(TypingPause);
    connect(&m_typing, &QTimer::timeout, this, &RowEditor::takeTyping);
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addLine(EditedField::Caption, QStringLiteral("ข้อความ"));
    addLine(EditedField::Left, QStringLiteral("ซ้าย (ทวิป)"));
    addLine(EditedField::Top, QStringLiteral("บน (ทวิป)"));
    addLine(EditedField::Width, QStringLiteral("กว้าง (ทวิป)"));
    addLine(EditedField::Height, QStringLiteral("สูง (ทวิป)"));
    addLine(EditedField::FontSize, QStringLiteral("ขนาดฟอนต์ (พอยต์)"));
    addCheck(EditedField::Bold, QStringLiteral("ตัวหนา"));
    addCheck(EditedField::Italic, QStringLiteral("ตัวเอียง"));
    addColour(EditedField::TextColour, QStringLiteral("สีข้อความ"));
    addColour(EditedField::BackgroundColour, QStringLiteral("สีพื้นหลัง"));
    addLine(EditedField::MaxLength, QStringLiteral("ความยาวสูงสุด (ตัวอักษร)"));
    addLine(EditedField::Interval, QStringLiteral("ช่วงเวลา (มิลลิวินาที)"));
    addLine(EditedField::Tab, QStringLiteral("ลำดับ Tab"));

    auto *items = new QPlainTextEdit(this);
    items->setTabChangesFocus(true);
    items->setAccessibleName(QStringLiteral("รายการ บรรทัดละรายการ"));
    items->setMaximumHeight(items->fontMetrics().lineSpacing() * 6);
    addRow(QStringLiteral("รายการ (บรรทัดละรายการ)"), items, EditedField::Items);
    connect(items, &QPlainTextEdit::textChanged, this, [this, items] {
        if (!m_filling)
            typed(EditedField::Items, items->toPlainText());
    });

    // The control's state on the window, which no row holds: a handler sets
    // it as the sample runs.
    m_enabled = new QCheckBox(QStringLiteral("ใช้งานได้ (ไม่อยู่ในแถว)"), this);
    m_visible = new QCheckBox(QStringLiteral("มองเห็น (ไม่อยู่ในแถว)"), this);
    for (QCheckBox *state : {m_enabled, m_visible}) {
        state->setAccessibleName(state->text());
        form->addRow(state);
    }
    connect(m_enabled, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling && enabledChanged)
            enabledChanged(on);
    });
    connect(m_visible, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling && visibleChanged)
            visibleChanged(on);
    });
    m_restore = new QPushButton(QStringLiteral("คืนค่าเดิม"), this);
    m_restore->setAutoDefault(false);
    m_restore->setAccessibleName(m_restore->text());
    m_restore->setAccessibleDescription(QStringLiteral("ตัวควบคุมกลับเป็นตามแถวในตาราง"));
    form->addRow(m_restore);
    connect(m_restore, &QPushButton::clicked, this, [this] {
        if (restore)
            restore();
    });
}

QWidget *RowEditor::addRow(const QString &name, QWidget *editor,
                           const std::optional<EditedField> &field)
{
    auto *row = new QWidget(this);
    auto *parts = new QVBoxLayout(row);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(0);
    parts->addWidget(editor);
    auto *problem = new QLabel(row);
    QPalette warning = problem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    problem->setPalette(warning);
    // One short line: a wrapping label here ended the lesson's source view
    // badly when both were destroyed, in Qt 6.4.
    problem->hide();
    parts->addWidget(problem);
    auto *label = new QLabel(name, this);
    label->setBuddy(editor);
    static_cast<QFormLayout *>(layout())->addRow(label, row);
    if (field) {
        m_editors.append({*field, editor, problem});
        m_rows.append(row);
    }
    return row;
}

QLineEdit *RowEditor::addLine(EditedField field, const QString &name)
{
    auto *line = new QLineEdit(this);
    line->setAccessibleName(name);
    addRow(name, line, field);
    connect(line, &QLineEdit::textEdited, this,
            [this, field](const QString &text) { typed(field, text); });
    // Enter, or leaving the field, takes what it holds at once.
    connect(line, &QLineEdit::editingFinished, this, &RowEditor::takeTyping);
    return line;
}

QCheckBox *RowEditor::addCheck(EditedField field, const QString &name)
{
    auto *check = new QCheckBox(this);
    check->setAccessibleName(name);
    addRow(name, check, field);
    connect(check, &QCheckBox::toggled, this, [this, field](bool on) {
        if (!m_filling)
            take(field, on ? QStringLiteral("1") : QString());
    });
    return check;
}

QPushButton *RowEditor::addColour(EditedField field, const QString &name)
{
    auto *button = new QPushButton(this);
    button->setAutoDefault(false);
    button->setAccessibleName(name);
    addRow(name, button, field);
    connect(button, &QPushButton::clicked, this, [this, field] { pickColour(field); });
    return button;
}

const RowEditor::Editor *RowEditor::editorOf(EditedField field) const
{
    for (const Editor &editor : m_editors)
        if (editor.field == field)
            return &editor;
    return nullptr;
}

QList<QWidget *> RowEditor::editors() const
{
    QList<QWidget *> widgets;
    for (const Editor &editor : m_editors)
        widgets << editor.widget;
    return widgets << m_enabled << m_visible << m_restore;
}

QLabel *RowEditor::problemOf(QWidget *editor) const
{
    for (const Editor &each : m_editors)
        if (each.widget == editor)
            return each.problem;
    return nullptr;
}

void RowEditor::typed(EditedField field, const QString &text)
{
    if (m_typedField && *m_typedField != field)
        takeTyping();
    m_typedField = field;
    m_typedText = text;
    m_typing.start();
}

void RowEditor::takeTyping()
{
    m_typing.stop();
    if (const std::optional<EditedField> field = std::exchange(m_typedField, std::nullopt))
        take(*field, m_typedText);
}

void RowEditor::take(EditedField field, const QString &typed)
{
    // What was typed into another field came first.
    if (m_typedField && *m_typedField != field)
        takeTyping();
    const Editor *editor = editorOf(field);
    const FieldEdit edit = editField(m_row, field, typed, m_room, m_inFrame);
    editor->problem->setText(edit.problem);
    editor->problem->setVisible(!edit.problem.isEmpty());
    // A screen reader reads the message with the field's name.
    editor->widget->setAccessibleDescription(edit.problem);
    if (!edit.row)
        return;
    m_row = *edit.row;
    if (edited)
        edited(m_row);
}

void RowEditor::pickColour(EditedField field)
{
    const std::optional<Colour> current =
        field == EditedField::TextColour ? m_row.colours.text : m_row.colours.background;
    const QColor initial = current ? drawnColour(*current) : QColor(Qt::white);
    const QColor picked =
        QColorDialog::getColor(initial, this, editorOf(field)->widget->accessibleName(),
                               QColorDialog::DontUseNativeDialog);
    if (!picked.isValid())
        return;
    take(field, picked.name());
    showColour(static_cast<QPushButton *>(editorOf(field)->widget),
               field == EditedField::TextColour ? m_row.colours.text : m_row.colours.background);
}

void RowEditor::showColour(QPushButton *button, const std::optional<Colour> &colour)
{
    const QColor drawn = colour ? drawnColour(*colour) : QColor();
    if (!drawn.isValid()) {
        button->setIcon(QIcon());
        button->setText(QStringLiteral("ตามหน้าต่าง เลือกสี…"));
    } else {
        button->setIcon(swatch(drawn, button->fontMetrics().height() - 2));
        button->setText(QStringLiteral("0x%1 เลือกสี…")
                            .arg(*colour, 8, 16, QChar(u'0'))
                            .toUpper()
                            .replace(QStringLiteral("0X"), QStringLiteral("0x")));
    }
    button->setAccessibleDescription(button->text());
}

void RowEditor::setRow(const DecodedRow &row, QSize room, bool inFrame, bool enabled, bool visible)
{
    // What was typed goes with the fields it was typed into.
    m_typing.stop();
    m_typedField.reset();
    m_row = row;
    m_room = room;
    m_inFrame = inFrame;
    m_filling = true;
    for (const Editor &editor : m_editors) {
        editor.problem->clear();
        editor.problem->hide();
        editor.widget->setAccessibleDescription(QString());
    }
    const auto line = [this](EditedField field, const QString &text) {
        static_cast<QLineEdit *>(editorOf(field)->widget)->setText(text);
    };
    line(EditedField::Caption, row.caption);
    line(EditedField::Left, QString::number(row.left));
    line(EditedField::Top, QString::number(row.top));
    line(EditedField::Width, QString::number(row.width));
    line(EditedField::Height, QString::number(row.height));
    line(EditedField::FontSize,
         row.font.points > 0
             ? QLocale::c().toString(row.font.points, 'g', QLocale::FloatingPointShortest)
             : QString());
    static_cast<QLineEdit *>(editorOf(EditedField::FontSize)->widget)
        ->setPlaceholderText(QStringLiteral("ตามหน้าต่าง"));
    static_cast<QCheckBox *>(editorOf(EditedField::Bold)->widget)
        ->setChecked(row.font.style & Bold);
    static_cast<QCheckBox *>(editorOf(EditedField::Italic)->widget)
        ->setChecked(row.font.style & Italic);
    showColour(static_cast<QPushButton *>(editorOf(EditedField::TextColour)->widget),
               row.colours.text);
    showColour(static_cast<QPushButton *>(editorOf(EditedField::BackgroundColour)->widget),
               row.colours.background);
    line(EditedField::MaxLength, QString::number(row.other.maxLength));
    line(EditedField::Interval, QString::number(row.other.interval));
    line(EditedField::Tab, row.tab == NoTab ? QString() : QString::number(row.tab));
    static_cast<QPlainTextEdit *>(editorOf(EditedField::Items)->widget)
        ->setPlainText(row.other.items.join(u'\n'));
    m_enabled->setChecked(enabled);
    m_visible->setChecked(visible);
    m_filling = false;
    showFields();
}

void RowEditor::showFields()
{
    auto *form = static_cast<QFormLayout *>(layout());
    for (qsizetype i = 0; i < m_editors.size(); ++i)
        form->setRowVisible(m_rows[i], applies(m_editors[i].field, m_row));
    const bool shows = m_row.kind != Kind::Timer;
    form->setRowVisible(m_enabled, shows);
    form->setRowVisible(m_visible, shows);
}
