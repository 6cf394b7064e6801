#include "rowpanel.h"

#include "lessonfonts.h"
#include "rowdescription.h"
#include "rowstatements.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A colour's swatch: a square of it in a thin frame.
QIcon swatch(const QColor &colour, int size)
{
    QPixmap square(size, size);
    square.fill(colour);
    QPainter painter(&square);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(square);
}

} // namespace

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
}

void RowPanel::showRow(const TableRow &row)
{
    if (!m_fields)
        makeParts();
    const std::optional<DecodedRow> decoded = decodeRow(row);
    m_fields->clear();
    if (!decoded) {
        m_fields->addTopLevelItem(
            new QTreeWidgetItem({QStringLiteral("อ่านแถวของ %1 ไม่ได้").arg(row.control), QString()}));
        m_statements->clear();
        return;
    }
    const int swatchSize = m_fields->fontMetrics().height() - 2;
    // A value of several lines goes on in entries of its own, so that none
    // is cut short at the panel's edge.
    for (const RowField &field : describeRow(*decoded)) {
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
    m_statements->setPlainText(qtStatements(*decoded, QApplication::font()).join(u'\n'));
}

void RowPanel::clear()
{
    if (!m_fields)
        return;
    m_fields->clear();
    m_statements->clear();
}
