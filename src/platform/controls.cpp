#include "controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

QWidget *Control::widget() const
{
    return qobject_cast<QWidget *>(m_object);
}

void Label::setCaption(const QString &caption)
{
    static_cast<QLabel *>(m_object)->setText(caption);
}

void Label::setBold(bool bold)
{
    auto *label = static_cast<QLabel *>(m_object);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

void Label::setItalic(bool italic)
{
    auto *label = static_cast<QLabel *>(m_object);
    QFont font = label->font();
    font.setItalic(italic);
    label->setFont(font);
}

QString TextBox::text() const
{
    if (auto *box = qobject_cast<QPlainTextEdit *>(m_object))
        return box->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return static_cast<QLineEdit *>(m_object)->text();
}

void TextBox::setText(const QString &text)
{
    if (auto *box = qobject_cast<QPlainTextEdit *>(m_object)) {
        box->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        return;
    }
    static_cast<QLineEdit *>(m_object)->setText(text);
}

int CheckBox::value() const
{
    return static_cast<QCheckBox *>(m_object)->isChecked() ? 1 : 0;
}

bool OptionButton::isSelected() const
{
    return static_cast<QRadioButton *>(m_object)->isChecked();
}

void ComboBox::addItem(const QString &item)
{
    auto *box = static_cast<QComboBox *>(m_object);
    if (box->count() > 0) {
        box->addItem(item);
        return;
    }
    // Qt makes the first entry of an empty list current, which would
    // replace the text; every later entry leaves both alone.
    const QString text = box->currentText();
    box->addItem(item);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

QString ComboBox::text() const
{
    return static_cast<QComboBox *>(m_object)->currentText();
}

QString ListBox::text() const
{
    const QList<QListWidgetItem *> selected = static_cast<QListWidget *>(m_object)->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
