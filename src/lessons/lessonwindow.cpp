#include "lessonwindow.h"

#include "codeview.h"
#include "controlpicker.h"
#include "cpphighlighter.h"
#include "exerciselist.h"
#include "glossary.h"
#include "hintinglist.h"
#include "lessonfonts.h"
#include "lessonplacement.h"
#include "outline.h"
#include "projectdialog.h"
#include "proselabel.h"
#include "rowdescription.h"
#include "rowpanel.h"
#include "rowsource.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"
#include "traceline.h"
#include "tracepane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

CodeView *makeView(const QString &text, const QString &fileName, QWidget *parent)
{
    auto *view = new CodeView(parent);
    view->setFont(codeFont());
    // Highlighted as the text goes in, before anything lays it out: a
    // highlighter given a filled document colours it later and lays it out
    // a second time.
    new CppHighlighter(view->document());
    view->setPlainText(text);
    view->setAccessibleName(QStringLiteral("ซอร์สโค้ด ") + fileName);
    return view;
}

// The places that choose their control when the cursor is put on them.
bool leadsToControl(const SourcePlace &place)
{
    return place.kind == PlaceKind::Row || place.kind == PlaceKind::Connection ||
           place.kind == PlaceKind::KeyFilter || place.kind == PlaceKind::Handler;
}

QList<int> linesOf(const QList<SourcePlace> &places)
{
    QList<int> lines;
    for (const SourcePlace &place : places)
        for (int line = place.lines.first; line <= place.lines.last; ++line)
            lines << line;
    return lines;
}

// Ctrl+W closes a lesson on every desktop, and so does Ctrl+F4, which
// closes a document's window on some; besides whatever else the desktop
// closes a window with.
const QKeySequence CloseKey(Qt::CTRL | Qt::Key_W);
const QKeySequence OtherCloseKey(Qt::CTRL | Qt::Key_F4);

const QString NotFound = QStringLiteral("ไม่พบ");

const QKeySequence PickKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// How the list of controls names one: by name and kind, and by the caption
// the learner sees on the sample, where it has one.
QString controlEntry(const TableRow &row)
{
    QString entry = row.control + QStringLiteral("  ") + thaiKindName(row.kind);
    const QString caption = row.caption.simplified();
    if (!caption.isEmpty())
        entry += QStringLiteral(" \"") + caption + u'"';
    return entry;
}

} // namespace

LessonWindow::LessonWindow(LessonSource source, const LessonHost &host)
    : m_source(std::move(source)), m_host(host)
{
    setObjectName(QStringLiteral("lesson_") + m_source.form);
    // By the lesson's own title, which says what the sample is about, to
    // the learner and to a screen reader alike; the sample's title is the
    // design's, and the source shows it.
    setWindowTitle(QStringLiteral("บทเรียน: ") + m_source.title);
    setAccessibleName(windowTitle());

    // The title is one and a half times larger, in the same weight, drawn
    // from the same size scaled up: each size or weight more is loaded and
    // drawn like a face more, which costs a good part of a frame when a
    // lesson is first opened. Qt sets a face at a whole number of pixels,
    // so the scale is the one between those.
    const QFont prose = proseFont();
    setFont(prose);
    m_sourceSize = codeFont().pointSizeF();
    auto *title = new StaticTextLabel(m_source.title, this);
    const qreal prosePixels = prose.pointSizeF() * logicalDpiY() / 72;
    title->setTextScale(qRound(prosePixels * 1.5) / qreal(qRound(prosePixels)));
    m_title = title;

    // Wrapped to the window's width, as prose is read. A screen reader
    // reads it by its text; the pane it scrolls in gives it its name.
    auto *explanation = new ProseLabel(m_source.paragraphs, this);
    m_explanation = explanation;

    // Every entry is one line in one font, so the lists measure one entry
    // for all of them.
    m_controls = new QListWidget(this);
    m_controls->setUniformItemSizes(true);
    m_controls->setItemDelegate(new StaticTextDelegate(m_controls));
    m_controls->setAccessibleName(QStringLiteral("ตัวควบคุมในหน้าต่าง"));
    for (const TableRow &row : m_source.reading.rows)
        m_controls->addItem(controlEntry(row));
    auto *controlsLabel = new StaticTextLabel(QStringLiteral("ตัวควบคุม"), this);
    controlsLabel->setBuddy(m_controls);
    m_places = new HintingList(QStringLiteral("เลือกตัวควบคุมจากรายการด้านบน"), this);
    // A place's line wraps rather than lose its function's name at the
    // list's edge.
    m_places->setWordWrap(true);
    m_places->setItemDelegate(new StaticTextDelegate(m_places));
    m_places->setAccessibleName(QStringLiteral("ส่วนของโค้ดที่เกี่ยวกับตัวควบคุม"));
    auto *placesLabel = new StaticTextLabel(QStringLiteral("ส่วนของโค้ด"), this);
    placesLabel->setBuddy(m_places);

    m_files = new QTabWidget(this);
    // Without a frame of its own around the page: the source view has one,
    // and the page's, drawn under it at its full size, took a tenth of the
    // first lesson's opening.
    m_files->setDocumentMode(true);
    // Three short tabs: arrows to scroll them would only be one more stop
    // for Tab.
    m_files->setUsesScrollButtons(false);
    m_files->setAccessibleName(QStringLiteral("ไฟล์ซอร์สโค้ด"));
    m_cppView = makeView(m_source.cpp, m_source.cppName, m_files);
    m_files->addTab(m_cppView, m_source.cppName);
    // The header's view is made when first needed: most learners read the
    // .cpp, and a second source view would slow every lesson's opening.
    m_headerPage = new QWidget(m_files);
    new QVBoxLayout(m_headerPage);
    m_headerPage->layout()->setContentsMargins(0, 0, 0, 0);
    m_files->addTab(m_headerPage, m_source.headerName);
    // The words the lessons use, a tab away from every source; filled when
    // first shown.
    m_glossaryPage = new QTextBrowser(m_files);
    m_glossaryPage->setAccessibleName(QStringLiteral("คำศัพท์"));
    m_files->addTab(m_glossaryPage, QStringLiteral("คำศัพท์"));

    m_findBar = new QWidget(this);
    m_findBox = new QLineEdit(m_findBar);
    m_findBox->setAccessibleName(QStringLiteral("ค้นหาในซอร์สโค้ด"));
    m_findBox->setPlaceholderText(QStringLiteral("ค้นหา"));
    auto *findLabel = new QLabel(QStringLiteral("ค้นหา:"), m_findBar);
    findLabel->setBuddy(m_findBox);
    m_findResult = new QLabel(m_findBar);
    auto *findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addWidget(findLabel);
    findLayout->addWidget(m_findBox, 1);
    findLayout->addWidget(m_findResult);
    m_findBar->hide();

    // A control found by its look on the sample, rather than by its name.
    QStringList names;
    for (const TableRow &row : m_source.reading.rows)
        names << row.control;
    m_picker = new ControlPicker(m_source.form, names, m_host, this);
    m_pickButton = new QPushButton(QStringLiteral("เลือกจากหน้าต่าง"), this);
    m_pickButton->setCheckable(true);
    m_pickButton->setShortcut(PickKey);
    const QString pickHelp =
        QStringLiteral("คลิกตัวควบคุมบนหน้าต่างเพื่อเลือกในบทเรียน กด Esc เพื่อยกเลิก (%1)")
            .arg(PickKey.toString(QKeySequence::NativeText));
    m_pickButton->setToolTip(pickHelp);
    m_pickButton->setAccessibleDescription(pickHelp);
    connect(m_pickButton, &QPushButton::toggled, this, [this](bool on) {
        if (on) {
            m_picker->start();
            if (m_picker->isPicking())
                m_host.announce(this, QStringLiteral("คลิกตัวควบคุมบนหน้าต่าง %1 กด Esc เพื่อยกเลิก")
                                          .arg(m_source.reading.windowName));
        } else {
            m_picker->cancel();
        }
    });
    m_picker->picked = [this](const QString &control) { pickChosen(control); };
    m_picker->ended = [this] { m_pickButton->setChecked(false); };

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_pickButton);
    leftLayout->addWidget(controlsLabel);
    leftLayout->addWidget(m_controls, 3);
    leftLayout->addWidget(placesLabel);
    leftLayout->addWidget(m_places, 2);
    // The sample taken home as a project of the learner's own, with the
    // changes tried on its rows.
    m_saveButton = new QPushButton(QStringLiteral("บันทึกเป็นโปรเจกต์…"), this);
    m_saveButton->setShortcut(QKeySequence::Save);
    const QString saveHelp =
        QStringLiteral("เขียนโค้ดของหน้าต่างนี้ลงในโฟลเดอร์ของตัวเอง เพื่อสร้างและแก้ต่อ (%1)")
            .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText));
    m_saveButton->setToolTip(saveHelp);
    m_saveButton->setAccessibleDescription(saveHelp);
    connect(m_saveButton, &QPushButton::clicked, this, [this] {
        // With Ctrl+S the focus stays in the field the learner typed into.
        m_rowPanel->takeTyping();
        saveProjectFromLesson(this, m_source, editedCpp());
    });
    leftLayout->addWidget(m_saveButton);
    // What the sample runs, under its source, so that the learner sees the
    // handler and what it did together.
    m_trace = new TracePane(m_source.reading, this);
    m_trace->onChosen(
        [this](const QString &control, const QString &signal) { showHandler(control, signal); });
    m_trace->onTaken([this](const HandlerRun &run, TracePane::Shown shown) {
        runTakenIn(run, shown != TracePane::Shown::Not);
    });
    m_trace->onShown([this](const QStringList &newLines, const QString &control,
                            const QString &signal) { traceShown(newLines, control, signal); });
    m_middle = new QSplitter(Qt::Vertical, this);
    m_middle->addWidget(m_files);
    m_middle->addWidget(m_trace);
    m_middle->setStretchFactor(0, 2);
    m_middle->setStretchFactor(1, 1);
    m_middle->setChildrenCollapsible(false);
    m_middle->setCollapsible(1, true);

    // The chosen control's row decoded, beside the source that holds it.
    m_rowPanel = new RowPanel(this);
    m_rowPanel->setSample(&m_host, m_source.form, &m_source.reading);
    connect(m_rowPanel, &RowPanel::rowEdited, this,
            [this](const TableRow &row, const std::optional<DecodedRow> &edited) {
                showEditedRow(row, edited);
                // A change tried in the lesson may be what an exercise asks for.
                m_exercises->recheck();
            });
    auto *splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(m_middle);
    splitter->addWidget(m_rowPanel);
    // In these proportions at any width, so that a small screen narrows
    // the source no more than the lists and the row.
    const QList<int> columns = {250, 530, 400};
    for (int column = 0; column < columns.size(); ++column)
        splitter->setStretchFactor(column, columns[column]);
    splitter->setSizes(columns);

    // Quiet, in the title's row, where it takes no room from the source.
    auto *closeHint = new StaticTextLabel(
        CloseKey.toString(QKeySequence::NativeText) + QStringLiteral(" ปิดบทเรียน"), this);
    closeHint->setForegroundRole(QPalette::PlaceholderText);
    // Which window the lesson is of, by its name and the title on its frame.
    m_windowName =
        new StaticTextLabel(QStringLiteral("หน้าต่าง %1 \"%2\"")
                                .arg(m_source.reading.windowName, m_source.reading.windowTitle),
                            this);
    m_windowName->setForegroundRole(QPalette::PlaceholderText);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title);
    titleRow->addSpacing(12);
    titleRow->addWidget(m_windowName, 0, Qt::AlignBottom);
    titleRow->addStretch();
    titleRow->addWidget(closeHint);

    // The explanation scrolls in a pane of its own above the code, which a
    // long one would otherwise push off the window; dragging the bar between
    // them gives either more room.
    m_explanationArea = new ProseArea(explanation, this);
    m_explanationArea->setAccessibleName(QStringLiteral("คำอธิบาย"));
    m_explanationArea->setAccessibleDescription(m_source.explanation);
    // The exercises beside it, each ticked once done.
    m_exercises = new ExerciseList(m_source.form, m_source.exercises, m_host, this);
    m_exercises->said = [this](const QString &text) { say(text); };
    m_exercises->setVisible(!m_source.exercises.isEmpty());
    auto *top = new QSplitter(this);
    top->addWidget(m_explanationArea);
    top->addWidget(m_exercises);
    // Over the lists and the source, and over the row, as the columns under
    // them divide the width.
    const QList<int> halves = {columns[0] + columns[1], columns[2]};
    top->setStretchFactor(0, halves[0]);
    top->setStretchFactor(1, halves[1]);
    top->setSizes(halves);
    top->setChildrenCollapsible(false);
    m_reading = new QSplitter(Qt::Vertical, this);
    m_reading->addWidget(top);
    m_reading->addWidget(splitter);
    m_reading->setStretchFactor(1, 1);
    m_reading->setChildrenCollapsible(false);

    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(titleRow);
    layout->addWidget(m_reading, 1);
    layout->addWidget(m_findBar);
    setCentralWidget(page);
    resize(ReadingSize);

    // The lesson opens with its first control chosen, so that the lists and
    // the marks show at once what they are for; the source stays at its
    // top, where the lesson begins, and the sample is left as it is.
    if (!m_source.reading.rows.isEmpty())
        markControl(0);
    connect(m_controls, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = m_controls->selectedItems();
        if (!m_marking && !chosen.isEmpty())
            chooseControl(m_controls->row(chosen.first()));
    });
    // The control chosen when the lesson opened is chosen again by a click,
    // which brings its row on view and outlines it as any choice does.
    connect(m_controls, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_controls->row(item) == m_chosen)
            chooseControl(m_chosen);
    });
    connect(m_files, &QTabWidget::currentChanged, this, [this] {
        if (m_files->currentWidget() == m_headerPage)
            headerView();
        else if (m_files->currentWidget() == m_glossaryPage &&
                 m_glossaryPage->document()->isEmpty())
            m_glossaryPage->setHtml(glossaryHtml());
    });
    connect(m_places, &QListWidget::itemSelectionChanged, this, &LessonWindow::goToPlace);
    connect(m_cppView, &QPlainTextEdit::cursorPositionChanged, this, &LessonWindow::followCursor);
    connect(m_findBox, &QLineEdit::returnPressed, this, &LessonWindow::findNext);
    // What the bar said was about the text before this edit.
    connect(m_findBox, &QLineEdit::textEdited, m_findResult, &QLabel::clear);

    auto shortcut = [this](const QKeySequence &keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::ZoomIn, [this] { zoom(1); });
    // Ctrl and the key that has + on it, without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoom(1); });
    shortcut(QKeySequence::ZoomOut, [this] { zoom(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0),
             [this] { setSourceSize(codeFont().pointSizeF()); });
    shortcut(QKeySequence::Find, [this] { showFindBar(); });
    // Help, in a lesson, is what its words mean.
    shortcut(QKeySequence::HelpContents, [this] {
        m_files->setCurrentWidget(m_glossaryPage);
        m_glossaryPage->setFocus(Qt::ShortcutFocusReason);
    });
    shortcut(QKeySequence::FindNext, [this] { findNext(); });
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence &keys : {CloseKey, OtherCloseKey})
        if (!closeKeys.contains(keys))
            closeKeys << keys;
    auto *closing = new QShortcut(this);
    closing->setKeys(closeKeys);
    connect(closing, &QShortcut::activated, this, &QWidget::close);
    auto *hideFind = new QShortcut(QKeySequence(Qt::Key_Escape), m_findBox);
    hideFind->setContext(Qt::WidgetShortcut);
    connect(hideFind, &QShortcut::activated, this, [this] {
        m_findBar->hide();
        currentView()->setFocus(Qt::ShortcutFocusReason);
    });

    // Through the tab bar itself: a tab order from the tab widget starts
    // after the last of its own children, the source views, and Tab would
    // never reach them. The tab widget is no stop of its own, its tab bar
    // is: the tab widget would hand the focus from the source back to it.
    m_files->setFocusPolicy(Qt::NoFocus);
    m_files->tabBar()->setFocusPolicy(Qt::TabFocus);
    setTabOrder(m_controls, m_places);
    setTabOrder(m_places, m_saveButton);
    setTabOrder(m_saveButton, m_files->tabBar());
    setTabOrder(m_files->tabBar(), m_cppView);
    setTabOrder(m_cppView, m_glossaryPage);
    // The trace, under the source, after it.
    setTabOrder(m_glossaryPage, m_trace->list());
    setTabOrder(m_trace->list(), m_trace->pauseButton());
    setTabOrder(m_trace->pauseButton(), m_trace->clearButton());
    setTabOrder(m_trace->clearButton(), m_findBox);
    // The row, right of the source, after it.
    if (QWidget *fields = m_rowPanel->fields()) {
        setTabOrder(m_trace->clearButton(), fields);
        setTabOrder(fields, m_rowPanel->statements());
        setTabOrder(m_rowPanel->statements(), m_rowPanel->editButton());
        setTabOrder(m_rowPanel->editButton(), m_findBox);
    }
    // The explanation, first to read, is the stop before the controls:
    // Shift+Tab from where the lesson opens.
    // The exercises beside it, then the pick over the list of controls.
    setTabOrder(m_findBox, m_explanationArea);
    setTabOrder(m_explanationArea, m_exercises->list());
    setTabOrder(m_exercises->list(), m_exercises->restartButton());
    setTabOrder(m_exercises->restartButton(), m_pickButton);
    setTabOrder(m_pickButton, m_controls);
    // It opens in the list of controls, where the keys choose one.
    m_controls->setFocus(Qt::OtherFocusReason);
    m_cppView->installEventFilter(this);
    m_host.sample(m_source.form).setWatcher(this);
}

// A task done by a run just before the lesson closed is kept done.
LessonWindow::~LessonWindow()
{
    m_host.sample(m_source.form).setWatcher(nullptr);
    m_trace->takeIn();
}

// What the sample's handlers did, as each ends, for the trace to take in.
void LessonWindow::handlerRan(HandlerRun run)
{
    m_trace->add(std::move(run));
}

// An exercise the run did is said with the run's line, as the trace shows
// it: two announcements a moment apart would cut each other off.
void LessonWindow::runTakenIn(const HandlerRun &run, bool lineShown)
{
    m_sayingWithTrace = lineShown;
    m_exercises->noteRun(run);
    m_sayingWithTrace = false;
}

void LessonWindow::say(const QString &text)
{
    if (m_sayingWithTrace)
        m_sayWithTrace << text;
    else
        m_host.announce(this, text);
}

// The control clicked on the sample is chosen as if from the list, and the
// lesson comes back to the front, where its marks are.
void LessonWindow::pickChosen(const QString &control)
{
    const QList<TableRow> &rows = m_source.reading.rows;
    for (int index = 0; index < rows.size(); ++index)
        if (rows[index].control == control)
            chooseControl(index);
    bringToFront(this);
}

// What the trace shows is said once to a screen reader, the new lines in
// one announcement, as a sample's results are, and the last handler flashes
// in the source.
void LessonWindow::traceShown(const QStringList &newLines, const QString &control,
                              const QString &signal)
{
    const QStringList said = newLines + std::exchange(m_sayWithTrace, {});
    if (!said.isEmpty())
        m_host.announce(this, said.join(u'\n'));
    m_cppView->flashLines(linesOf(handlerPlaces(m_source.reading, control, signal)));
}

// A line of the trace chosen: its handler is found, as if chosen among the
// control's places.
void LessonWindow::showHandler(const QString &control, const QString &signal)
{
    const QList<SourcePlace> places = handlerPlaces(m_source.reading, control, signal);
    if (places.isEmpty())
        return;
    const QList<TableRow> &rows = m_source.reading.rows;
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [&](const TableRow &row) { return row.control == control; });
    if (row != rows.cend())
        chooseControl(int(row - rows.cbegin()), false);
    m_marking = true;
    m_files->setCurrentWidget(m_cppView);
    m_cppView->setMarkedLines(linesOf(places));
    m_cppView->scrollToLine(places.first().lines.first);
    m_marking = false;
    m_exercises->noteHandlerChosen(places.first().function);
}

// The explanation gets the room it needs, up to a quarter of the window;
// the code gets the rest. Once, when the window first has its size.
void LessonWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_readingSized)
        return;
    m_readingSized = true;
    const int total = m_reading->height() - m_reading->handleWidth();
    const int wanted = qMax(m_explanation->heightForWidth(m_explanation->width()),
                            m_source.exercises.isEmpty() ? 0 : m_exercises->sizeHint().height());
    const int explanation = qMin(wanted, total / 4);
    m_reading->setSizes({explanation, total - explanation});
    shareMiddleColumn();
}

CodeView *LessonWindow::headerView()
{
    if (!m_headerView) {
        m_headerView = makeView(m_source.header, m_source.headerName, m_headerPage);
        m_headerView->setTextSize(m_sourceSize);
        m_headerPage->layout()->addWidget(m_headerView);
        // At once, not when the event loop next runs, as a widget added to
        // a shown one would be.
        m_headerView->show();
        setTabOrder(m_cppView, m_headerView);
        setTabOrder(m_headerView, m_glossaryPage);
        if (m_chosen >= 0)
            markPlaces(m_headerView,
                       m_source.reading.placesOf(m_source.reading.rows[m_chosen].control));
    }
    return m_headerView;
}

CodeView *LessonWindow::currentView()
{
    return m_files->currentWidget() == m_cppView ? m_cppView : headerView();
}

// Both files in one size, whichever is on view.
void LessonWindow::zoom(int steps)
{
    setSourceSize(m_cppView->font().pointSizeF() + steps);
}

void LessonWindow::setSourceSize(qreal points)
{
    m_sourceSize = points;
    for (CodeView *view : {m_cppView, m_headerView})
        if (view)
            view->setTextSize(points);
}

// The wheel zooms the source view by itself; whatever zooms it, the column
// is shared anew.
bool LessonWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cppView && event->type() == QEvent::FontChange)
        shareMiddleColumn();
    return QMainWindow::eventFilter(watched, event);
}

// The trace takes a third of the middle column, the source the rest; but a
// function, a dozen lines, stays on view at any size of the source, and
// the trace gives up its room for it, down to nothing when what is left
// would not show a line of it. Zooming out gives it back.
void LessonWindow::shareMiddleColumn()
{
    const int column = m_middle->height() - m_middle->handleWidth();
    if (!m_readingSized || column <= 0)
        return;
    const int around = m_files->tabBar()->sizeHint().height() + 2 * m_cppView->frameWidth() + 4;
    const int function = 12 * QFontMetrics(m_cppView->font()).lineSpacing() + around;
    int source = qMax(column - column / 3, function);
    if (column - source < m_trace->minimumSizeHint().height())
        source = column;
    m_middle->setSizes({source, column - source});
}

void LessonWindow::showFindBar()
{
    // Room for the result from the start, so that the box keeps its width
    // when the result appears.
    if (m_findResult->minimumWidth() == 0) {
        const QString said = m_findResult->text();
        m_findResult->setText(NotFound);
        m_findResult->setMinimumWidth(m_findResult->sizeHint().width());
        m_findResult->setText(said);
    }
    m_findBar->show();
    m_findBox->setFocus(Qt::ShortcutFocusReason);
    m_findBox->selectAll();
}

// From the cursor on, and round again from the top.
void LessonWindow::findNext()
{
    const QString wanted = m_findBox->text();
    // Looking for nothing finds nothing, and fails at nothing either.
    m_findResult->clear();
    if (wanted.isEmpty())
        return;
    CodeView *view = currentView();
    bool found = view->find(wanted);
    if (!found) {
        const QTextCursor kept = view->textCursor();
        view->moveCursor(QTextCursor::Start);
        found = view->find(wanted);
        if (!found)
            view->setTextCursor(kept);
    }
    if (found)
        view->revealCursor();
    else
        m_findResult->setText(NotFound);
}

void LessonWindow::chooseControl(int index, bool scroll)
{
    if (index < 0 || index >= m_source.reading.rows.size())
        return;
    markControl(index);
    const TableRow &row = m_source.reading.rows[index];
    if (scroll) {
        m_marking = true;
        m_files->setCurrentWidget(m_cppView);
        m_cppView->scrollToLine(row.lines.first);
        m_marking = false;
    }
    if (QWidget *widget = m_host.sample(m_source.form).control(row.control))
        outlineControl(widget);
}

void LessonWindow::markControl(int index)
{
    m_chosen = index;
    if (m_controls->currentRow() != index) {
        m_marking = true;
        m_controls->setCurrentRow(index);
        m_marking = false;
    }
    const QList<SourcePlace> places =
        m_source.reading.placesOf(m_source.reading.rows[index].control);
    markPlaces(m_cppView, places);
    if (m_headerView)
        markPlaces(m_headerView, places);
    listPlaces(places);
    m_rowPanel->showRow(m_source.reading.rows[index]);
}

// Only the row's own lines change, and into as many lines, so that every
// place the reading found stays on its line.
void LessonWindow::showEditedRow(const TableRow &row, const std::optional<DecodedRow> &edited)
{
    const std::optional<DecodedRow> read = decodeRow(row);
    if (!read)
        return;
    const RowSource source = editedRowSource(m_source.cpp, row, *read, edited.value_or(*read));
    QTextDocument *document = m_cppView->document();
    const QTextBlock first = document->findBlockByNumber(row.lines.first - 1);
    const QTextBlock last = document->findBlockByNumber(row.lines.last - 1);
    if (!first.isValid() || !last.isValid())
        return;
    m_marking = true;
    QTextCursor lines(document);
    lines.setPosition(first.position());
    lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    lines.insertText(source.text);
    m_marking = false;
    if (source.changed.isEmpty()) {
        m_editedFields.remove(row.control);
        m_editedRows.remove(row.control);
    } else {
        m_editedFields.insert(row.control, source.changed);
        m_editedRows.insert(row.control, {row.lines, source.text});
    }
    QList<TextSpan> marks;
    for (const TableRow &each : m_source.reading.rows) {
        const int start = document->findBlockByNumber(each.lines.first - 1).position();
        for (const TextSpan &field : m_editedFields.value(each.control))
            marks.append({start + field.start, start + field.end});
    }
    m_cppView->setMarkedRanges(marks);
}

void LessonWindow::markPlaces(CodeView *view, const QList<SourcePlace> &places)
{
    const SourceFile file = view == m_cppView ? SourceFile::Cpp : SourceFile::Header;
    QList<int> lines;
    for (const SourcePlace &place : places)
        for (int line = place.lines.first; place.file == file && line <= place.lines.last; ++line)
            lines << line;
    view->setMarkedLines(lines);
}

// Putting the cursor on a handler's line, or on a row of the table, chooses
// the control it belongs to without moving the source under the reader.
void LessonWindow::followCursor()
{
    if (m_marking)
        return;
    const int line = m_cppView->currentLine();
    const WindowReading &reading = m_source.reading;
    for (const SourcePlace &place : reading.places) {
        if (place.file != SourceFile::Cpp || !leadsToControl(place) || !place.lines.contains(line))
            continue;
        const auto row =
            std::find_if(reading.rows.cbegin(), reading.rows.cend(),
                         [&](const TableRow &row) { return row.control == place.control; });
        const int index = int(row - reading.rows.cbegin());
        if (index != m_chosen)
            chooseControl(index, false);
        return;
    }
}

namespace {

enum PlaceRole
{
    FileRole = Qt::UserRole,
    LineRole,
    HandlerRole, // the handler's name, on a handler's place
};

QString linesText(const LineRange &range)
{
    return range.first == range.last
               ? QStringLiteral("บรรทัด %1").arg(range.first)
               : QStringLiteral("บรรทัด %1–%2").arg(range.first).arg(range.last);
}

} // namespace

// What the list of places says of one, in the lesson's words.
QString LessonWindow::placeText(const SourcePlace &place) const
{
    const QString where = place.file == SourceFile::Cpp ? QString() : m_source.headerName + u' ';
    QString what;
    switch (place.kind) {
    case PlaceKind::Row:
        what = QStringLiteral("แถวในตาราง");
        break;
    case PlaceKind::Connection:
        what = QStringLiteral("เชื่อมสัญญาณกับ ") + place.function;
        break;
    case PlaceKind::KeyFilter:
        what = QStringLiteral("ตัวกรองการพิมพ์ ") + place.function;
        break;
    case PlaceKind::Handler:
        what = QStringLiteral("ตัวจัดการเหตุการณ์ ") +
               (place.function.isEmpty() ? QStringLiteral("แลมบ์ดา") : place.function);
        break;
    case PlaceKind::Called:
        what = QStringLiteral("เรียก ") + place.function;
        break;
    case PlaceKind::Member:
        what = QStringLiteral("ตัวแปรสมาชิก ") + place.control;
        break;
    case PlaceKind::Read:
        what = QStringLiteral("อ่าน ") + place.control + QStringLiteral(" ใน ") + place.function;
        break;
    case PlaceKind::Write:
        what = QStringLiteral("เขียน ") + place.control + QStringLiteral(" ใน ") + place.function;
        break;
    }
    return where + linesText(place.lines) + QStringLiteral("  ") + what;
}

void LessonWindow::listPlaces(const QList<SourcePlace> &places)
{
    m_marking = true;
    m_places->clear();
    for (const SourcePlace &place : places) {
        auto *item = new QListWidgetItem(placeText(place));
        item->setData(FileRole, int(place.file));
        item->setData(LineRole, place.lines.first);
        if (place.kind == PlaceKind::Handler)
            item->setData(HandlerRole, place.function);
        m_places->addItem(item);
    }
    m_places->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_marking = false;
}

void LessonWindow::goToPlace()
{
    const QList<QListWidgetItem *> chosen = m_places->selectedItems();
    if (m_marking || chosen.isEmpty())
        return;
    const QString handler = chosen.first()->data(HandlerRole).toString();
    if (!handler.isEmpty())
        m_exercises->noteHandlerChosen(handler);
    const auto file = SourceFile(chosen.first()->data(FileRole).toInt());
    CodeView *view = file == SourceFile::Cpp ? m_cppView : headerView();
    m_marking = true;
    m_files->setCurrentWidget(file == SourceFile::Cpp ? m_cppView : m_headerPage);
    view->scrollToLine(chosen.first()->data(LineRole).toInt());
    m_marking = false;
}

// The .cpp with the rows as the learner changed them, every other line as
// the file has it.
QString LessonWindow::editedCpp() const
{
    QStringList lines = m_source.cpp.split(u'\n');
    QList<EditedRow> edited = m_editedRows.values();
    // From the bottom up, so that the lines above keep their numbers.
    std::sort(edited.begin(), edited.end(),
              [](const EditedRow &a, const EditedRow &b) { return a.lines.first > b.lines.first; });
    for (const EditedRow &row : edited)
        if (row.lines.first >= 1 && row.lines.last <= lines.size()) {
            lines.remove(row.lines.first - 1, row.lines.last - row.lines.first + 1);
            lines.insert(row.lines.first - 1, row.text);
        }
    return lines.join(u'\n');
}
