#pragma once

#include "accessibility.h"
#include "failure.h"
#include "formbuilder.h"
#include "handlerrun.h"
#include "layout.h"

#include <QMetaMethod>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <type_traits>

// What a window's layout table names, in the window's own scope: its
// Layout, the kinds, options, font styles, shapes and border styles of its
// controls, and the places left to the system. The rest of the layout's
// names stay in their namespace, out of the way of other libraries' (Xlib
// has a Font of its own).
using LayoutTable::BorderStyle;
using LayoutTable::Kind;
using LayoutTable::Layout;
using LayoutTable::NoTab;
using LayoutTable::Option;
using LayoutTable::ShapeKind;
using LayoutTable::Style;
using LayoutTable::System;
using enum LayoutTable::BorderStyle;
using enum LayoutTable::Option;
using enum LayoutTable::Style;

// What a message box shows beside its text, numbered as the program's
// windows have always numbered the styles.
enum class MessageBoxStyle
{
    NoIcon = 0,
    Question = 32,
    Warning = 48,
};

// The common base of every window. A window passes its layout table to
// the constructor, finds the controls it uses by name with control<T>(),
// and connects its handlers with connectHandler() and filterTyping(). Every
// handler runs through one dispatch point: a Failure ends the handler, is
// reported in an error box, and the window carries on; a result the
// handler wrote into a label or a read-only box is announced to a screen
// reader; and the window's watcher, if it has one, is told what ran.
//
// What the program reaches of a window beyond that, for the lessons, is
// FormAccess's (formaccess.h).
class Form : public QWidget
{
    Q_OBJECT

public:
    // The layout outlives the window: it is the window's own static table.
    explicit Form(const Layout &layout);

protected:
    // The platform operations a window's handlers call.
    void OpenForm(const QString &name);
    void CloseForm(const QString &name);
    void FocusControl(QWidget *control);
    void ShowMessageBox(const QString &text, MessageBoxStyle style, const QString &title);

    // The control built from the table's row of that name.
    template <typename Widget>
    Widget *control(const char *name) const
    {
        if (auto *found = qobject_cast<Widget *>(findControl(name)))
            return found;
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่พบตัวควบคุม ") + name);
    }

    // Like QObject::connect(sender, signal, this, handler), with the
    // handler, a member function or a lambda, run through the dispatch point.
    template <typename Sender, typename Signal, typename Window>
    void connectHandler(Sender *sender, Signal signal, void (Window::*handler)())
    {
        connectHandler(sender, signal,
                       [this, handler] { (static_cast<Window *>(this)->*handler)(); });
    }
    template <typename Sender, typename Signal, typename Handler>
    void connectHandler(Sender *sender, Signal signal, Handler handler)
    {
        // A clock rewrites its label every tick: announced, it would never
        // let the screen reader say anything else.
        constexpr bool announces = !std::is_base_of_v<QTimer, Sender>;
        const QString name = QString::fromLatin1(QMetaMethod::fromSignal(signal).name());
        connect(sender, signal, this,
                [this, handler, sender, name] { run(handler, announces, sender, name); });
    }

    // The handler sees each character typed into the box before it enters
    // it, whether from a key or from an input method; setting the character
    // to a null QChar discards it, another character types that instead.
    template <typename Window>
    void filterTyping(QWidget *box, void (Window::*handler)(QChar &typed))
    {
        filterTyping(
            box, [this, handler](QChar &typed) { (static_cast<Window *>(this)->*handler)(typed); });
    }

    void paintEvent(QPaintEvent *event) override;

private:
    friend class FormAccess;

    QObject *findControl(const char *name) const;
    void filterTyping(QWidget *box, std::function<void(QChar &)> handler);

    // The one dispatch point: runs a handler and reports its failure.
    // Returns whether the handler ran to its end. The sender and its signal,
    // or the box and the character typed into it, are what a watcher is
    // told ran the handler.
    bool run(const std::function<void()> &handler, bool announcesResults, const QObject *sender,
             const QString &signal, const QChar *typed = nullptr);
    bool runWatched(const std::function<void()> &handler, bool announcesResults,
                    const QObject *sender, const QString &signal, const QChar *typed);
    bool runAndReport(const std::function<void()> &handler, bool announcesResults);
    void recordCall(const QString &function, const QString &argument);
    void reportRunFailure(const QString &message);

    struct Recording;

    const Layout &m_layout;
    BuiltControls m_controls;
    // What each control's row last applied says, in table order: its tab
    // number, and the content that a row sets again only where it differs.
    struct AppliedRow
    {
        int tab;
        QString caption;
        QStringList items;
    };
    std::vector<AppliedRow> m_applied;
    QPixmap m_background;
    ResultAnnouncer m_results;
    HandlerWatcher *m_watcher = nullptr; // told of every run while set
    Recording *m_recording = nullptr;    // the watched run under way
};
