#pragma once

#include "controls.h"
#include "formbuilder.h"
#include "layout.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

// The common base of every window. A window class passes its layout table
// to the constructor, takes handles to the controls it uses, and connects
// one handler per event with onClick, onKeyPress, onTimer and onLoad. Every
// handler runs through one dispatch point: a Failure ends the handler, is
// reported in an error box, and the program carries on.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(const Layout &layout);

    // Raised once by the form registry, before the window is first shown.
    void raiseLoad();

protected:
    // Message box styles.
    static constexpr int NoIcon = 0;
    static constexpr int Question = 32;
    static constexpr int Warning = 48;

    // Platform operations for the window's handlers.
    void OpenForm(const QString &name);
    void CloseForm(const QString &name);
    void FocusControl(const Control &control);
    void ShowMessageBox(const QString &text, int style, const QString &title);

    CommandButton commandButton(const char *name) const;
    Label label(const char *name) const;
    TextBox textBox(const char *name) const;
    CheckBox checkBox(const char *name) const;
    OptionButton optionButton(const char *name) const;
    ComboBox comboBox(const char *name) const;
    ListBox listBox(const char *name) const;
    Timer timer(const char *name) const;

    template <typename Window>
    void onClick(const Control &control, void (Window::*handler)())
    {
        connectClick(control, [this, handler] { (static_cast<Window *>(this)->*handler)(); });
    }

    // The handler gets the typed character's code; setting it to 0 discards
    // the key, another code types that character instead.
    template <typename Window>
    void onKeyPress(const TextBox &box, void (Window::*handler)(int &keyAscii))
    {
        connectKeyPress(box, [this, handler](int &keyAscii) {
            (static_cast<Window *>(this)->*handler)(keyAscii);
        });
    }

    template <typename Window>
    void onTimer(const Timer &timer, void (Window::*handler)())
    {
        connectTimer(timer, [this, handler] { (static_cast<Window *>(this)->*handler)(); });
    }

    template <typename Window>
    void onLoad(void (Window::*handler)())
    {
        m_load = [this, handler] { (static_cast<Window *>(this)->*handler)(); };
    }

    void paintEvent(QPaintEvent *event) override;

private:
    QObject *control(const char *name, Kind kind) const;
    void connectClick(const Control &control, std::function<void()> handler);
    void connectKeyPress(const TextBox &box, std::function<void(int &)> handler);
    void connectTimer(const Timer &timer, std::function<void()> handler);

    // The one dispatch point: runs a handler and reports its failure.
    // Returns whether the handler ran to its end.
    bool run(const std::function<void()> &handler);
    void reportFailure(const QString &message);

    BuiltControls m_controls;
    QPixmap m_background;
    std::function<void()> m_load;
};
