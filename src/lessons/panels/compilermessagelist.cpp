#include "compilermessagelist.h"

#include "codeview.h"
#include "compilermessagemodel.h"
#include "learnersession.h"

#include <QHeaderView>
#include <QTextBlock>
#include <QTimer>

CompilerMessageList::CompilerMessageList(LearnerSession &session, const QString &cppName,
                                         CodeView *cppView, QWidget *parent)
    : QTreeView(parent), m_session(session), m_cppName(cppName), m_cppView(cppView),
      m_model(new CompilerMessageModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setWordWrap(true);
    setAllColumnsShowFocus(true);
    setAccessibleName(QStringLiteral("ข้อความของคอมไพเลอร์"));
    // The Thai explanation takes the room, the compiler's own text beside it
    // a third of the list's width.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(CompilerMessageModel::PlaceColumn,
                                   QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(CompilerMessageModel::ExplanationColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(CompilerMessageModel::CompilerTextColumn,
                                   QHeaderView::Interactive);
    hide();
    connect(&m_session, &LearnerSession::messagesChanged, this, &CompilerMessageList::showMessages);
    connect(this, &QTreeView::activated, this, &CompilerMessageList::goToMessage);
    connect(this, &QTreeView::clicked, this, &CompilerMessageList::goToMessage);
}

// The messages of the .cpp on their lines; those of other files, the
// window's header among them, are listed only.
void CompilerMessageList::showMessages()
{
    const QList<CompilerMessage> &messages = m_session.messages();
    m_model->setMessages(messages);
    QList<CodeView::MessageMark> marks;
    const QTextDocument *document = m_cppView->document();
    for (const CompilerMessage &message : messages) {
        const QTextBlock block = document->findBlockByNumber(message.line - 1);
        if (message.line <= 0 || !block.isValid() || !message.file.endsWith(m_cppName))
            continue;
        const int length = block.length() - 1;
        // GCC's range ends on its last column: one past it, counted from 0.
        const int start = qBound(0, message.column - 1, length);
        const int end = qBound(start, qMax(message.endColumn, message.column), length);
        marks.append({message.line,
                      message.severity == CompilerMessage::Severity::Error,
                      {block.position() + start, block.position() + end}});
    }
    m_cppView->setMessageMarks(marks);
    setVisible(!messages.isEmpty());
    if (!messages.isEmpty())
        setCurrentIndex(m_model->index(0, 0));
}

// The view tells a screen reader of its current message only as it moves
// with the focus in the view, and tells of itself as the focus arrives:
// made current again after that, the message is read after the list's name.
void CompilerMessageList::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    header()->resizeSection(CompilerMessageModel::CompilerTextColumn, viewport()->width() / 3);
}

void CompilerMessageList::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = currentIndex();
        if (!hasFocus() || !current.isValid())
            return;
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    });
}

void CompilerMessageList::goToMessage(const QModelIndex &index)
{
    const CompilerMessage &message = m_model->messages().value(index.row());
    const QTextBlock block = m_cppView->document()->findBlockByNumber(message.line - 1);
    if (message.line <= 0 || !block.isValid() || !message.file.endsWith(m_cppName))
        return;
    QTextCursor caret(block);
    caret.setPosition(block.position() + qBound(0, message.column - 1, block.length() - 1));
    m_cppView->setTextCursor(caret);
    m_cppView->revealCursor();
    m_cppView->setFocus(Qt::OtherFocusReason);
}
