#include "undolimit.h"

#include <QLineEdit>
#include <QTimer>

namespace {

// Edited characters the history keeps before it forgets the older edits:
// the most a box holds, twice.
constexpr qsizetype EditedCharactersKept = 2 * 32767;

// Where two texts differ: the characters alike at the start, and how many
// the first has in place of the second's.
struct Difference
{
    qsizetype at = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
};

Difference difference(const QString &before, const QString &after)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    Difference d;
    while (d.at < shorter && before[d.at] == after[d.at])
        ++d.at;
    qsizetype alikeAtEnd = 0;
    while (alikeAtEnd < shorter - d.at &&
           before[before.size() - 1 - alikeAtEnd] == after[after.size() - 1 - alikeAtEnd])
        ++alikeAtEnd;
    d.removed = before.size() - d.at - alikeAtEnd;
    d.inserted = after.size() - d.at - alikeAtEnd;
    return d;
}

qsizetype edited(const Difference &d)
{
    return d.removed + d.inserted;
}

class UndoLimit : public QObject
{
public:
    explicit UndoLimit(QLineEdit *box) : QObject(box), m_box(box), m_text(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, &UndoLimit::textChanged);
    }

private:
    void textChanged(const QString &text)
    {
        const QString before = std::exchange(m_text, text);
        if (m_forgetting)
            return;
        // setText() empties the history; the edits count from there.
        if (!m_box->isUndoAvailable()) {
            m_edited = 0;
            return;
        }
        m_edited += edited(difference(before, text));
        if (m_edited > EditedCharactersKept && !m_cutting) {
            m_cutting = true;
            m_beforeLastEdit = before;
            // Once the box has finished the edit it is making.
            QTimer::singleShot(0, this, &UndoLimit::forgetAllButTheLastEdit);
        }
    }

    // Goes back to the text before the last edit, which empties the
    // history, and makes that edit again as one step that can be undone.
    void forgetAllButTheLastEdit()
    {
        m_cutting = false;
        const QString before = std::exchange(m_beforeLastEdit, QString());
        const QString after = m_box->text();
        const Difference last = difference(before, after);
        const int cursor = m_box->cursorPosition();
        m_forgetting = true;
        m_box->setText(before);
        m_box->setSelection(int(last.at), int(last.removed));
        m_box->insert(after.mid(last.at, last.inserted));
        m_box->setCursorPosition(cursor);
        m_forgetting = false;
        m_edited = edited(last);
    }

    QLineEdit *m_box;
    QString m_text;
    QString m_beforeLastEdit;
    qsizetype m_edited = 0;
    bool m_cutting = false; // the history is about to be cut
    bool m_forgetting = false;
};

} // namespace

void limitUndoHistory(QLineEdit *box)
{
    new UndoLimit(box);
}
