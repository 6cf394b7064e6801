// form6, the clock, and form7, the question box.

#include "form.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// Waits for the label to show a text and returns how long that took.
qint64 msUntilText(QLabel *label, int limit)
{
    QElapsedTimer clock;
    clock.start();
    // Waiting in short steps keeps the event loop running, without which the window's timer could
    // not fire. A label that already has text returns at once, so callers clear it first, and a
    // result of limit or more means that no text came.
    while (label->text().isEmpty() && clock.elapsed() < limit)
        QTest::qWait(5);
    return clock.elapsed();
}

int secondsApart(const QString &shown, const QTime &now)
{
    const int apart = std::abs(QTime::fromString(shown, "hh:mm:ss").secsTo(now));
    // 23:59:59 against 00:00:00 is 86399 seconds apart by the first count, and 86400 - 86399 = 1
    // the other way round.
    return std::min(apart, 24 * 3600 - apart); // across midnight
}

} // namespace

class ClockQuestionTest : public WindowSuite
{
    Q_OBJECT

private slots:
    void clockEmptyUntilFirstTick();
    void clockKeepsTicking();
    void clockTimerDiesWithWindow();

    void questionBoxAsksAndWindowStays();
};

void ClockQuestionTest::clockEmptyUntilFirstTick()
{
    QElapsedTimer sinceOpening;
    // Started before the window opens, so the time measured cannot come out shorter than the
    // timer's own wait.
    sinceOpening.start();
    fixture.open(u"form6"_s);
    auto *label2 = label(2);
    QCOMPARE(label2->text(), "");

    msUntilText(label2, 2000);
    const qint64 firstTick = sinceOpening.elapsed();
    // The interval is 700 ms, and a coarse QTimer may fire up to 5 percent early, at 665 ms, hence
    // a bound a little below that.
    QVERIFY2(firstTick >= 650, qPrintable(QString::number(firstTick)));
    QVERIFY2(firstTick < 2000, qPrintable(QString::number(firstTick)));
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(label2->text()).hasMatch());
    QVERIFY(secondsApart(label2->text(), QTime::currentTime()) <= 1);
}

// Each tick writes the time again, one interval after the one before.
void ClockQuestionTest::clockKeepsTicking()
{
    fixture.open(u"form6"_s);
    auto *label2 = label(2);
    QVERIFY(msUntilText(label2, 1500) < 1500);

    for (int tick = 0; tick < 2; ++tick) {
        // An empty label is what lets the next tick be noticed, even if it writes the same time
        // again.
        label2->clear();
        const qint64 waited = msUntilText(label2, 1500);
        QVERIFY2(waited > 550 && waited < 1200, qPrintable(QString::number(waited)));
        QVERIFY(secondsApart(label2->text(), QTime::currentTime()) <= 1);
    }
}

void ClockQuestionTest::clockTimerDiesWithWindow()
{
    fixture.open(u"form6"_s);
    QVERIFY(msUntilText(label(2), 1500) < 1500);
    // Guarded, so that it turns null when the timer is destroyed and can be checked after the
    // window has gone.
    QPointer<QTimer> timer = fixture.window()->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 700);

    // Destroys the old window and opens a new one, whose label stays empty until its own first
    // tick.
    fixture.reopen();
    QVERIFY(!timer);
    QCOMPARE(label(2)->text(), "");
}

void ClockQuestionTest::questionBoxAsksAndWindowStays()
{
    Form *menu = fixture.open(u"Form_menu"_s);
    // Opened beside the menu in the same registry, so the end of the test can check that both
    // windows are still there.
    Form *form = openForm(u"form7"_s);
    auto *command1 = control<QAbstractButton>(form, "Command1");

    const QList<ShownBox> boxes = dismissBoxes([&] {
        click(command1);
        // The second click shows that answering the first box leaves the window working.
        click(command1);
    });

    QCOMPARE(boxes.size(), 2);
    for (const ShownBox &box : boxes) {
        QCOMPARE(box.text, " คุณต้องการออกจากโปรแกรมใช่หรือไม่");
        QCOMPARE(box.title, "ยืนยัน");
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons.size(), 1);
    }
    // Carries out any deletion still pending, so that a window closed by the answer would be gone
    // before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fixture.forms().window(u"form7"_s), form);
    QCOMPARE(fixture.forms().window(u"Form_menu"_s), menu);
    QVERIFY(form->isVisible());
}

QTEST_MAIN(ClockQuestionTest)
#include "tst_clock_question.moc"
