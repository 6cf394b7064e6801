#include "rowpanel.h"

#include "lessonfonts.h"
#include "rowdescription.h"
#include "roweditor.h"
#include "rowstatements.h"
#include "swatch.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

RowPanel::RowPanel(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("แถวในตาราง"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void RowPanel::makeParts()
{
    // A list of two columns: the arrow keys go from field to field, and a
    // screen reader reads each by its name and value.
    m_fields = new QTreeWidget(this);
    m_fields->setColumnCount(2);
    m_fields->setHeaderLabels({QStringLiteral("ช่อง"), QStringLiteral("ค่า")});
    m_fields->setHeaderHidden(true);
    m_fields->setRootIsDecorated(false);
    // A value wider than the panel scrolls into view rather than being cut
    // short.
    m_fields->setTextElideMode(Qt::ElideNone);
    m_fields->header()->setStretchLastSection(false);
    m_fields->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fields->setAccessibleName(QStringLiteral("ช่องของแถว"));

    auto *heading = new QLabel(QStringLiteral("คำสั่ง Qt ที่สร้างตัวควบคุมเดียวกัน"), this);
    // A read-only text box rather than a label: a screen reader reads its
    // text line by line, and Tab reaches it to select and copy.
    m_statements = new QPlainTextEdit(this);
    m_statements->setReadOnly(true);
    m_statements->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_statements->setFocusPolicy(Qt::StrongFocus);
    m_statements->setTabChangesFocus(true);
    m_statements->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_statements->setFont(codeFont());
    m_statements->setAccessibleName(heading->text());
    heading->setBuddy(m_statements);

    auto *parts = static_cast<QVBoxLayout *>(layout());
    parts->addWidget(m_fields, 3);
    parts->addWidget(heading);
    parts->addWidget(m_statements, 2);
    if (!m_host)
        return;
    // One button until the form is asked for: the lesson opens with a row
    // shown, and a form of editors would cost every opening.
    m_editButton = new QPushButton(QStringLiteral("ลองเปลี่ยนค่าในแถว"), this);
    m_editButton->setCheckable(true);
    m_editButton->setAutoDefault(false);
    m_editButton->setAccessibleName(m_editButton->text());
    m_editButton->setAccessibleDescription(
        QStringLiteral("หน้าต่างตัวอย่างเปลี่ยนตามค่าที่ใส่เมื่อหยุดพิมพ์หรือกด Enter ไม่มีการเขียนลงไฟล์"));
    parts->addWidget(m_editButton);
    connect(m_editButton, &QPushButton::toggled, this, [this](bool on) {
        if (on && !m_editor)
            makeEditor();
        if (m_editArea)
            m_editArea->setVisible(on);
    });
}

void RowPanel::setSample(const LessonHost *host, const QString &form, const WindowReading *reading)
{
    m_host = host;
    m_form = form;
    m_reading = reading;
}

void RowPanel::makeEditor()
{
    m_editor = new RowEditor;
    m_editArea = new QScrollArea(this);
    m_editArea->setWidget(m_editor);
    m_editArea->setWidgetResizable(true);
    m_editArea->setFrameShape(QFrame::NoFrame);
    // Tab goes to the editors in it, not to the area.
    m_editArea->setFocusPolicy(Qt::NoFocus);
    static_cast<QVBoxLayout *>(layout())->addWidget(m_editArea, 3);
    // After the button that shows them, before whatever came after it.
    QWidget *previous = m_editButton;
    for (QWidget *editor : m_editor->editors()) {
        setTabOrder(previous, editor);
        previous = editor;
    }
    connect(m_editor, &RowEditor::edited, this, &RowPanel::edit);
    connect(m_editor, &RowEditor::restoreRequested, this, &RowPanel::restore);
    connect(m_editor, &RowEditor::enabledChanged, this,
            [this](bool on) { setWidgetState(true, on); });
    connect(m_editor, &RowEditor::visibleChanged, this,
            [this](bool on) { setWidgetState(false, on); });
    fillEditor();
}

// What the row's place counts from: its frame as it now reads, or the
// window's client area.
QSize RowPanel::roomOf(const DecodedRow &row) const
{
    if (!m_reading)
        return {};
    if (!row.other.parent)
        return {m_reading->windowWidth, m_reading->windowHeight};
    const QString parent = QString::fromUtf8(row.other.parent);
    if (const auto edited = m_edits.constFind(parent); edited != m_edits.cend())
        return {edited->width, edited->height};
    for (const TableRow &other : m_reading->rows)
        if (other.control == parent)
            if (const std::optional<DecodedRow> frame = decodeRow(other))
                return {frame->width, frame->height};
    return {};
}

QWidget *RowPanel::sampleControl(bool open)
{
    if (!m_host)
        return nullptr;
    LessonSample &sample = m_host->sample(m_form);
    QWidget *window = sample.window();
    if (!window && open)
        window = sample.show();
    if (!window)
        return nullptr;
    // A window built again is built from its table: what was changed on the
    // one that ends is forgotten with it.
    if (m_watched != window) {
        m_watched = window;
        // Once it is gone: while it is being destroyed, what asks the host
        // for it would meet half a window.
        connect(
            window, &QObject::destroyed, this, [this] { forgetEdits(); }, Qt::QueuedConnection);
    }
    return sample.control(m_row.control);
}

void RowPanel::fillEditor()
{
    if (!m_editor || !m_read)
        return;
    const DecodedRow shown = m_edits.value(m_row.control, *m_read);
    QWidget *control = sampleControl(false);
    m_editor->setRow(shown, roomOf(shown), shown.other.parent != nullptr,
                     control ? control->isEnabled() : true, control ? !control->isHidden() : true);
}

void RowPanel::edit(const DecodedRow &row)
{
    if (!m_host || !m_read)
        return;
    sampleControl(true);
    if (!m_host->sample(m_form).applyRow(row))
        return;
    if (row == *m_read)
        m_edits.remove(m_row.control);
    else
        m_edits.insert(m_row.control, row);
    describe(row);
    emit rowEdited(m_row, row == *m_read ? std::nullopt : std::optional<DecodedRow>(row));
}

void RowPanel::setWidgetState(bool enabled, bool on)
{
    QWidget *control = sampleControl(true);
    if (!control)
        return;
    if (!m_statesBefore.contains(m_row.control))
        m_statesBefore.insert(m_row.control, {control->isEnabled(), !control->isHidden()});
    if (enabled)
        control->setEnabled(on);
    else
        control->setVisible(on);
}

void RowPanel::restore()
{
    if (!m_read)
        return;
    LessonSample &sample = m_host->sample(m_form);
    if (sample.window()) {
        sample.restoreRow(m_row.control);
        QWidget *control = sample.control(m_row.control);
        if (control && m_statesBefore.contains(m_row.control)) {
            const WidgetState before = m_statesBefore.value(m_row.control);
            control->setEnabled(before.enabled);
            control->setVisible(before.visible);
        }
    }
    m_statesBefore.remove(m_row.control);
    m_edits.remove(m_row.control);
    describe(*m_read);
    fillEditor();
    // Even when nothing was tried here: a source edited elsewhere may hold
    // a try of its own.
    emit rowEdited(m_row, std::nullopt);
}

void RowPanel::forgetEdits()
{
    const QHash<QString, DecodedRow> edits = std::exchange(m_edits, {});
    m_statesBefore.clear();
    if (m_reading)
        for (const TableRow &row : m_reading->rows)
            if (edits.contains(row.control))
                emit rowEdited(row, std::nullopt);
    if (m_read) {
        describe(*m_read);
        fillEditor();
    }
}

void RowPanel::takeTyping()
{
    if (m_editor)
        m_editor->takeTyping();
}

void RowPanel::showRow(const TableRow &row)
{
    // What was typed for the row shown is for its control.
    takeTyping();
    if (!m_fields)
        makeParts();
    m_row = row;
    m_read = decodeRow(row);
    if (m_editButton)
        m_editButton->setEnabled(m_read.has_value());
    if (!m_read) {
        m_fields->clear();
        m_fields->addTopLevelItem(
            new QTreeWidgetItem({QStringLiteral("อ่านแถวของ %1 ไม่ได้").arg(row.control), QString()}));
        m_statements->clear();
        return;
    }
    describe(m_edits.value(row.control, *m_read));
    fillEditor();
}

void RowPanel::showRowAsRead(const TableRow &row)
{
    const std::optional<DecodedRow> read = decodeRow(row);
    const bool shownAlready = m_fields && row.control == m_row.control && read && m_read &&
                              *read == m_edits.value(m_row.control, *m_read);
    m_edits.clear();
    if (!shownAlready) {
        showRow(row);
        return;
    }
    m_row = row;
    m_read = read;
}

void RowPanel::describe(const DecodedRow &decoded)
{
    m_fields->clear();
    const int swatchSize = m_fields->fontMetrics().height() - 2;
    // A value of several lines goes on in entries of its own, so that none
    // is cut short at the panel's edge.
    for (const DescribedField &field : describeRow(decoded)) {
        const QStringList lines = field.value.split(u'\n');
        auto *item = new QTreeWidgetItem({field.name, lines.first()});
        if (field.swatch.isValid())
            item->setIcon(1, swatch(field.swatch, swatchSize));
        m_fields->addTopLevelItem(item);
        for (const QString &line : lines.mid(1))
            m_fields->addTopLevelItem(new QTreeWidgetItem({QString(), line}));
    }
    m_fields->resizeColumnToContents(0);
    m_fields->resizeColumnToContents(1);
    // Where the keys start, and what a screen reader reads when Tab comes.
    m_fields->setCurrentItem(m_fields->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    // The statements build a control of a sample window, which keeps the
    // application's font, not the lesson's.
    m_statements->setPlainText(qtStatements(decoded, QApplication::font()).join(u'\n'));
}

void RowPanel::clear()
{
    if (!m_fields)
        return;
    m_fields->clear();
    m_statements->clear();
}
