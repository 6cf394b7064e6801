#pragma once

#include <QPlainTextEdit>

// Read-only source with its line numbers in a margin on the left, after the
// pattern of Qt's Code Editor example. Its text stays selectable by the
// keyboard, so that a learner without a mouse, and a screen reader, can move
// through it and copy from it.
class CodeView : public QPlainTextEdit
{
public:
    explicit CodeView(QWidget *parent = nullptr);

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent *event);

    // Lines are numbered from 1, as the margin shows them.
    void scrollToLine(int line);
    int currentLine() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMargin();
    void updateLineNumberArea(const QRect &rect, int dy);

    QWidget *m_lineNumbers;
};
