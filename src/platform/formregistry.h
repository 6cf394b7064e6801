#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Form;
class HandlerWatcher;
class QScreen;

// The table of the program's forms: each form's name, how to build its
// window, and its live window, if any. There is at most one window per form.
class FormRegistry
{
public:
    using Builder = std::function<Form *()>;

    // The registry that OpenForm and CloseForm act on while it lives.
    FormRegistry();
    ~FormRegistry();
    FormRegistry(const FormRegistry &) = delete;
    FormRegistry &operator=(const FormRegistry &) = delete;

    static FormRegistry &current();

    // The first form added is the program's menu.
    void add(const QString &name, Builder build);

    // Builds the window afresh if the form is closed, moved onto the menu's
    // screen if its place would leave it off the screens; in every case
    // shows it, restored if it was minimised, in front and active.
    Form *open(const QString &name);
    // Destroys the form's window, if it is open.
    void close(const QString &name);
    // The form's live window, or nullptr when it is closed.
    Form *window(const QString &name) const;
    // Every form's name, in the order the forms were added.
    QStringList names() const;

private:
    // Watches the handlers of a form's windows, whichever is open.
    friend class FormAccess;

    struct Entry
    {
        QString name;
        Builder build;
        QPointer<Form> window;
        HandlerWatcher *watcher = nullptr; // given to each window built
    };

    std::size_t indexOf(const QString &name) const;
    QScreen *menuScreen() const;
    static Form *liveWindow(const Entry &entry);

    std::vector<Entry> m_entries;
};
