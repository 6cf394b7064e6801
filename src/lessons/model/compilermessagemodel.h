#pragma once

#include "compilermessages.h"

#include <QAbstractTableModel>

// The compiler's messages of a build, a row each: its kind and line, the
// Thai explanation with the compiler's suggested change, and the compiler's
// own text beside it. A screen reader hears the row as one sentence.
class CompilerMessageModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        PlaceColumn,
        ExplanationColumn,
        CompilerTextColumn,
        ColumnCount,
    };
    enum Role
    {
        LineRole = Qt::UserRole,
    };

    explicit CompilerMessageModel(QObject *parent = nullptr);

    void setMessages(const QList<CompilerMessage> &messages);
    const QList<CompilerMessage> &messages() const { return m_messages; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The message's explanation with what the compiler suggests changing.
    static QString explanation(const CompilerMessage &message);
    // The whole message in a sentence: kind, line, explanation, the
    // compiler's text.
    static QString sentence(const CompilerMessage &message);

private:
    QList<CompilerMessage> m_messages;
};
