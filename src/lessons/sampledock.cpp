#include "sampledock.h"

#include "lessonwindow.h"
#include "outline.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QKeySequence SwitchKey(Qt::Key_F6);

QScrollArea *frameless(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

// Where the focus was last in the page, or its first stop.
void focusIn(QWidget *page)
{
    QWidget *focus = page->focusWidget();
    for (QWidget *next = page->nextInFocusChain(); !focus && next != page;
         next = next->nextInFocusChain())
        if (page->isAncestorOf(next) && next->isVisibleTo(page) &&
            (next->focusPolicy() & Qt::TabFocus))
            focus = next;
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

} // namespace

SampleDock::SampleDock(LessonWindow *lesson, QWidget *sample)
    : QWidget(lesson), m_lesson(lesson), m_sample(sample), m_sampleFlags(sample->windowFlags()),
      m_samplePlace(sample->frameGeometry().topLeft()), m_sampleFilled(sample->autoFillBackground())
{
    // Where the lesson opens, before its page is moved.
    const QPointer<QWidget> focus = lesson->focusWidget();
    m_page = lesson->takeCentralWidget();
    // The lesson's page scrolls only on a screen smaller than it, which the
    // lesson then still lies wholly on; the sample keeps its own size.
    m_pageArea = frameless(this);
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setWidget(m_page);
    m_pageArea->setAccessibleName(QStringLiteral("บทเรียน"));
    m_sampleArea = frameless(this);
    m_sampleArea->setAlignment(Qt::AlignCenter);
    m_sampleArea->setWidget(sample);
    m_sampleArea->setAccessibleName(sample->windowTitle());
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_pageArea);
    m_pages->addWidget(m_sampleArea);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(makeColumn(sample));
    layout->addWidget(m_pages, 1);

    connect(m_lessonButton, &QPushButton::clicked, this, &SampleDock::showLesson);
    connect(m_sampleButton, &QPushButton::clicked, this, &SampleDock::showSample);
    connect(m_undockButton, &QPushButton::clicked, this, &SampleDock::giveBack);
    connect(lesson->pickButton(), &QPushButton::toggled, this, [this](bool picking) {
        if (picking)
            showSample();
        else
            showLesson();
    });
    // The lesson's keys, F1 for its words or Ctrl+F to find, reach its page
    // from the sample too, as the two are one window: where one of them
    // puts the focus is put on view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isShowingSample() && m_page->isAncestorOf(now))
            showLesson();
    });
    connect(new QShortcut(SwitchKey, this), &QShortcut::activated, this, [this] {
        if (isShowingSample())
            showLesson();
        else
            showSample();
    });
    // The sample closed by its own handlers, or by the program, goes with
    // the dock.
    connect(sample, &QObject::destroyed, this, [this] {
        // Half destroyed already: nothing of it is touched.
        m_sample = nullptr;
        undock();
    });
    sample->installEventFilter(this);
    lesson->installEventFilter(this);
    lesson->setCentralWidget(this);
    // At once, not when the event loop next runs, as a widget added to a
    // shown one would be.
    show();
    m_pages->setCurrentWidget(m_pageArea);
    m_lessonButton->setChecked(true);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

// A column of its own beside the pages, where it takes no height from the
// lesson's page, which has the least room in height.
QLayout *SampleDock::makeColumn(const QWidget *sample)
{
    const QString switchHelp = QStringLiteral("สลับระหว่างบทเรียนกับหน้าต่าง (%1)")
                                   .arg(SwitchKey.toString(QKeySequence::NativeText));
    m_lessonButton = new QPushButton(QStringLiteral("บทเรียน"), this);
    m_sampleButton = new QPushButton(sample->windowTitle(), this);
    m_sampleButton->setAccessibleName(QStringLiteral("หน้าต่าง ") + sample->windowTitle());
    auto *group = new QButtonGroup(this);
    for (QPushButton *button : {m_lessonButton, m_sampleButton}) {
        button->setCheckable(true);
        button->setToolTip(switchHelp);
        button->setAccessibleDescription(switchHelp);
        group->addButton(button);
    }
    m_undockButton = new QPushButton(QStringLiteral("แยกหน้าต่างออก"), this);
    const QString undockHelp =
        QStringLiteral("ให้หน้าต่าง %1 กลับไปเป็นหน้าต่างของตัวเอง").arg(sample->objectName());
    m_undockButton->setToolTip(undockHelp);
    m_undockButton->setAccessibleDescription(undockHelp);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(m_lessonButton);
    column->addWidget(m_sampleButton);
    column->addStretch();
    column->addWidget(m_undockButton);
    return column;
}

SampleDock::~SampleDock()
{
    giveBackSample(!QApplication::closingDown());
}

SampleDock *SampleDock::of(const QWidget *lesson)
{
    const auto *window = qobject_cast<const QMainWindow *>(lesson);
    return window ? dynamic_cast<SampleDock *>(window->centralWidget()) : nullptr;
}

bool SampleDock::isShowingSample() const
{
    return m_pages->currentWidget() == m_sampleArea;
}

void SampleDock::showSample()
{
    removeOutline();
    m_pages->setCurrentWidget(m_sampleArea);
    m_sampleButton->setChecked(true);
    if (m_sample)
        focusIn(m_sample);
}

void SampleDock::showLesson()
{
    removeOutline();
    m_pages->setCurrentWidget(m_pageArea);
    m_lessonButton->setChecked(true);
    focusIn(m_page);
}

void SampleDock::giveBack()
{
    giveBackSample(true);
    undock();
}

bool SampleDock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lesson && event->type() == QEvent::Close) {
        giveBack();
    } else if (watched == m_sample && event->type() == QEvent::Hide && m_sample->isHidden()) {
        // Closed: hidden now, deleted once the event loop runs again.
        QMetaObject::invokeMethod(this, &SampleDock::undock, Qt::QueuedConnection);
    }
    return false;
}

void SampleDock::giveBackSample(bool show)
{
    if (!m_sample || m_sampleArea->widget() != m_sample)
        return;
    m_sample->removeEventFilter(this);
    m_sampleArea->takeWidget();
    m_sample->setAutoFillBackground(m_sampleFilled);
    m_sample->setParent(nullptr, m_sampleFlags);
    // move() places the frame.
    m_sample->move(m_samplePlace);
    if (show)
        m_sample->show();
}

void SampleDock::undock()
{
    if (m_lesson->centralWidget() != this)
        return;
    // A sample that closed is hidden; one that is gone took nothing along.
    giveBackSample(false);
    m_lesson->removeEventFilter(this);
    m_pageArea->takeWidget();
    m_lesson->takeCentralWidget();
    m_lesson->setCentralWidget(m_page);
    m_page->show();
    deleteLater();
}
