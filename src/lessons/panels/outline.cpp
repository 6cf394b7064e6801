#include "outline.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class Outline : public QWidget
{
public:
    Outline(QWidget *window, const QRect &around) : QWidget(window), m_around(around)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        // Screen readers have nothing to read in a frame drawn for the eyes.
        setAccessibleName(QString());
        setGeometry(window->rect());
        setProperty(OutlineProperty, true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Orange over a white halo shows on light and dark windows alike.
        painter.setPen(QPen(Qt::white, 6));
        painter.drawRect(m_around);
        painter.setPen(QPen(QColor(0xE0, 0x60, 0x00), 3));
        painter.drawRect(m_around);
    }

private:
    QRect m_around;
};

// One frame at a time: a second choice moves it rather than piling up.
QPointer<Outline> shown;

QWidget *outlineFor(QWidget *control)
{
    QWidget *window = control->window();
    // Nor on a sample docked in its lesson while the lesson's page is on
    // view: it would frame a place of the page.
    if (window == control || !control->isVisible())
        return nullptr;
    delete shown;
    const QRect around(control->mapTo(window, QPoint(0, 0)), control->size());
    shown = new Outline(window, around.adjusted(-3, -3, 2, 2));
    shown->show();
    shown->raise();
    return shown;
}

} // namespace

QWidget *outlineControl(QWidget *control)
{
    QWidget *frame = outlineFor(control);
    if (frame)
        QTimer::singleShot(OutlineMilliseconds, frame, &QObject::deleteLater);
    return frame;
}

QWidget *outlineUnderPointer(QWidget *control)
{
    return outlineFor(control);
}

void removeOutline()
{
    delete shown;
}
