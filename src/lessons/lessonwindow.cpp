#include "lessonwindow.h"

#include "codefont.h"
#include "codeview.h"
#include "cpphighlighter.h"
#include "hintinglist.h"
#include "outline.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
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

QTextEdit::ExtraSelection markLine(QTextDocument *document, int line)
{
    QTextEdit::ExtraSelection mark;
    // The whole line, however many times it wraps.
    mark.cursor = QTextCursor(document->findBlockByNumber(line - 1));
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    mark.format.setBackground(QColor(0xFF, 0xF0, 0xA0));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    return mark;
}

// The Thai name of a kind of control, as the lesson lists it.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::CommandButton:
        return QStringLiteral("ปุ่ม");
    case Kind::Label:
        return QStringLiteral("ป้าย");
    case Kind::TextBox:
        return QStringLiteral("กล่องข้อความ");
    case Kind::CheckBox:
        return QStringLiteral("กล่องกาเครื่องหมาย");
    case Kind::OptionButton:
        return QStringLiteral("ปุ่มตัวเลือก");
    case Kind::ComboBox:
        return QStringLiteral("กล่องคอมโบ");
    case Kind::ListBox:
        return QStringLiteral("กล่องรายการ");
    case Kind::Frame:
        return QStringLiteral("กรอบ");
    case Kind::Shape:
        return QStringLiteral("รูปทรง");
    case Kind::Timer:
        return QStringLiteral("ตัวจับเวลา");
    }
    return {};
}

// What the lesson marks and lists of a control: where it is declared,
// connected and handled. What its functions read and write of it is not
// shown yet.
bool isShown(const SourcePlace &place)
{
    return place.kind != PlaceKind::Read && place.kind != PlaceKind::Write;
}

// The places that choose their control when the cursor is put on them.
bool leadsToControl(const SourcePlace &place)
{
    return place.kind == PlaceKind::Row || place.kind == PlaceKind::Connection ||
           place.kind == PlaceKind::KeyFilter || place.kind == PlaceKind::Handler;
}

// Ctrl+W closes a lesson on every desktop, and so does Ctrl+F4, which
// closes a document's window on some; besides whatever else the desktop
// closes a window with.
const QKeySequence CloseKey(Qt::CTRL | Qt::Key_W);
const QKeySequence OtherCloseKey(Qt::CTRL | Qt::Key_F4);

const QString NotFound = QStringLiteral("ไม่พบ");

// The text a lesson window is titled with, for the sample window of that title.
QString lessonTitle(const QString &windowTitle)
{
    return QStringLiteral("บทเรียน: ") + windowTitle;
}

} // namespace

LessonWindow::LessonWindow(LessonSource source, const LessonHost &host)
    : m_source(std::move(source)), m_host(host)
{
    setObjectName(QStringLiteral("lesson_") + m_source.form);
    setWindowTitle(lessonTitle(m_source.reading.windowTitle));
    setAccessibleName(windowTitle());

    // Everything the lesson says is set in the source's face, its own
    // labels, lists and tabs too: the first lesson of a run loads and draws
    // that face for the source anyway, and each face more, or a bold one,
    // costs a good part of a frame. The title is one and a half times
    // larger, in the same weight, drawn from the same size scaled up: a size
    // more is loaded and drawn like a face more. Qt sets a face at a whole
    // number of pixels, so the scale is the one between those.
    const QFont sourceFace = codeFont();
    setFont(sourceFace);
    m_sourceSize = sourceFace.pointSizeF();
    auto *title = new StaticTextLabel(m_source.title, this);
    const qreal sourcePixels = sourceFace.pointSizeF() * logicalDpiY() / 72;
    title->setTextScale(qRound(sourcePixels * 1.5) / qreal(qRound(sourcePixels)));
    m_title = title;

    // Broken where the comment breaks its lines, which are short enough for
    // the window: wrapping Thai anew at every layout costs more than the
    // rest of the window.
    m_explanation = new StaticTextLabel(m_source.explanation, this);
    m_explanation->setAccessibleName(QStringLiteral("คำอธิบาย"));
    m_explanation->setAccessibleDescription(m_source.explanation);

    // Every entry is one line in one font, so the lists measure one entry
    // for all of them.
    m_controls = new QListWidget(this);
    m_controls->setUniformItemSizes(true);
    m_controls->setItemDelegate(new StaticTextDelegate(m_controls));
    m_controls->setAccessibleName(QStringLiteral("ตัวควบคุมในหน้าต่าง"));
    for (const TableRow &row : m_source.reading.rows)
        m_controls->addItem(row.control + QStringLiteral("  (") + kindName(row.kind) + u')');
    auto *controlsLabel = new StaticTextLabel(QStringLiteral("ตัวควบคุม"), this);
    controlsLabel->setBuddy(m_controls);
    m_places = new HintingList(QStringLiteral("เลือกตัวควบคุมจากรายการด้านบน"), this);
    // A place's line wraps rather than lose its function's name at the
    // list's edge.
    m_places->setWordWrap(true);
    m_places->setAccessibleName(QStringLiteral("ส่วนของโค้ดที่เกี่ยวกับตัวควบคุม"));
    auto *placesLabel = new StaticTextLabel(QStringLiteral("ส่วนของโค้ด"), this);
    placesLabel->setBuddy(m_places);

    m_files = new QTabWidget(this);
    // Without a frame of its own around the page: the source view has one,
    // and the page's, drawn under it at its full size, took a tenth of the
    // first lesson's opening.
    m_files->setDocumentMode(true);
    m_files->setAccessibleName(QStringLiteral("แฟ้มซอร์สโค้ด"));
    m_cppView = makeView(m_source.cpp, m_source.cppName, m_files);
    m_files->addTab(m_cppView, m_source.cppName);
    // The header's view is made when first needed: most learners read the
    // .cpp, and a second source view would slow every lesson's opening.
    m_headerPage = new QWidget(m_files);
    new QVBoxLayout(m_headerPage);
    m_headerPage->layout()->setContentsMargins(0, 0, 0, 0);
    m_files->addTab(m_headerPage, m_source.headerName);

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

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(controlsLabel);
    leftLayout->addWidget(m_controls, 3);
    leftLayout->addWidget(placesLabel);
    leftLayout->addWidget(m_places, 2);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(m_files);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 660});

    // Quiet, in the title's row, where it takes no room from the source.
    auto *closeHint = new StaticTextLabel(
        CloseKey.toString(QKeySequence::NativeText) + QStringLiteral(" ปิดบทเรียน"), this);
    closeHint->setForegroundRole(QPalette::PlaceholderText);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(closeHint);

    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(titleRow);
    layout->addWidget(m_explanation);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_findBar);
    setCentralWidget(page);
    resize(ReadingSize);

    // The list starts at its first entry without choosing it, so that the
    // focus coming into the list does not choose a control by itself; a
    // click, an arrow key or Space chooses one.
    m_controls->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    connect(m_controls, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = m_controls->selectedItems();
        if (!m_marking && !chosen.isEmpty())
            chooseControl(m_controls->row(chosen.first()));
    });
    connect(m_files, &QTabWidget::currentChanged, this, [this] {
        if (m_files->currentWidget() == m_headerPage)
            headerView();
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
    setTabOrder(m_places, m_files->tabBar());
    setTabOrder(m_files->tabBar(), m_cppView);
    setTabOrder(m_cppView, m_findBox);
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
        setTabOrder(m_headerView, m_findBox);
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

QList<int> LessonWindow::markedLines(const CodeView *view) const
{
    QList<int> lines;
    for (const QTextEdit::ExtraSelection &mark : view->extraSelections())
        lines << mark.cursor.blockNumber() + 1;
    return lines;
}

void LessonWindow::chooseControl(int index, bool scroll)
{
    const QList<TableRow> &rows = m_source.reading.rows;
    if (index < 0 || index >= rows.size())
        return;
    m_chosen = index;
    const TableRow &row = rows[index];
    if (m_controls->currentRow() != index) {
        m_marking = true;
        m_controls->setCurrentRow(index);
        m_marking = false;
    }

    QList<SourcePlace> places = m_source.reading.placesOf(row.control);
    places.removeIf([](const SourcePlace &place) { return !isShown(place); });
    for (CodeView *view : {m_cppView, headerView()}) {
        const SourceFile file = view == m_cppView ? SourceFile::Cpp : SourceFile::Header;
        QList<int> lines;
        QList<QTextEdit::ExtraSelection> marks;
        for (const SourcePlace &place : std::as_const(places))
            for (int line = place.lines.first; place.file == file && line <= place.lines.last;
                 ++line)
                if (!lines.contains(line)) {
                    lines << line;
                    marks << markLine(view->document(), line);
                }
        view->setExtraSelections(marks);
    }
    listPlaces(places);

    if (scroll) {
        m_marking = true;
        m_files->setCurrentWidget(m_cppView);
        m_cppView->scrollToLine(row.lines.first);
        m_marking = false;
    }

    if (QWidget *widget = m_host.control(m_source.form, row.control))
        outlineControl(widget);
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
        what = QStringLiteral("เชื่อมกับ ") + place.function;
        break;
    case PlaceKind::KeyFilter:
        what = QStringLiteral("ตัวกรองการพิมพ์ ") + place.function;
        break;
    case PlaceKind::Handler:
        what = QStringLiteral("ตัวจัดการ ") +
               (place.function.isEmpty() ? QStringLiteral("แลมบ์ดา") : place.function);
        break;
    case PlaceKind::Called:
        what = QStringLiteral("เรียก ") + place.function;
        break;
    case PlaceKind::Member:
        what = QStringLiteral("สมาชิก ") + place.control;
        break;
    case PlaceKind::Read:
        what = QStringLiteral("อ่านค่าใน ") + place.function;
        break;
    case PlaceKind::Write:
        what = QStringLiteral("เปลี่ยนค่าใน ") + place.function;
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
    const auto file = SourceFile(chosen.first()->data(FileRole).toInt());
    CodeView *view = file == SourceFile::Cpp ? m_cppView : headerView();
    m_marking = true;
    m_files->setCurrentWidget(file == SourceFile::Cpp ? m_cppView : m_headerPage);
    view->scrollToLine(chosen.first()->data(LineRole).toInt());
    m_marking = false;
}
