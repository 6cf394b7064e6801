#pragma once

#include "windowreading.h"

#include <QAbstractListModel>

// The controls of a window's layout table, one entry each in table order,
// named by name and kind, and by the caption the learner sees on the
// sample where it has one.
class ControlsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        ControlRole = Qt::UserRole, // the control's name
    };

    ControlsModel(QList<TableRow> rows, QObject *parent);

    // The rows of the table as the source now reads, all entries anew.
    void setRows(QList<TableRow> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The row of the control of that name, or -1.
    int rowOf(const QString &control) const;

private:
    QList<TableRow> m_rows;
    QStringList m_entries;
};
