#include "lessonwindow.h"

#include "codeview.h"
#include "cpphighlighter.h"
#include "lessons.h"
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

QFont codeFont()
{
    // Tlwg Typo has the Thai glyphs that most monospaced faces lack, so the
    // captions in the table keep their columns, and it sets a Thai vowel or
    // tone mark on its letter; Tlwg Mono, from the same family, gives each
    // mark a column of its own, beside the letter it belongs to.
    QFont font(QStringLiteral("Tlwg Typo"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(11);
    // Unhinted glyphs are drawn straight from their outlines: the first
    // lesson of a run draws every glyph of the face for the first time, and
    // hinting each one took a fifth of its opening.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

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

// The text a lesson window is titled with, for the sample window of that title.
QString lessonTitle(const QString &windowTitle)
{
    return QStringLiteral("บทเรียน: ") + windowTitle;
}

} // namespace

LessonWindow::LessonWindow(LessonSource source) : m_source(std::move(source))
{
    setObjectName(QStringLiteral("lesson_") + m_source.form);
    setWindowTitle(lessonTitle(m_source.windowTitle));
    setAccessibleName(windowTitle());

    // The title, the explanation and the controls' names are the source's
    // own words, set in the source's face: the first lesson of a run loads
    // and draws that face for the source anyway, and each face more, or a
    // bold one, costs a good part of a frame. The title is one and a half
    // times larger, in the same weight, drawn from the same size scaled up:
    // a size more is loaded and drawn like a face more. Qt sets a face at a
    // whole number of pixels, so the scale is the one between those.
    const QFont sourceFace = codeFont();
    auto *title = new StaticTextLabel(m_source.title, this);
    title->setFont(sourceFace);
    const qreal sourcePixels = sourceFace.pointSizeF() * logicalDpiY() / 72;
    title->setTextScale(qRound(sourcePixels * 1.5) / qreal(qRound(sourcePixels)));
    m_title = title;

    // Broken where the comment breaks its lines, which are short enough for
    // the window: wrapping Thai anew at every layout costs more than the
    // rest of the window.
    m_explanation = new StaticTextLabel(m_source.explanation, this);
    m_explanation->setFont(sourceFace);
    m_explanation->setAccessibleName(QStringLiteral("คำอธิบาย"));
    m_explanation->setAccessibleDescription(m_source.explanation);

    // Every entry is one line in one font, so the lists measure one entry
    // for all of them.
    m_controls = new QListWidget(this);
    m_controls->setUniformItemSizes(true);
    m_controls->setItemDelegate(new StaticTextDelegate(m_controls));
    m_controls->setFont(sourceFace);
    m_controls->setAccessibleName(QStringLiteral("ตัวควบคุมในหน้าต่าง"));
    for (const LessonControl &control : m_source.controls)
        m_controls->addItem(control.name + QStringLiteral("  (") + kindName(control.kind) + u')');
    auto *controlsLabel = new StaticTextLabel(QStringLiteral("ตัวควบคุม"), this);
    controlsLabel->setBuddy(m_controls);
    m_places = new QListWidget(this);
    m_places->setUniformItemSizes(true);
    m_places->setAccessibleName(QStringLiteral("ส่วนของโค้ดที่เกี่ยวกับตัวควบคุม"));
    auto *placesLabel = new StaticTextLabel(QStringLiteral("ส่วนของโค้ด"), this);
    placesLabel->setBuddy(m_places);

    m_files = new QTabWidget(this);
    m_files->setAccessibleName(QStringLiteral("แฟ้มซอร์สโค้ด"));
    m_cppView = makeView(m_source.cpp, m_source.cppName, m_files);
    // The header fills its view when first needed: most learners read the
    // .cpp, and laying out a second file would slow every lesson's opening.
    m_headerView = makeView(QString(), m_source.headerName, m_files);
    m_files->addTab(m_cppView, m_source.cppName);
    m_files->addTab(m_headerView, m_source.headerName);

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

    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_title);
    layout->addWidget(m_explanation);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_findBar);
    setCentralWidget(page);
    resize(960, 680);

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
        if (m_files->currentWidget() == m_headerView)
            fillHeader();
    });
    connect(m_places, &QListWidget::itemSelectionChanged, this, &LessonWindow::goToPlace);
    connect(m_cppView, &QPlainTextEdit::cursorPositionChanged, this, &LessonWindow::followCursor);
    connect(m_findBox, &QLineEdit::returnPressed, this, &LessonWindow::findNext);

    auto shortcut = [this](const QKeySequence &keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::ZoomIn, [this] { zoom(1); });
    // Ctrl and the key that has + on it, without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoom(1); });
    shortcut(QKeySequence::ZoomOut, [this] { zoom(-1); });
    shortcut(QKeySequence::Find, [this] { showFindBar(); });
    shortcut(QKeySequence::FindNext, [this] { findNext(); });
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
    setTabOrder(m_cppView, m_headerView);
    setTabOrder(m_headerView, m_findBox);
}

void LessonWindow::fillHeader()
{
    if (m_headerView->document()->isEmpty() && !m_source.header.isEmpty())
        m_headerView->setPlainText(m_source.header);
}

CodeView *LessonWindow::currentView() const
{
    return static_cast<CodeView *>(m_files->currentWidget());
}

void LessonWindow::zoom(int steps)
{
    for (CodeView *view : {m_cppView, m_headerView}) {
        if (steps > 0)
            view->zoomIn(steps);
        else
            view->zoomOut(-steps);
    }
}

void LessonWindow::showFindBar()
{
    m_findBar->show();
    m_findBox->setFocus(Qt::ShortcutFocusReason);
    m_findBox->selectAll();
}

// From the cursor on, and round again from the top.
void LessonWindow::findNext()
{
    const QString wanted = m_findBox->text();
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
    m_findResult->setText(found ? QString() : QStringLiteral("ไม่พบ"));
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
    if (index < 0 || index >= m_source.controls.size())
        return;
    m_chosen = index;
    const LessonControl &control = m_source.controls[index];
    if (m_controls->currentRow() != index) {
        m_marking = true;
        m_controls->setCurrentRow(index);
        m_marking = false;
    }

    QList<QTextEdit::ExtraSelection> marks;
    QList<LineRange> ranges = {control.row};
    ranges += control.handlers;
    ranges += control.called;
    for (const LineRange &range : ranges)
        for (int line = range.first; line <= range.last; ++line)
            marks << markLine(m_cppView->document(), line);
    m_cppView->setExtraSelections(marks);
    fillHeader();
    QList<QTextEdit::ExtraSelection> memberMarks;
    if (control.memberLine > 0)
        memberMarks << markLine(m_headerView->document(), control.memberLine);
    m_headerView->setExtraSelections(memberMarks);
    listPlaces(control);

    if (scroll) {
        m_marking = true;
        m_files->setCurrentWidget(m_cppView);
        m_cppView->scrollToLine(control.row.first);
        m_marking = false;
    }

    if (QWidget *sample = openSample(m_source.form))
        if (auto *widget = sample->findChild<QWidget *>(control.name))
            outlineControl(widget);
}

// Putting the cursor on a handler's line, or on a row of the table, chooses
// the control it belongs to without moving the source under the reader.
void LessonWindow::followCursor()
{
    if (m_marking)
        return;
    const int line = m_cppView->currentLine();
    for (int i = 0; i < m_source.controls.size(); ++i) {
        const LessonControl &control = m_source.controls[i];
        bool belongs = control.row.contains(line);
        for (const LineRange &range : control.handlers)
            belongs = belongs || range.contains(line);
        if (belongs) {
            if (i != m_chosen)
                chooseControl(i, false);
            return;
        }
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

void LessonWindow::listPlaces(const LessonControl &control)
{
    m_marking = true;
    m_places->clear();
    auto add = [this](int file, const LineRange &range, const QString &what) {
        const QString where = file == 0 ? QString() : m_source.headerName + u' ';
        auto *item = new QListWidgetItem(where + linesText(range) + QStringLiteral("  ") + what);
        item->setData(FileRole, file);
        item->setData(LineRole, range.first);
        m_places->addItem(item);
    };
    add(0, control.row, QStringLiteral("แถวในตาราง"));
    for (int i = 0; i < control.handlers.size(); ++i)
        add(0, control.handlers[i], control.handlerPlaces.value(i));
    for (int i = 0; i < control.called.size(); ++i)
        add(0, control.called[i], QStringLiteral("เรียก ") + control.calledNames.value(i));
    if (control.memberLine > 0)
        add(1, {control.memberLine, control.memberLine}, QStringLiteral("สมาชิก ") + control.name);
    m_places->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_marking = false;
}

void LessonWindow::goToPlace()
{
    const QList<QListWidgetItem *> chosen = m_places->selectedItems();
    if (m_marking || chosen.isEmpty())
        return;
    CodeView *view = chosen.first()->data(FileRole).toInt() == 0 ? m_cppView : m_headerView;
    m_marking = true;
    m_files->setCurrentWidget(view);
    view->scrollToLine(chosen.first()->data(LineRole).toInt());
    m_marking = false;
}
