#pragma once

#include <QListView>

// A list that, while it has no entries, says in its place what will fill
// it, and marks its focus: with no entry to draw the focus on, an empty
// list looks the same whether it has the focus or not.
class HintingList : public QListView
{
public:
    HintingList(const QString &emptyHint, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int rowCount() const;

    QString m_emptyHint;
};
