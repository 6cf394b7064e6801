#pragma once

#include "form.h"

// The start-up window: eleven buttons that open the sample windows and one
// that closes the menu itself.
class Form_menu : public Form
{
public:
    Form_menu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void on_Command12_clicked();
    // Offers the lesson of the form the button opens, if it opens one.
    void offerLesson(QWidget *control, const QPoint &at);
};
