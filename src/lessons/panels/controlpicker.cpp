#include "controlpicker.h"

#include "lessonhost.h"
#include "outline.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

ControlPicker::ControlPicker(const QString &form, QStringList controls, const LessonHost &host,
                             QObject *parent)
    : QObject(parent), m_form(form), m_controls(std::move(controls)), m_host(host)
{}

ControlPicker::~ControlPicker()
{
    stopFiltering();
}

void ControlPicker::start()
{
    if (m_state == State::Picking)
        return;
    m_sample = m_host.sample(m_form).show();
    if (!m_sample) {
        emit ended();
        return;
    }
    m_state = State::Picking;
    m_hovered.clear();
    m_pressed.clear();
    if (!m_filtering) {
        // Before the sample's widgets, and before any shortcut sees Escape.
        qApp->installEventFilter(this);
        m_filtering = true;
    }
}

void ControlPicker::cancel()
{
    if (m_state != State::Picking)
        return;
    m_state = State::Idle;
    removeOutline();
    stopFiltering();
    emit ended();
}

void ControlPicker::stopFiltering()
{
    if (m_filtering)
        qApp->removeEventFilter(this);
    m_filtering = false;
}

// The innermost widget under the point that is a control of the table, by
// the name its row gives it.
QString ControlPicker::controlAt(const QPointF &global) const
{
    if (!m_sample)
        return {};
    for (QWidget *widget = m_sample->childAt(m_sample->mapFromGlobal(global.toPoint()));
         widget && widget != m_sample; widget = widget->parentWidget())
        if (m_controls.contains(widget->objectName()))
            return widget->objectName();
    return {};
}

QWidget *ControlPicker::controlWidget(const QString &name) const
{
    return name.isEmpty() ? nullptr : m_host.sample(m_form).control(name);
}

void ControlPicker::hover(const QPointF &global)
{
    const QString control = controlAt(global);
    if (control == m_hovered)
        return;
    m_hovered = control;
    if (QWidget *widget = controlWidget(control))
        outlineUnderPointer(widget);
    else
        removeOutline();
}

void ControlPicker::finish(const QString &control)
{
    m_state = State::Settling;
    removeOutline();
    emit picked(control);
    emit ended();
    // The second half of a double click comes after the first has picked.
    QTimer::singleShot(QApplication::doubleClickInterval(), this, [this] {
        if (m_state != State::Settling)
            return;
        m_state = State::Idle;
        stopFiltering();
    });
}

bool ControlPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (m_state == State::Idle)
        return false;
    if (!m_sample) {
        // The sample closed while it was picked from.
        if (m_state == State::Picking)
            cancel();
        return false;
    }
    const QEvent::Type type = event->type();
    if (m_state == State::Picking &&
        (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        if (type == QEvent::KeyPress)
            cancel();
        return true;
    }
    // The window's own events come first, from the window system, before it
    // hands them to the widget under the pointer: a click stopped there
    // moves no focus either.
    auto *widget = qobject_cast<QWidget *>(watched);
    // A sample docked in its lesson has no platform window of its own.
    const bool onSample = (widget && (widget == m_sample || m_sample->isAncestorOf(widget))) ||
                          (!widget && watched == m_sample->windowHandle());
    if (!onSample)
        return false;
    switch (type) {
    case QEvent::MouseMove:
        if (m_state == State::Picking)
            hover(static_cast<QMouseEvent *>(event)->globalPosition());
        return false;
    case QEvent::Leave:
        if (m_state == State::Picking && watched == m_sample.data())
            hover({-1e9, -1e9});
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_state == State::Picking && mouse->button() == Qt::LeftButton)
            m_pressed = controlAt(mouse->globalPosition());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_state == State::Picking && !m_pressed.isEmpty())
            finish(m_pressed);
        return true;
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
