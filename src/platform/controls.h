#pragma once

#include <QString>

class QObject;
class QWidget;

// Handles through which a window reads and writes its own controls. The
// window owns the controls; a handle only names one of them.

class Control
{
public:
    explicit Control(QObject *object) : m_object(object) {}
    QObject *object() const { return m_object; }
    QWidget *widget() const;

protected:
    QObject *m_object;
};

class CommandButton : public Control
{
public:
    using Control::Control;
};

class Label : public Control
{
public:
    using Control::Control;
    void setCaption(const QString &caption);
    void setBold(bool bold);
    void setItalic(bool italic);
};

class TextBox : public Control
{
public:
    using Control::Control;
    // A multi-line box keeps its lines apart with "\r\n".
    QString text() const;
    void setText(const QString &text);
};

class CheckBox : public Control
{
public:
    using Control::Control;
    // 0 clear, 1 ticked.
    int value() const;
};

class OptionButton : public Control
{
public:
    using Control::Control;
    bool isSelected() const;
};

class ComboBox : public Control
{
public:
    using Control::Control;
    // Appends an entry at the end of the list, leaving the text as it is.
    void addItem(const QString &item);
    QString text() const;
};

class ListBox : public Control
{
public:
    using Control::Control;
    // The selected entry's text, or the empty text.
    QString text() const;
};

class Timer : public Control
{
public:
    using Control::Control;
};
