#include "form.h"

#include "failure.h"
#include "formbuilder.h"
#include "formregistry.h"
#include "keypressfilter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

namespace {

QMessageBox::Icon iconFor(int style)
{
    switch (style) {
    case 0:
        return QMessageBox::NoIcon;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    }
    throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่รู้จักรูปแบบกล่องข้อความ %1").arg(style));
}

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

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &title)
{
    ScreenBoundBox box(icon, title, text, QMessageBox::Ok, parent);
    // Text typed by the learner is shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

Form::Form(const Layout &layout)
{
    BuiltForm built = buildForm(this, layout);
    m_controls = std::move(built.controls);
    m_background = std::move(built.background);
}

void Form::raiseLoad()
{
    if (m_load)
        run(m_load);
}

void Form::OpenForm(const QString &name)
{
    FormRegistry::current().open(name);
}

void Form::CloseForm(const QString &name)
{
    FormRegistry::current().close(name);
}

void Form::FocusControl(const Control &control)
{
    QWidget *widget = control.widget();
    if (!widget || widget->window() != this)
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ย้ายโฟกัสไปนอกหน้าต่างไม่ได้"));
    widget->setFocus(Qt::OtherFocusReason);
}

void Form::ShowMessageBox(const QString &text, int style, const QString &title)
{
    showBox(this, iconFor(style), text, title);
}

QObject *Form::control(const char *name, Kind kind) const
{
    const QString key = QString::fromUtf8(name);
    const BuiltControl *found = findControl(m_controls, key);
    if (!found || found->kind != kind)
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่พบตัวควบคุม ") + key);
    return found->object;
}

CommandButton Form::commandButton(const char *name) const
{
    return CommandButton(control(name, Kind::CommandButton));
}

Label Form::label(const char *name) const
{
    return Label(control(name, Kind::Label));
}

TextBox Form::textBox(const char *name) const
{
    return TextBox(control(name, Kind::TextBox));
}

CheckBox Form::checkBox(const char *name) const
{
    return CheckBox(control(name, Kind::CheckBox));
}

OptionButton Form::optionButton(const char *name) const
{
    return OptionButton(control(name, Kind::OptionButton));
}

ComboBox Form::comboBox(const char *name) const
{
    return ComboBox(control(name, Kind::ComboBox));
}

ListBox Form::listBox(const char *name) const
{
    return ListBox(control(name, Kind::ListBox));
}

Timer Form::timer(const char *name) const
{
    return Timer(control(name, Kind::Timer));
}

void Form::connectClick(const Control &control, std::function<void()> handler)
{
    auto click = [this, handler = std::move(handler)] { run(handler); };
    QObject *object = control.object();
    if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        connect(button, &QAbstractButton::clicked, this, std::move(click));
    } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
        connect(combo, &QComboBox::activated, this, std::move(click));
    } else if (auto *list = qobject_cast<QListWidget *>(object)) {
        connect(list, &QListWidget::itemSelectionChanged, this, [list, click = std::move(click)] {
            if (!list->selectedItems().isEmpty())
                click();
        });
    } else {
        throw Failure(Failure::Cause::Toolkit,
                      QStringLiteral("ตัวควบคุมนี้ไม่มีเหตุการณ์คลิก ") + object->objectName());
    }
}

void Form::connectKeyPress(const TextBox &box, std::function<void(int &)> handler)
{
    new KeyPressFilter(box.widget(), [this, handler = std::move(handler)](int &keyAscii) {
        return run([&] { handler(keyAscii); });
    });
}

void Form::connectTimer(const Timer &timer, std::function<void()> handler)
{
    connect(static_cast<QTimer *>(timer.object()), &QTimer::timeout, this,
            [this, handler = std::move(handler)] { run(handler); });
}

bool Form::run(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const Failure &failure) {
        reportFailure(failure.message());
    } catch (const std::exception &) {
        reportFailure(Failure(Failure::Cause::Toolkit).message());
    }
    return false;
}

void Form::reportFailure(const QString &message)
{
    showBox(this, QMessageBox::Critical, message, QStringLiteral("เกิดข้อผิดพลาด"));
}

void Form::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}
