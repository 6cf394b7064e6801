#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class LessonHost;
class QWidget;

// Picks a control of the lesson's sample by clicking it, as a learner finds
// a control by its look rather than its name. While it picks, the control
// under the pointer is outlined, and the next click on a control of the
// sample picks it instead of reaching it: no handler of the sample runs for
// that click. Clicks elsewhere, the lesson's own included, go where they go
// and the pick goes on; Escape, anywhere, ends it without a control.
class ControlPicker : public QObject
{
    Q_OBJECT

public:
    // `controls` are the names of the rows of the sample's table: a click
    // on a part of a control (a combo box's text field, a list's viewport)
    // picks the control whose row holds it.
    ControlPicker(const QString &form, QStringList controls, const LessonHost &host,
                  QObject *parent);
    ~ControlPicker() override;

    // Opens the sample if it is not open, brings it to the front and picks.
    void start();
    void cancel();
    bool isPicking() const { return m_state == State::Picking; }

signals:
    // The pick ended with that control.
    void picked(const QString &control);
    // The pick ended, with a control or without.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State
    {
        Idle,
        Picking,
        // The rest of a double click that picked still goes nowhere.
        Settling,
    };

    QString controlAt(const QPointF &global) const;
    QWidget *controlWidget(const QString &name) const;
    void hover(const QPointF &global);
    void finish(const QString &control);
    void stopFiltering();

    QString m_form;
    QStringList m_controls;
    const LessonHost &m_host;
    QPointer<QWidget> m_sample;
    State m_state = State::Idle;
    QString m_hovered;
    QString m_pressed;
    bool m_filtering = false;
};
