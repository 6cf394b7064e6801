#include "rowpanel.h"

#include "codefont.h"
#include "rowdescription.h"
#include "rowstatements.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// A colour's swatch as rich text: a few blanks painted in the colour.
QString swatch(const QColor &colour)
{
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span> ")
        .arg(colour.name());
}

// The fields as a table of two columns, names and values.
QString fieldsText(const QList<RowField> &fields)
{
    QString text = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    for (const RowField &field : fields)
        text += QStringLiteral("<tr><td>%1</td><td>%2%3</td></tr>")
                    .arg(field.name.toHtmlEscaped(),
                         field.swatch.isValid() ? swatch(field.swatch) : QString(),
                         field.value.toHtmlEscaped());
    return text + QStringLiteral("</table>");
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
    m_fields = new QLabel(this);
    m_fields->setTextFormat(Qt::RichText);
    m_fields->setWordWrap(true);
    m_fields->setTextInteractionFlags(Qt::TextSelectableByMouse);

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

    layout()->addWidget(m_fields);
    layout()->addWidget(heading);
    layout()->addWidget(m_statements);
}

void RowPanel::showRow(const TableRow &row)
{
    if (!m_fields)
        makeParts();
    const std::optional<DecodedRow> decoded = decodeRow(row);
    if (!decoded) {
        m_fields->setText(QStringLiteral("อ่านแถวของ %1 ไม่ได้").arg(row.control.toHtmlEscaped()));
        m_statements->clear();
        return;
    }
    m_fields->setText(fieldsText(describeRow(*decoded)));
    // The sample windows keep the application's font; the lesson's own is
    // the code face.
    m_statements->setPlainText(qtStatements(*decoded, QApplication::font()).join(u'\n'));
}

void RowPanel::clear()
{
    if (!m_fields)
        return;
    m_fields->clear();
    m_statements->clear();
}
