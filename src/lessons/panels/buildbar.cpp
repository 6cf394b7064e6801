/*
 * Shows how the learner's build and program stand, and passes the learner's commands to the
 * session. The buttons and keys call the session directly; it answers with signals, which
 * showState(), showProgress() and showOutcome() turn into what the widgets show. Whether the bar
 * itself is on view is worked out afresh from the session and the outcome's text, with no flag
 * kept for it.
 */
#include "buildbar.h"

#include "learnersession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

// Named once, so that the tooltip spells out the same keys the shortcut binds.
const QKeySequence BuildKey(Qt::Key_F5);
const QKeySequence OtherBuildKey(Qt::CTRL | Qt::Key_B);

// On the files' row, it gives up its width before their tabs do where the
// lesson is at its narrowest; everywhere else it has its whole width.
class BuildButton : public QToolButton
{
public:
    using QToolButton::QToolButton;
    QSize minimumSizeHint() const override { return {0, QToolButton::minimumSizeHint().height()}; }
};

} // namespace

BuildBar::BuildBar(LearnerSession &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    m_build = new BuildButton(this);
    // A tool button's width is fixed by default; only with a policy that may shrink does the
    // minimum width of 0 above take effect.
    m_build->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_build->setText(QStringLiteral("สร้างและเรียกใช้"));
    m_build->setAutoRaise(true);
    const QString help = QStringLiteral("สร้างโปรแกรมจากโค้ดที่แก้แล้วเรียกใช้ (%1 หรือ %2)")
                             .arg(BuildKey.toString(QKeySequence::NativeText),
                                  OtherBuildKey.toString(QKeySequence::NativeText));
    m_build->setToolTip(help);
    m_build->setAccessibleDescription(help);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setAccessibleName(QStringLiteral("ความคืบหน้าของการสร้าง"));
    m_progress->setMaximumWidth(160);
    m_step = new QLabel(this);
    m_cancel = new QPushButton(QStringLiteral("ยกเลิก"), this);
    m_cancel->setAccessibleName(QStringLiteral("ยกเลิกการสร้าง"));
    m_stop = new QPushButton(QStringLiteral("หยุดโปรแกรม"), this);
    m_outcome = new QLabel(this);
    m_outcome->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_outcome->setWordWrap(true);
    // The label's own width is ignored, so a long outcome wraps in the space left over instead of
    // widening the bar.
    m_outcome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_progress);
    layout->addWidget(m_step);
    layout->addWidget(m_cancel);
    layout->addWidget(m_stop);
    layout->addWidget(m_outcome, 1);

    // The lesson's keys wherever its focus is, the editor's included; on the
    // button, which is always on view, as a hidden bar's keys would not work.
    auto *keys = new QShortcut(m_build);
    keys->setKeys({BuildKey, OtherBuildKey});
    keys->setContext(Qt::WindowShortcut);
    // Goes through the button's click(), which does nothing while the button is disabled, so the
    // keys cannot start a second build during the first.
    connect(keys, &QShortcut::activated, m_build, &QToolButton::click);
    connect(m_build, &QToolButton::clicked, &m_session, &LearnerSession::build);
    connect(m_cancel, &QPushButton::clicked, &m_session, &LearnerSession::cancel);
    connect(m_stop, &QPushButton::clicked, &m_session, &LearnerSession::stopProgram);
    connect(&m_session, &LearnerSession::stateChanged, this, &BuildBar::showState);
    connect(&m_session, &LearnerSession::progressed, this, &BuildBar::showProgress);
    connect(&m_session, &LearnerSession::outcomeChanged, this, &BuildBar::showOutcome);
    // Catches up with a session that was already building, running or holding an outcome, as
    // signals sent before the connections do not come again. The outcome goes second, since
    // showState() clears it during a build.
    showState();
    showOutcome(m_session.outcome(), m_session.hasFailed());
}

void BuildBar::showState()
{
    const bool building = m_session.isBuilding();
    m_build->setEnabled(!building);
    m_progress->setVisible(building);
    m_step->setVisible(building);
    m_cancel->setVisible(building);
    m_stop->setVisible(m_session.isRunning());
    // Wipes what the last build left; the bar stays up without an outcome, as the build itself
    // keeps it on view.
    if (building) {
        m_progress->setValue(0);
        m_step->clear();
        m_outcome->clear();
    }
    // Comes last, as it reads the outcome's text, which may just have been cleared.
    showIfNeeded();
}

void BuildBar::showIfNeeded()
{
    setVisible(m_session.isBuilding() || m_session.isRunning() || !m_outcome->text().isEmpty());
}

void BuildBar::showProgress(int percent, const QString &step)
{
    // QProgressBar ignores a value outside its range, here 0 to 100, and keeps the one before.
    m_progress->setValue(percent);
    m_step->setText(step);
}

void BuildBar::showOutcome(const QString &text, bool failed)
{
    m_outcome->setText(text);
    // Starts from the bar's own palette each time, so that the red of a failure does not stay on
    // the next outcome.
    QPalette shown = palette();
    if (failed)
        shown.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    m_outcome->setPalette(shown);
    // A new text can bring the bar up, and an empty one take it down, without any change of the
    // session's state.
    showIfNeeded();
}
