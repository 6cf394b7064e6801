#include "messagebox.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

// QMessageBox grows with its text past the screen and out of reach of its
// button, so a text too tall for the screen scrolls in the label's place.
class ScreenBoundBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    // Laying out a label that long takes seconds: a text taller than the
    // screen even across its whole width goes to the view before that.
    void setVisible(bool visible) override
    {
        const QRect room = screen()->availableGeometry();
        if (visible && !m_scrolls &&
            label()->fontMetrics()
                    .boundingRect(QRect(QPoint(), room.size()), Qt::TextWrapAnywhere, text())
                    .height() > room.height())
            scrollText();
        QMessageBox::setVisible(visible);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!m_scrolls && height() > screen()->availableGeometry().height()) {
            scrollText();
            setText(text()); // QMessageBox sizes itself again around the view
            adjustPosition(parentWidget());
        }
    }

private:
    QLabel *label() const { return findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); }

    void scrollText()
    {
        const QRect room = screen()->availableGeometry();
        auto *view = new QPlainTextEdit(text(), this);
        view->setReadOnly(true);
        // QMessageBox makes the box as small as its layout allows.
        view->setMinimumSize(room.width() / 3, room.height() * 2 / 3);
        delete layout()->replaceWidget(label(), view);
        label()->hide();
        view->show();
        m_scrolls = true;
    }

    bool m_scrolls = false;
};

} // namespace

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                    const QString &title)
{
    ScreenBoundBox box(icon, title, text, QMessageBox::Ok, parent);
    // Text typed by the learner is shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
