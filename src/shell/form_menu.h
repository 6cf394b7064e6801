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

// The title of the sample the menu's button for that form opens, as the
// button gives it without its number ("โปรแกรมคำนวณเกรด"); empty for a form
// the menu has no button for.
QString menuTitleOf(const QString &form);
