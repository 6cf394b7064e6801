#include "lessonwindow.h"

#include "codeview.h"
#include "controlspanel.h"
#include "exerciselist.h"
#include "explanationpanel.h"
#include "lesson.h"
#include "lessonfonts.h"
#include "lessonmemory.h"
#include "lessonplacement.h"
#include "panelregistry.h"
#include "placespanel.h"
#include "rowpage.h"
#include "sourcepanel.h"
#include "statictextlabel.h"
#include "tracepane.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Ctrl+W closes a lesson on every desktop, and so does Ctrl+F4, which
// closes a document's window on some; besides whatever else the desktop
// closes a window with.
const QKeySequence CloseKey(Qt::CTRL | Qt::Key_W);
const QKeySequence OtherCloseKey(Qt::CTRL | Qt::Key_F4);

// The columns' shares of the width, at any width, so that a small screen
// narrows the source no more than the lists and the row.
constexpr int ControlsShare = 250;
constexpr int SourceShare = 530;
constexpr int RowShare = 400;
// The controls over their places, in the left column.
constexpr int ControlsListShare = 3;
constexpr int PlacesListShare = 2;

QSplitter *makeSplitter(Qt::Orientation orientation, QWidget *first, QWidget *parent)
{
    auto *splitter = new QSplitter(orientation, parent);
    splitter->addWidget(first);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

} // namespace

LessonWindow::LessonWindow(LessonSource source, LessonMemory &memory, const LessonHost &host)
    : m_memory(memory)
{
    const QString form = source.form;
    m_lesson = new Lesson(std::move(source), m_memory.doneExercises[form], host, this);
    // The lesson opened again goes on with the text the learner was editing.
    if (const auto kept = m_memory.editedCpp.find(form); kept != m_memory.editedCpp.end())
        m_lesson->setEditedText(kept->second);
    const LessonSource &lessonSource = m_lesson->source();
    setObjectName(QStringLiteral("lesson_") + lessonSource.form);
    // By the lesson's own title, which says what the sample is about, to
    // the learner and to a screen reader alike; the sample's title is the
    // design's, and the source shows it.
    setWindowTitle(QStringLiteral("บทเรียน: ") + lessonSource.title);
    setAccessibleName(windowTitle());

    // The title is one and a half times larger, drawn from the same face
    // scaled up: each size or weight more is loaded like a face more. Qt
    // sets a face at a whole number of pixels, so the scale is the one
    // between those.
    const QFont prose = proseFont();
    setFont(prose);
    auto *title = new StaticTextLabel(lessonSource.title, this);
    const qreal prosePixels = prose.pointSizeF() * logicalDpiY() / 72;
    title->setTextScale(qRound(prosePixels * 1.5) / qreal(qRound(prosePixels)));
    m_title = title;
    // Which window the lesson is of, by its name and the title on its frame.
    m_windowName = new StaticTextLabel(
        QStringLiteral("หน้าต่าง %1 \"%2\"")
            .arg(lessonSource.reading.windowName, lessonSource.reading.windowTitle),
        this);
    m_windowName->setForegroundRole(QPalette::PlaceholderText);
    // Beside the title where there is room; a narrow lesson cuts it short
    // rather than grow wider than the screen beside its sample.
    m_windowName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title);
    titleRow->addSpacing(12);
    titleRow->addWidget(m_windowName, 1, Qt::AlignBottom);

    // The explanation scrolls in a pane of its own above the code, which a
    // long one would otherwise push off the window; dragging the bar between
    // them gives either more room.
    m_explanation = new ExplanationPanel(*m_lesson, this);

    m_controls = new ControlsPanel(*m_lesson, this);
    m_source = new SourcePanel(*m_lesson, this);
    connect(m_controls, &ControlsPanel::picked, this, [this] { bringToFront(this); });

    m_top = makeSplitter(Qt::Horizontal, m_explanation, this);
    m_left = makeSplitter(Qt::Vertical, m_controls, this);
    m_middle = makeSplitter(Qt::Vertical, m_source, this);
    m_columns = makeSplitter(Qt::Horizontal, m_left, this);
    m_columns->addWidget(m_middle);
    m_columns->setStretchFactor(0, ControlsShare);
    m_columns->setStretchFactor(1, SourceShare);
    // The source takes the row's share too while the row is off view.
    m_columns->setSizes({ControlsShare, SourceShare + RowShare});
    m_reading = makeSplitter(Qt::Vertical, m_top, this);
    m_reading->addWidget(m_columns);
    m_reading->setStretchFactor(1, 1);

    // A button for each panel beyond the first view, which shows it or puts
    // it away; the lesson opens with those the learner last had on view.
    m_panelBar = new QWidget(this);
    auto *panelRow = new QHBoxLayout(m_panelBar);
    panelRow->setContentsMargins(0, 0, 0, 0);
    for (const PanelEntry &entry : lessonPanels()) {
        if (entry.shows && !entry.shows(*m_lesson))
            continue;
        auto *button = new QToolButton(m_panelBar);
        button->setText(entry.title);
        button->setCheckable(true);
        button->setShortcut(entry.key);
        const QString help = QStringLiteral("แสดงหรือซ่อน%1 (%2)")
                                 .arg(entry.title, entry.key.toString(QKeySequence::NativeText));
        button->setToolTip(help);
        button->setAccessibleDescription(help);
        panelRow->addWidget(button);
        m_panelButtons.insert(entry.name, button);
        connect(button, &QToolButton::toggled, this,
                [this, name = entry.name](bool on) { showPanel(name, on); });
    }
    // Quiet, where it takes no room from the source.
    auto *closeHint = new StaticTextLabel(
        CloseKey.toString(QKeySequence::NativeText) + QStringLiteral(" ปิดบทเรียน   ") +
            SourcePanel::editKey().toString(QKeySequence::NativeText) + QStringLiteral(" แก้โค้ด"),
        this);
    closeHint->setForegroundRole(QPalette::PlaceholderText);
    closeHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panelRow->addWidget(closeHint, 1, Qt::AlignRight);

    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(titleRow);
    layout->addWidget(m_panelBar);
    layout->addWidget(m_reading, 1);
    setCentralWidget(page);
    resize(ReadingSize);

    // Built before the window is first shown, as the learner left them.
    for (const QString &name : std::as_const(m_memory.shownPanels))
        if (QToolButton *button = m_panelButtons.value(name))
            button->setChecked(true);

    connect(m_lesson, &Lesson::said, this,
            [this](const QString &text) { m_lesson->host().announce(this, text); });
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence &keys : {CloseKey, OtherCloseKey})
        if (!closeKeys.contains(keys))
            closeKeys << keys;
    auto *closing = new QShortcut(this);
    closing->setKeys(closeKeys);
    connect(closing, &QShortcut::activated, this, &QWidget::close);

    orderTabStops();
    // It opens in the list of controls, where the keys choose one.
    m_controls->list()->setFocus(Qt::OtherFocusReason);
    m_source->cppView()->installEventFilter(this);
}

// The lesson goes first, while the window it speaks from is whole: what
// its sample's last runs did is taken in as it goes.
LessonWindow::~LessonWindow()
{
    keepEditedText();
    delete m_lesson;
}

// As it closes, not once it is deleted: the lesson may be opened again
// before that.
void LessonWindow::closeEvent(QCloseEvent *event)
{
    keepEditedText();
    QMainWindow::closeEvent(event);
}

void LessonWindow::keepEditedText()
{
    const QString form = m_lesson->source().form;
    if (m_lesson->isEditing())
        m_memory.editedCpp[form] = m_lesson->editedText();
    else
        m_memory.editedCpp.erase(form);
}

const LessonSource &LessonWindow::source() const
{
    return m_lesson->source();
}

QLabel *LessonWindow::explanationLabel() const
{
    return m_explanation->prose();
}

QScrollArea *LessonWindow::explanationArea() const
{
    return m_explanation;
}

QListView *LessonWindow::controlList() const
{
    return m_controls->list();
}

CodeView *LessonWindow::cppView() const
{
    return m_source->cppView();
}

CodeView *LessonWindow::headerView()
{
    return m_source->headerView();
}

QLineEdit *LessonWindow::findBox() const
{
    return m_source->findBox();
}

QTextBrowser *LessonWindow::glossaryView() const
{
    return m_source->glossaryView();
}

QPushButton *LessonWindow::pickButton() const
{
    return m_controls->pickButton();
}

QPushButton *LessonWindow::saveButton() const
{
    return m_controls->saveButton();
}

BuildBar *LessonWindow::buildBar() const
{
    return m_source->buildBar();
}

CompilerMessageList *LessonWindow::messageList() const
{
    return m_source->messageList();
}

void LessonWindow::chooseControl(int index, bool scroll)
{
    m_lesson->chooseControl(index, scroll);
}

int LessonWindow::chosenControl() const
{
    return m_lesson->chosenControl();
}

QString LessonWindow::editedCpp() const
{
    return m_lesson->editedCpp();
}

RowPanel *LessonWindow::rowPanel()
{
    return static_cast<RowPage *>(panel(QStringLiteral("row")))->rowPanel();
}

QListView *LessonWindow::placeList()
{
    return static_cast<PlacesPanel *>(panel(QStringLiteral("places")))->list();
}

TracePane *LessonWindow::tracePane()
{
    return static_cast<TracePane *>(panel(QStringLiteral("trace")));
}

ExerciseList *LessonWindow::exerciseList()
{
    return static_cast<ExerciseList *>(panel(QStringLiteral("exercises")));
}

void LessonWindow::showPanel(const QString &name, bool shown)
{
    QToolButton *button = m_panelButtons.value(name);
    if (!button)
        return;
    if (button->isChecked() != shown) {
        button->setChecked(shown); // comes back here through its toggle
        return;
    }
    if (QWidget *built = shown ? panel(name) : m_panels.value(name))
        built->setVisible(shown);
    // Laid out at once rather than when the event loop next runs, so that
    // whatever showed the panel finds it in its place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (shown)
        m_memory.shownPanels.insert(name);
    else
        m_memory.shownPanels.remove(name);
    shareColumns();
    shareMiddleColumn();
}

// The columns on view share the width in their proportions, the
// explanation and the exercises above them alike, and the controls their
// column with their places, whatever the learner showed or put away.
void LessonWindow::shareColumns()
{
    const auto share = [](QSplitter *splitter, const QList<int> &shares) {
        QList<int> sizes = splitter->sizes();
        int width = 0;
        int wanted = 0;
        for (int i = 0; i < sizes.size(); ++i) {
            width += sizes[i];
            if (!splitter->widget(i)->isHidden())
                wanted += shares.value(i);
        }
        if (width <= 0 || wanted <= 0)
            return;
        for (int i = 0; i < sizes.size(); ++i)
            sizes[i] = splitter->widget(i)->isHidden() ? 0 : width * shares.value(i) / wanted;
        splitter->setSizes(sizes);
    };
    const bool besideShown = shownAt(PanelPlace::BesideSource);
    share(m_columns, {ControlsShare, SourceShare + (besideShown ? 0 : RowShare), RowShare});
    share(m_top, {ControlsShare + SourceShare, RowShare});
    share(m_left, {ControlsListShare, PlacesListShare});
}

bool LessonWindow::isPanelShown(const QString &name) const
{
    const QWidget *built = m_panels.value(name);
    return built && !built->isHidden();
}

QWidget *LessonWindow::panel(const QString &name)
{
    if (QWidget *built = m_panels.value(name))
        return built;
    for (const PanelEntry &entry : lessonPanels())
        if (entry.name == name)
            return buildPanel(entry);
    return nullptr;
}

QWidget *LessonWindow::shownAt(PanelPlace place) const
{
    for (const PanelEntry &entry : lessonPanels())
        if (entry.place == place && isPanelShown(entry.name))
            return m_panels.value(entry.name);
    return nullptr;
}

// In its place beside the first view, hidden until shown.
QWidget *LessonWindow::buildPanel(const PanelEntry &entry)
{
    QWidget *built = entry.make(*m_lesson, this);
    built->hide();
    m_panels.insert(entry.name, built);
    switch (entry.place) {
    case PanelPlace::BesideExplanation:
        m_top->addWidget(built);
        // Over the row's column, as the columns under them divide the width.
        m_top->setStretchFactor(0, ControlsShare + SourceShare);
        m_top->setStretchFactor(1, RowShare);
        break;
    case PanelPlace::UnderControls:
        m_left->addWidget(built);
        m_left->setStretchFactor(0, ControlsListShare);
        m_left->setStretchFactor(1, PlacesListShare);
        break;
    case PanelPlace::UnderSource:
        m_middle->addWidget(built);
        m_middle->setStretchFactor(0, 2);
        m_middle->setStretchFactor(1, 1);
        m_middle->setCollapsible(1, true);
        break;
    case PanelPlace::BesideSource:
        m_columns->addWidget(built);
        m_columns->setStretchFactor(2, RowShare);
        break;
    }
    orderTabStops();
    return built;
}

// Tab goes through the panels in reading order, each through its own
// stops: the controls and what is under them, the source and what is under
// it, what is beside it, then the explanation and what is beside that, and
// the panels' buttons.
void LessonWindow::orderTabStops()
{
    const auto placed = [this](PanelPlace place) {
        QList<QWidget *> built;
        for (const PanelEntry &entry : lessonPanels())
            if (entry.place == place && m_panels.contains(entry.name))
                built << m_panels.value(entry.name);
        return built;
    };
    const QList<QWidget *> parts =
        QList<QWidget *>{m_controls} + placed(PanelPlace::UnderControls) +
        QList<QWidget *>{m_source} + placed(PanelPlace::UnderSource) +
        placed(PanelPlace::BesideSource) + QList<QWidget *>{m_explanation} +
        placed(PanelPlace::BesideExplanation) + QList<QWidget *>{m_panelBar};
    QList<QWidget *> stops;
    for (QWidget *part : parts)
        for (QWidget *widget = nextInFocusChain(); widget != this;
             widget = widget->nextInFocusChain())
            if ((widget == part || part->isAncestorOf(widget)) &&
                (widget->focusPolicy() & Qt::TabFocus) && !stops.contains(widget))
                stops << widget;
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

// The explanation gets the room it needs, up to two fifths of the window;
// the code gets the rest. Once, when the window first has its size.
void LessonWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_readingSized)
        return;
    m_readingSized = true;
    sizeReading();
}

// Where the explanation is longer than its pane, the things to try come on
// view in it: what a learner does first.
void LessonWindow::sizeReading()
{
    // Laid out first at the window's size, for the explanation's width.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect steps = m_explanation->stepsRect();
    const int total = m_reading->height() - m_reading->handleWidth();
    const QWidget *beside = shownAt(PanelPlace::BesideExplanation);
    const ProseLabel *prose = m_explanation->prose();
    const int wanted =
        qMax(prose->heightForWidth(prose->width()), beside ? beside->sizeHint().height() : 0);
    int explanation = qMin(wanted, total * 2 / 5);
    // The steps to try, at least, as far as the columns under them let.
    if (steps.isValid())
        explanation = qBound(explanation, steps.height(),
                             qMax(explanation, total - m_columns->minimumSizeHint().height()));
    m_reading->setSizes({explanation, total - explanation});
    shareMiddleColumn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_explanation->showSteps();
}

// The wheel zooms the source view by itself; whatever zooms it, the column
// is shared anew.
bool LessonWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cppView() && event->type() == QEvent::FontChange)
        shareMiddleColumn();
    return QMainWindow::eventFilter(watched, event);
}

// The trace takes a third of the middle column, the source the rest; but a
// function, a dozen lines, stays on view at any size of the source, and
// the trace gives up its room for it, down to nothing when what is left
// would not show a line of it. Zooming out gives it back.
void LessonWindow::shareMiddleColumn()
{
    const QWidget *trace = shownAt(PanelPlace::UnderSource);
    const int column = m_middle->height() - m_middle->handleWidth();
    if (!m_readingSized || column <= 0 || !trace)
        return;
    const CodeView *view = cppView();
    const int around =
        m_source->files()->tabBar()->sizeHint().height() + 2 * view->frameWidth() + 4;
    const int function = 12 * QFontMetrics(view->font()).lineSpacing() + around;
    int source = qMax(column - column / 3, function);
    if (column - source < trace->minimumSizeHint().height())
        source = column;
    m_middle->setSizes({source, column - source});
}
