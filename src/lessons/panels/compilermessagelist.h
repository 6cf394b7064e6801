#pragma once

#include <QTreeView>

class CodeView;
class CompilerMessageModel;
class LearnerSession;

// The compiler's messages of the last build under the source, each marked
// on its line in the .cpp's view; choosing one puts the caret on its place
// in the code. Off view while there are none.
class CompilerMessageList : public QTreeView
{
    Q_OBJECT

public:
    CompilerMessageList(LearnerSession &session, const QString &cppName, CodeView *cppView,
                        QWidget *parent);

    CompilerMessageModel *messages() const { return m_model; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showMessages();
    void goToMessage(const QModelIndex &index);

    LearnerSession &m_session;
    QString m_cppName;
    CodeView *m_cppView;
    CompilerMessageModel *m_model;
};
