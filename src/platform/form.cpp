#include "form.h"

#include "formregistry.h"
#include "keypressfilter.h"
#include "messagebox.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

QMessageBox::Icon iconFor(MessageBoxStyle style)
{
    switch (style) {
    case MessageBoxStyle::NoIcon:
        return QMessageBox::NoIcon;
    case MessageBoxStyle::Question:
        return QMessageBox::Question;
    case MessageBoxStyle::Warning:
        return QMessageBox::Warning;
    }
    throw Failure(Failure::Cause::Toolkit,
                  QStringLiteral("ไม่รู้จักรูปแบบกล่องแจ้งข้อความ %1").arg(static_cast<int>(style)));
}

bool showsResults(const BuiltControl &control)
{
    if (control.kind == Kind::Label)
        return true;
    if (auto *line = qobject_cast<QLineEdit *>(control.object))
        return line->isReadOnly();
    if (auto *box = qobject_cast<QPlainTextEdit *>(control.object))
        return box->isReadOnly();
    return false;
}

void reportFailure(QWidget *window, const QString &message)
{
    showMessageBox(window, QMessageBox::Critical, message, QStringLiteral("เกิดข้อผิดพลาด"));
}

} // namespace

Form::Form(const Layout &layout)
{
    BuiltForm built = buildForm(this, layout);
    m_controls = std::move(built.controls);
    m_background = std::move(built.background);
    QList<QWidget *> results;
    for (const BuiltControl &control : m_controls)
        if (showsResults(control))
            results << static_cast<QWidget *>(control.object);
    m_results.watch(this, results);
}

void Form::OpenForm(const QString &name)
{
    FormRegistry::current().open(name);
}

void Form::CloseForm(const QString &name)
{
    FormRegistry::current().close(name);
}

void Form::FocusControl(QWidget *control)
{
    if (!control || control->window() != this)
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ย้ายโฟกัสไปนอกหน้าต่างไม่ได้"));
    control->setFocus(Qt::OtherFocusReason);
}

void Form::ShowMessageBox(const QString &text, MessageBoxStyle style, const QString &title)
{
    showMessageBox(this, iconFor(style), text, title);
}

QObject *Form::tableControl(const QString &name) const
{
    const BuiltControl *found = ::findControl(m_controls, name);
    return found ? found->object : nullptr;
}

QObject *Form::findControl(const char *name) const
{
    return tableControl(QString::fromUtf8(name));
}

void Form::filterTyping(QWidget *box, std::function<void(QChar &)> handler)
{
    new KeyPressFilter(box, [this, handler = std::move(handler)](QChar &typed) {
        return run([&] { handler(typed); }, true);
    });
}

bool Form::run(const std::function<void()> &handler, bool announcesResults)
{
    const QStringList before = announcesResults ? m_results.texts() : QStringList();
    try {
        handler();
        if (announcesResults)
            m_results.announceChanges(before);
        return true;
    } catch (const Failure &failure) {
        reportFailure(this, failure.message());
    } catch (const std::exception &) {
        reportFailure(this, Failure(Failure::Cause::Toolkit).message());
    }
    return false;
}

void Form::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}
