/*
 * Lists controls by an entry text composed once for each row in setRows, which the constructor
 * uses too. Rows and entries are parallel lists filled within one model reset, so one index serves
 * both; changing either alone would break data.
 */
#include "controlsmodel.h"

#include "rowdescription.h"

namespace {

QString controlEntry(const TableRow &row)
{
    QString entry = row.control + QStringLiteral("  ") + thaiKindName(row.kind);
    // Line breaks and runs of blanks become single spaces, so an entry stays on one line and a
    // caption of blanks alone counts as none.
    const QString caption = row.caption.simplified();
    if (!caption.isEmpty())
        entry += QStringLiteral(" \"") + caption + u'"';
    return entry;
}

} // namespace

ControlsModel::ControlsModel(QList<TableRow> rows, QObject *parent) : QAbstractListModel(parent)
{
    setRows(std::move(rows));
}

void ControlsModel::setRows(QList<TableRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_entries.clear();
    for (const TableRow &row : m_rows)
        m_entries << controlEntry(row);
    endResetModel();
}

int ControlsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ControlsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_entries[index.row()];
    case ControlRole:
        return m_rows[index.row()].control;
    default:
        return {};
    }
}

int ControlsModel::rowOf(const QString &control) const
{
    // The first match wins where a name occurs twice.
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].control == control)
            return row;
    return -1;
}
