/*
 * Supplies window tests with forms, input and checks on what is shown. The fixtures build a fresh
 * registry through programForms() and open windows through openForm(); WindowFixture then also
 * waits for the window to become active, since key helpers such as pressF1() and tabWalk() aim at
 * the focused widget. Deletions that closing leaves pending are flushed by hand, because a test
 * function runs outside the event loop that would do them. The sample list leads to each sample's
 * source file and lesson title, and an unlisted name ends the run.
 */
#include "testsupport.h"

#include "fittinglabel.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "samples.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

QList<ShownBox> dismissBoxes(const std::function<void()> &action,
                             const std::function<void()> &whileOpen)
{
    QList<ShownBox> shown;
    QPointer<QMessageBox> seen;
    QTimer watcher;
    watcher.setInterval(10);
    // A modal box runs its own event loop inside action(), which does not return until the box
    // closes, so only a timer firing in that loop can reach it.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Each box is handled once, however many ticks find it open. The guarded pointer clears
        // when a box is destroyed, so a later box at the same address still counts as new.
        if (!box || box == seen || !box->isVisible())
            return;
        seen = box;
        // Everything is copied before the click, as the box may be gone once it is dismissed.
        ShownBox record{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            record.buttons << button->text();
        shown << record;
        // whileOpen may delete the box; this pointer is then null and the click is skipped.
        const QPointer<QMessageBox> open = box;
        if (whileOpen)
            whileOpen();
        if (open)
            open->buttons().first()->click();
    });
    watcher.start();
    action();
    // A box opened last may still be waiting for its first event.
    QTest::qWait(0);
    return shown;
}

bool nextTick(QTimer *timer)
{
    int ticks = 0;
    // Connected last, so the timer's earlier direct slots have run by the time the tick is
    // counted. It must be disconnected before returning because it captures a local by reference.
    const auto connection = QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    timer->setSingleShot(true);
    // This also replaces the timer's interval with 0, and single-shot mode stays on: a later
    // start() without an interval would fire once, at once.
    timer->start(0);
    const bool ticked = QTest::qWaitFor([&] { return ticks > 0; }, 2000);
    QObject::disconnect(connection);
    return ticked;
}

std::unique_ptr<FormRegistry> programForms()
{
    auto forms = std::make_unique<FormRegistry>();
    addForms(*forms);
    return forms;
}

const QList<Sample> &samples()
{
#define LISTED_SAMPLE(Window, folder) {QString::fromUtf8(#Window), QString::fromUtf8(folder)},
    // Built on the first call and kept until the program ends, so the references that samples()
    // and sample() return stay valid.
    static const QList<Sample> listed = {FOR_EACH_SAMPLE(LISTED_SAMPLE)};
#undef LISTED_SAMPLE
    return listed;
}

const Sample &sample(const QString &form)
{
    for (const Sample &listed : samples())
        if (listed.form == form)
            return listed;
    qFatal("src/samples.cmake lists no sample %s", qPrintable(form));
}

QString repositoryFile(const QString &form, const QString &suffix)
{
    QFile file(QStringLiteral(SAMPLE_SOURCE_DIR) + u'/' + sample(form).folder + u'/' + form +
               suffix);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

QString lessonTitle(const QString &form)
{
    const QString firstLine = repositoryFile(form, QStringLiteral(".cpp")).section(u'\n', 0, 0);
    // mid(2) drops the comment slashes: a first line "// Adding" gives "Adding" after the prefix.
    return QStringLiteral("บทเรียน: ") + firstLine.mid(2).trimmed();
}

void pressF1(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
}

void closeEveryWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList tabWalk(QWidget *window, int presses)
{
    const auto focused = [window] {
        QWidget *widget = QApplication::focusWidget();
        if (!widget)
            return window;
        // An editable combo box gives the focus to its inner line edit, so the parent is reported,
        // whose object name control() can find.
        if (qobject_cast<QComboBox *>(widget->parentWidget()))
            return widget->parentWidget();
        return widget;
    };
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
        visited << focused()->objectName();
    }
    return visited;
}

Form *openForm(const QString &name)
{
    Form *form = FormRegistry::current().open(name);
    if (!QTest::qWaitForWindowExposed(form))
        qFatal("%s was not shown", qPrintable(name));
    return form;
}

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture() = default;

Form *WindowFixture::open(const QString &form)
{
    // Closing first destroys the old registry before the next is built; assigning straight over
    // m_forms would let both exist for a moment.
    close();
    m_forms = programForms();
    m_form = form;
    return activated(openForm(form));
}

Form *WindowFixture::reopen()
{
    // Becomes null when the window is destroyed, which is how the check below tells. Needs an
    // earlier open(), which sets both m_forms and m_form.
    QPointer<Form> old = m_window;
    m_forms->close(m_form);
    // A closed window is deleted once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (old)
        QTest::qFail(qPrintable(m_form + u" outlived its close"_s), __FILE__, __LINE__);
    return activated(openForm(m_form));
}

void WindowFixture::close()
{
    m_window = nullptr;
    m_forms.reset();
}

QAbstractButton *WindowFixture::button(int number) const
{
    return control<QAbstractButton>(qPrintable(u"Command%1"_s.arg(number)));
}

QLineEdit *WindowFixture::textBox(int number) const
{
    return control<QLineEdit>(qPrintable(u"Text%1"_s.arg(number)));
}

QLabel *WindowFixture::label(int number) const
{
    return control<QLabel>(qPrintable(u"Label%1"_s.arg(number)));
}

Form *WindowFixture::activated(Form *window)
{
    // Stored before the wait, so window() works even when activation fails: qFail() records the
    // failure and the code goes on.
    m_window = window;
    if (!QTest::qWaitForWindowActive(window))
        QTest::qFail(qPrintable(m_form + u" did not become active"_s), __FILE__, __LINE__);
    return window;
}

void WindowSuite::init()
{
    if (!m_form.isEmpty())
        fixture.open(m_form);
}

void WindowSuite::cleanup()
{
    fixture.close();
}

ProgramSuite::ProgramSuite() = default;

ProgramSuite::~ProgramSuite() = default;

void ProgramSuite::init()
{
    m_forms = programForms();
}

void ProgramSuite::cleanup()
{
    // A tip goes only once its label has faded and been deleted: a tip one
    // test showed must not be read by the next.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    m_forms.reset();
    closeEveryWindow();
}

bool programEndsAfter(const std::function<void()> &action)
{
    // The program ends by leaving the event loop with 0; a loop still
    // running a moment after the action is left with 1.
    QTimer::singleShot(0, action);
    QTimer giveUp;
    giveUp.callOnTimeout([] { QCoreApplication::exit(1); });
    giveUp.start(300);
    // An action that quits gives 0 and true; one that does nothing is ended after 300 ms with 1
    // and gives false.
    return QApplication::exec() == 0;
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void commitText(QWidget *widget, const QString &text)
{
    QInputMethodEvent event;
    // sendEvent() delivers at once, so the event can live on the stack and the text is in place on
    // return.
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    // A line edit ignores an input method event that carries no text, so an empty commit would
    // leave the selection standing.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        commitText(box, text);
}

void clickCheckable(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button);
    // The widget can be much wider than its indicator and caption, and a click at its middle would
    // then miss the part that reacts.
    const QRect area = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, area.center());
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

int entryCount(const QAbstractItemView *list)
{
    return list->model()->rowCount();
}

QString entryText(const QAbstractItemView *list, int row)
{
    return entryData(list, row, Qt::DisplayRole).toString();
}

QVariant entryData(const QAbstractItemView *list, int row, int role)
{
    return list->model()->index(row, 0).data(role);
}

void clickEntry(QAbstractItemView *list, int row)
{
    const QModelIndex entry = list->model()->index(row, 0);
    // visualRect() is in viewport coordinates, so an entry scrolled out of view would be clicked
    // outside the viewport.
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
}

namespace {

// The bounds of whatever in the image is not its background colour.
QRect inkBounds(const QImage &image, const QColor &background)
{
    // Starts null and grows by single pixels: ink at (3, 2) and (7, 5) gives a 5 by 4 rectangle at
    // (3, 2). An image of background alone gives an empty one.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

bool showsWholeText(QLabel *label)
{
    const QColor background = label->palette().color(label->backgroundRole());
    // The cast is unchecked: the label must be a FittingLabel.
    const QFont font = static_cast<FittingLabel *>(label)->drawnFont();
    const QRect shown = inkBounds(label->grab(label->contentsRect()).toImage(), background);

    const QFontMetrics metrics(font);
    // With an advance of 100 and a height of 20 the image is 180 by 80, so marks reaching beyond
    // the advance or line height are not cut off.
    QImage free(metrics.horizontalAdvance(label->text()) + 4 * metrics.height(),
                4 * metrics.height(), QImage::Format_ARGB32);
    free.fill(background);
    QPainter painter(&free);
    painter.setFont(font);
    painter.setPen(label->palette().color(label->foregroundRole()));
    painter.drawText(free.rect(), Qt::AlignCenter, label->text());
    painter.end();
    const QRect whole = inkBounds(free, background);

    // Only sizes are compared, since the label may align its text differently. Against 100 pixels
    // of whole ink, 99 shown passes and 98 fails.
    if (qAbs(shown.width() - whole.width()) > 1 || qAbs(shown.height() - whole.height()) > 1) {
        qWarning() << label->objectName() << "shows" << label->text() << "in" << shown.size()
                   << "of ink against" << whole.size() << "at" << font.pixelSize() << "px";
        return false;
    }
    return true;
}

void letChildrenEndUnsanitized()
{
    // Child processes inherit the environment, so this must run before they start. The options go
    // at the end because a later setting overrides an earlier one: "detect_leaks=1" is followed by
    // "detect_leaks=0".
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            qputenv(name, qgetenv(name) + ":handle_segv=0:detect_leaks=0:halt_on_error=0");
}
