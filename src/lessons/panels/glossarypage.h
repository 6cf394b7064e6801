#pragma once

#include <QTextBrowser>

// The words the lessons use, with the word Qt's documentation uses for
// each; written the first time the page is shown.
class GlossaryPage : public QTextBrowser
{
    Q_OBJECT

public:
    explicit GlossaryPage(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
};
