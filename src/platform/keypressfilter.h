#pragma once

#include <QObject>
#include <functional>

// Hands its handler every character typed into a text box, whether it
// comes from a key or is committed by an input method (as Thai input methods
// deliver text), before the character enters the box. Tab keeps moving the
// focus and editing keys without a character pass untouched.
class KeyPressFilter : public QObject
{
public:
    // The handler may change the character, a null one discarding it; it
    // returns false when it failed, and the character is then discarded.
    using Handler = std::function<bool(QChar &typed)>;

    KeyPressFilter(QWidget *box, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString filtered(const QString &typed);
    void type(const QString &text);

    QWidget *m_box;
    Handler m_handler;
    bool m_typing = false;
};
