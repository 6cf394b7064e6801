#include "form.h"

#include "accessibility.h"
#include "formregistry.h"
#include "keypressfilter.h"
#include "messagebox.h"

#include <QLabel>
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
                  QStringLiteral("ไม่รู้จักรูปแบบกล่องข้อความ %1").arg(static_cast<int>(style)));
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

QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    return static_cast<const QPlainTextEdit *>(widget)->toPlainText();
}

} // namespace

Form::Form(const Layout &layout)
{
    BuiltForm built = buildForm(this, layout);
    m_controls = std::move(built.controls);
    m_background = std::move(built.background);
    for (const BuiltControl &control : m_controls)
        if (showsResults(control))
            m_results << static_cast<QWidget *>(control.object);
    std::stable_sort(m_results.begin(), m_results.end(), [this](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(this, QPoint());
        const QPoint pb = b->mapTo(this, QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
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

QObject *Form::findControl(const char *name) const
{
    const BuiltControl *found = ::findControl(m_controls, QString::fromUtf8(name));
    return found ? found->object : nullptr;
}

void Form::filterTyping(QWidget *box, std::function<void(QChar &)> handler)
{
    new KeyPressFilter(box, [this, handler = std::move(handler)](QChar &typed) {
        return run([&] { handler(typed); }, true);
    });
}

bool Form::run(const std::function<void()> &handler, bool announcesResults)
{
    const QStringList before = announcesResults ? resultTexts() : QStringList();
    try {
        handler();
        if (announcesResults)
            announceChangedResults(before);
        return true;
    } catch (const Failure &failure) {
        showMessageBox(this, QMessageBox::Critical, failure.message(),
                       QStringLiteral("เกิดข้อผิดพลาด"));
    } catch (const std::exception &) {
        showMessageBox(this, QMessageBox::Critical, Failure(Failure::Cause::Toolkit).message(),
                       QStringLiteral("เกิดข้อผิดพลาด"));
    }
    return false;
}

QStringList Form::resultTexts() const
{
    QStringList texts;
    for (const QWidget *result : m_results)
        texts << textOf(result);
    return texts;
}

// A box's text is said after the box's name, as a bare number would not
// say what it is; a label's text stands by itself.
void Form::announceChangedResults(const QStringList &before)
{
    QStringList changed;
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        const QString text = textOf(m_results[i]);
        if (text == before[i] || text.trimmed().isEmpty())
            continue;
        const bool box = !qobject_cast<QLabel *>(m_results[i]);
        changed << (box ? m_results[i]->accessibleName() + QLatin1Char(' ') + text : text);
    }
    if (changed.isEmpty())
        return;
    if (!m_announcer)
        m_announcer = new Announcer(this);
    m_announcer->announce(changed.join(QLatin1Char('\n')));
}

void Form::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}
