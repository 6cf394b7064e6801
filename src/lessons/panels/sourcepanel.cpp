#include "sourcepanel.h"

#include "buildbar.h"
#include "codeview.h"
#include "compilermessagelist.h"
#include "cpphighlighter.h"
#include "glossarypage.h"
#include "lesson.h"
#include "lessonfonts.h"
#include "placesmodel.h"
#include "traceline.h"
#include "twinpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString viewName(const QString &fileName)
{
    return QStringLiteral("ซอร์สโค้ด ") + fileName;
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

const QString NotFound = QStringLiteral("ไม่พบ");

} // namespace

SourcePanel::SourcePanel(Lesson &lesson, QWidget *parent) : QWidget(parent), m_lesson(lesson)
{
    const LessonSource &source = m_lesson.source();
    m_sourceSize = codeFont().pointSizeF();
    m_files = new QTabWidget(this);
    // Without a frame of its own around the page: the source view has one.
    m_files->setDocumentMode(true);
    // Short tabs: arrows to scroll them would only be one more stop
    // for Tab.
    m_files->setUsesScrollButtons(false);
    // A narrow lesson shortens the tabs' names rather than widening the
    // column for them all.
    m_files->setElideMode(Qt::ElideRight);
    m_files->setAccessibleName(QStringLiteral("ไฟล์ซอร์สโค้ด"));
    m_cppView = sourceView(m_lesson.editedCpp(), source.cppName, m_files);
    m_files->addTab(m_cppView, source.cppName);
    // Most learners read the .cpp: the header's view waits until it is
    // first needed.
    m_headerPage = new QWidget(m_files);
    new QVBoxLayout(m_headerPage);
    m_headerPage->layout()->setContentsMargins(0, 0, 0, 0);
    m_files->addTab(m_headerPage, source.headerName);
    // The same window written in Qt alone, the bridge from the collection's
    // own functions to the Qt that books use.
    if (!m_lesson.twin().form.isEmpty()) {
        m_twinPage = new TwinPage(m_lesson, m_files);
        m_files->addTab(m_twinPage, QStringLiteral("Qt ล้วน"));
    }
    // The words the lessons use, a tab away from every source.
    m_glossaryPage = new GlossaryPage(m_files);
    m_files->addTab(m_glossaryPage, QStringLiteral("คำศัพท์"));

    // The .cpp made editable, and the file back, beside the files' tabs,
    // where they take no line from the source.
    auto *editBar = new QWidget(m_files);
    m_editButton = new QToolButton(editBar);
    m_editButton->setText(QStringLiteral("แก้โค้ด"));
    m_editButton->setShortcut(editKey());
    m_cppView->leaveKeyToWindow(editKey());
    const QString editHelp = QStringLiteral("พิมพ์แก้โค้ดในไฟล์ %1 บทเรียนจะอ่านโค้ดที่แก้เมื่อหยุดพิมพ์ (%2)")
                                 .arg(source.cppName, editKey().toString(QKeySequence::NativeText));
    m_editButton->setToolTip(editHelp);
    m_editButton->setAccessibleDescription(editHelp);
    m_restoreButton = new QToolButton(editBar);
    m_restoreButton->setText(QStringLiteral("คืนโค้ดเดิม"));
    const QString restoreHelp =
        QStringLiteral("ทิ้งโค้ดที่แก้ แล้วกลับไปใช้โค้ดเดิมของไฟล์ %1").arg(source.cppName);
    m_restoreButton->setToolTip(restoreHelp);
    m_restoreButton->setAccessibleDescription(restoreHelp);
    auto *editLayout = new QHBoxLayout(editBar);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(m_editButton);
    editLayout->addWidget(m_restoreButton);
    // Building the code goes with editing it, on the files' row, where it
    // takes no line from the code.
    // Side by side as on a tool bar: the row is as narrow as the lesson's
    // narrowest source column allows.
    m_buildBar = new BuildBar(*m_lesson.session(), this);
    m_buildBar->buildButton()->setParent(editBar);
    editLayout->setSpacing(0);
    editLayout->addWidget(m_buildBar->buildButton());
    m_files->setCornerWidget(editBar, Qt::TopRightCorner);
    // Under the source, and only while the edited text does not read.
    m_unreadLabel =
        new QLabel(QStringLiteral("อ่านตารางผังหน้าต่างในโค้ดที่แก้ไม่ได้ บทเรียนแสดงตามการอ่านครั้งล่าสุด"), this);
    m_unreadLabel->setForegroundRole(QPalette::PlaceholderText);
    m_unreadLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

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
    m_messageList = new CompilerMessageList(*m_lesson.session(), source.cppName, m_cppView, this);
    // A few messages on view, the rest a scroll away, leaving the code its room.
    m_messageList->setMaximumHeight(6 * m_messageList->fontMetrics().lineSpacing());

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_files, 1);
    m_layout->addWidget(m_unreadLabel);
    m_layout->addWidget(m_findBar);
    m_layout->addWidget(m_buildBar);
    m_layout->addWidget(m_messageList);

    showEditing(m_lesson.isEditing());
    markChosen();
    connect(&m_lesson, &Lesson::controlChosen, this, [this](int index, bool reveal) {
        markChosen();
        // On the twin's tab, the twin shows the control's lines itself.
        if (reveal && (!m_twinPage || m_files->currentWidget() != m_twinPage))
            showLine(SourceFile::Cpp, m_lesson.reading().rows[index].lines.first);
    });
    connect(&m_lesson, &Lesson::rowEdited, this, &SourcePanel::showEditedRow);
    connect(&m_lesson, &Lesson::editingChanged, this, &SourcePanel::showEditing);
    connect(&m_lesson, &Lesson::textEdited, this, [this] {
        m_unreadLabel->hide();
        markChosen();
    });
    connect(&m_lesson, &Lesson::editedTextUnread, m_unreadLabel, &QWidget::show);
    connect(m_editButton, &QToolButton::clicked, this, &SourcePanel::editButtonClicked);
    connect(m_restoreButton, &QToolButton::clicked, this, &SourcePanel::restoreButtonClicked);
    connect(m_cppView, &QPlainTextEdit::textChanged, this, &SourcePanel::cppTextChanged);
    connect(&m_lesson, &Lesson::handlerShown, this, &SourcePanel::showHandler);
    connect(&m_lesson, &Lesson::placeShown, this, &SourcePanel::showLine);
    // The handler that ran last flashes in the source.
    connect(m_lesson.trace(), &TraceModel::shown, this,
            [this](const QStringList &, const QString &control, const QString &signal) {
                m_cppView->flashLines(linesOf(handlerPlaces(m_lesson.reading(), control, signal)));
            });
    connect(m_files, &QTabWidget::currentChanged, this, [this] {
        if (m_files->currentWidget() == m_headerPage)
            headerView();
    });
    connect(m_cppView, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { emit cursorMoved(m_cppView->currentLine()); });
    connect(this, &SourcePanel::cursorMoved, this, &SourcePanel::followCursor);
    connect(m_findBox, &QLineEdit::returnPressed, this, &SourcePanel::findNext);
    // What the bar said was about the text before this edit.
    connect(m_findBox, &QLineEdit::textEdited, m_findResult, &QLabel::clear);

    auto shortcut = [this](const QKeySequence &keys, auto action) {
        auto *key = new QShortcut(keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, action);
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
    setTabOrder(m_files->tabBar(), m_editButton);
    setTabOrder(m_editButton, m_restoreButton);
    setTabOrder(m_restoreButton, m_buildBar->buildButton());
    setTabOrder(m_buildBar->buildButton(), m_cppView);
    setTabOrder(m_cppView, m_glossaryPage);
    setTabOrder(m_glossaryPage, m_findBox);
    const QList<QWidget *> buildStops = {m_findBox, m_buildBar->cancelButton(),
                                         m_buildBar->stopButton(), m_buildBar->outcomeLabel(),
                                         m_messageList};
    for (qsizetype i = 1; i < buildStops.size(); ++i)
        setTabOrder(buildStops[i - 1], buildStops[i]);
}

QKeySequence SourcePanel::editKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_E);
}

void SourcePanel::addUnderSource(QWidget *widget)
{
    m_layout->insertWidget(m_layout->indexOf(m_findBar), widget);
}

// From the .cpp as the lesson shows it, with the changes tried on its rows;
// pressed again, it only brings the learner back to the text.
void SourcePanel::editButtonClicked()
{
    if (!m_lesson.isEditing())
        m_lesson.setEditedText(m_lesson.editedCpp());
    m_files->setCurrentWidget(m_cppView);
    m_cppView->setFocus(Qt::ShortcutFocusReason);
}

// What was typed is lost only when the learner agrees.
void SourcePanel::restoreButtonClicked()
{
    if (m_lesson.editedText() != m_lesson.source().cpp &&
        QMessageBox::question(window(), QStringLiteral("คืนโค้ดเดิม"),
                              QStringLiteral("ทิ้งโค้ดที่แก้ แล้วกลับไปใช้โค้ดเดิมของไฟล์ %1 หรือไม่")
                                  .arg(m_lesson.source().cppName),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    m_lesson.restoreOriginal();
    m_cppView->setFocus(Qt::OtherFocusReason);
}

// Back to the file, the view keeps the line it was on.
void SourcePanel::showEditing(bool editing)
{
    const QString fileName = m_lesson.source().cppName;
    m_cppView->setAccessibleName(editing ? viewName(fileName) + QStringLiteral(" แก้ไขได้")
                                         : viewName(fileName));
    // Beside แก้โค้ด only while there is something to give back: the tabs
    // beside them keep their room.
    m_restoreButton->setVisible(editing);
    m_unreadLabel->hide();
    m_cppView->setEditable(editing);
    if (!editing && m_cppView->toPlainText() != m_lesson.source().cpp) {
        const QSignalBlocker quiet(this);
        const int line = m_cppView->currentLine();
        m_cppView->setPlainText(m_lesson.source().cpp);
        m_cppView->setMarkedRanges({});
        m_cppView->scrollToLine(line);
    }
}

void SourcePanel::cppTextChanged()
{
    if (m_cppView->isEditable())
        m_lesson.setEditedText(m_cppView->toPlainText());
}

QTextBrowser *SourcePanel::glossaryView() const
{
    return m_glossaryPage;
}

CodeView *SourcePanel::headerView()
{
    if (!m_headerView) {
        const LessonSource &source = m_lesson.source();
        m_headerView = sourceView(source.header, source.headerName, m_headerPage);
        m_headerView->setTextSize(m_sourceSize);
        m_headerPage->layout()->addWidget(m_headerView);
        // At once, not when the event loop next runs, as a widget added to
        // a shown one would be.
        m_headerView->show();
        setTabOrder(m_cppView, m_headerView);
        setTabOrder(m_headerView, m_glossaryPage);
        markPlaces(m_headerView, m_lesson.places()->places());
    }
    return m_headerView;
}

void SourcePanel::markChosen()
{
    markPlaces(m_cppView, m_lesson.places()->places());
    if (m_headerView)
        markPlaces(m_headerView, m_lesson.places()->places());
}

void SourcePanel::markPlaces(CodeView *view, const QList<SourcePlace> &places)
{
    const SourceFile file = view == m_cppView ? SourceFile::Cpp : SourceFile::Header;
    QList<int> lines;
    for (const SourcePlace &place : places)
        for (int line = place.lines.first; place.file == file && line <= place.lines.last; ++line)
            lines << line;
    view->setMarkedLines(lines);
}

// Quiet: the cursor it moves is not the learner's, and chooses nothing.
// The same for every move of the cursor below.
void SourcePanel::showLine(SourceFile file, int line)
{
    const QSignalBlocker quiet(this);
    CodeView *view = file == SourceFile::Cpp ? m_cppView : headerView();
    m_files->setCurrentWidget(file == SourceFile::Cpp ? m_cppView : m_headerPage);
    view->scrollToLine(line);
}

void SourcePanel::showHandler(const QList<SourcePlace> &places)
{
    const QSignalBlocker quiet(this);
    m_files->setCurrentWidget(m_cppView);
    m_cppView->setMarkedLines(linesOf(places));
    m_cppView->scrollToLine(places.first().lines.first);
}

// Only the row's own lines change, and into as many lines, so that every
// place the reading found stays on its line.
void SourcePanel::showEditedRow(const TableRow &row, const QString &text)
{
    QTextDocument *document = m_cppView->document();
    const QTextBlock first = document->findBlockByNumber(row.lines.first - 1);
    const QTextBlock last = document->findBlockByNumber(row.lines.last - 1);
    if (!first.isValid() || !last.isValid())
        return;
    {
        const QSignalBlocker quiet(this);
        QTextCursor lines(document);
        lines.setPosition(first.position());
        lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        lines.insertText(text);
    }
    m_cppView->setMarkedRanges(m_lesson.editedFields());
}

// Putting the cursor on a handler's line, or on a row of the table, chooses
// the control it belongs to without moving the source under the reader.
void SourcePanel::followCursor(int line)
{
    const WindowReading &reading = m_lesson.reading();
    for (const SourcePlace &place : reading.places) {
        if (place.file != SourceFile::Cpp || !leadsToControl(place) || !place.lines.contains(line))
            continue;
        const auto row =
            std::find_if(reading.rows.cbegin(), reading.rows.cend(),
                         [&](const TableRow &row) { return row.control == place.control; });
        const int index = int(row - reading.rows.cbegin());
        if (index != m_lesson.chosenControl())
            m_lesson.chooseControl(index, false);
        return;
    }
}

CodeView *SourcePanel::currentView()
{
    return m_files->currentWidget() == m_cppView ? m_cppView : headerView();
}

// Both files in one size, whichever is on view.
void SourcePanel::zoom(int steps)
{
    setSourceSize(m_cppView->font().pointSizeF() + steps);
}

void SourcePanel::setSourceSize(qreal points)
{
    m_sourceSize = points;
    for (CodeView *view : {m_cppView, m_headerView})
        if (view)
            view->setTextSize(points);
}

void SourcePanel::showFindBar()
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
void SourcePanel::findNext()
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
