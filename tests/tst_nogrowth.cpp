// Opening and closing every window many times must give back everything a
// window took: its widgets and the memory they held. Editing a box of a
// window that stays open, or leaving a clock's lesson open, must not keep
// taking memory either.

#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "lessonfixture.h"
#include "lessonwindow.h"
#include "testsupport.h"
#include "toolkit.h"
#include "tracemodel.h"
#include "tracepane.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int Rounds = 500;
constexpr qint64 AllowedGrowth = 2 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back in quarantine and allocates it
// itself, so neither resident memory nor the C library's count says
// anything there; LeakSanitizer checks the same ground at exit.
constexpr bool MemoryCounts = false;
#else
constexpr bool MemoryCounts = true;
#endif

qint64 residentBytes()
{
    // Let the allocator hand back what it keeps free, so that only memory
    // still in use is counted.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// What the allocator has handed out and not had back: unlike resident
// memory, it does not wait for freed pages to go back to the system.
qint64 heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says on every show that it cannot raise a window.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"This plugin does not support"))
        previousHandler(type, context, message);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestNoGrowth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openingAndClosingGivesEverythingBack();
    void pastingAgainAndAgainKeepsTheUndoHistoryBounded();
    void clockLessonLeftOpenKeepsItsMemory();

private:
    void round(FormRegistry &forms);
};

void TestNoGrowth::round(FormRegistry &forms)
{
    const QStringList names = forms.names();
    for (const QString &name : names)
        forms.open(name);
    // Let every window lay itself out and paint once.
    QCoreApplication::processEvents();
    for (const QString &name : names)
        forms.close(name);
    settle();
}

void TestNoGrowth::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    setUpToolkit();
}

void TestNoGrowth::cleanup()
{
    closeEveryWindow();
}

void TestNoGrowth::openingAndClosingGivesEverythingBack()
{
    FormRegistry forms;
    addForms(forms);
    const qsizetype widgetsBefore = QApplication::allWidgets().size();

    // The first rounds fill the toolkit's caches (fonts, glyphs, style
    // pictures) that then stay for the life of the program.
    for (int i = 0; i < 5; ++i)
        round(forms);
    const qint64 residentBefore = residentBytes();

    for (int i = 0; i < Rounds; ++i) {
        round(forms);
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    }
    const qint64 growth = residentBytes() - residentBefore;
    qInfo("%d rounds of %lld windows: resident memory grew by %lld KiB", Rounds,
          qlonglong(forms.names().size()), growth / 1024);
    if (MemoryCounts)
        QVERIFY2(growth <= AllowedGrowth,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(growth / 1024)));
}

// Each paste of a megabyte over a box's whole text used to stay in its undo
// history, about a megabyte a paste for as long as the window was open.
void TestNoGrowth::pastingAgainAndAgainKeepsTheUndoHistoryBounded()
{
    FormRegistry forms;
    addForms(forms);
    auto *box = control<QLineEdit>(openForm("form1"), "Text1");
    box->setFocus();
    const QString pastes[] = {QString(1 << 20, u'ก'), QString(1 << 20, u'ข')};
    const auto paste = [box](const QString &text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 4; ++i)
        paste(pastes[i % 2]);
    const qint64 residentBefore = residentBytes();
    for (int i = 0; i < 40; ++i)
        paste(pastes[i % 2]);
    const qint64 growth = residentBytes() - residentBefore;
    qInfo("40 pastes: resident memory grew by %lld KiB", growth / 1024);
    if (MemoryCounts)
        QVERIFY2(growth <= 4 * AllowedGrowth,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(growth / 1024)));

    // The edits since the last paste can still be undone, that paste too.
    const QString pasted = box->text();
    QCOMPARE(pasted, pastes[1].left(box->maxLength()));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "ab");
    QCoreApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, "cd");
    QCOMPARE(box->text(), QString("cdab"));
    QStringList undone;
    while (box->isUndoAvailable() && undone.size() < 10) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        undone << box->text().left(4);
    }
    QCOMPARE(undone, QStringList({"ab", pasted.left(4)}));
}

// A clock's lesson left open through a class: every tick rewrites the
// trace's one folded line, and what was laid out to show its old texts must
// go, as the texts do. A 1 ms timer gives a lesson's hours of ticks in
// seconds, each tick shown at once.
void TestNoGrowth::clockLessonLeftOpenKeepsItsMemory()
{
    FormRegistry forms;
    addForms(forms);
    LessonFixture fixture;
    Form *window = fixture.openSample(u"form6"_s);
    LessonWindow *lesson = fixture.openLesson(u"form6"_s);
    QVERIFY(lesson);
    auto *timer = control<QTimer>(window, "Timer1");
    int ticks = 0;
    connect(timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer->start(1);
    lesson->showPanel(u"trace"_s);
    TracePane *trace = lesson->tracePane();
    const auto showTicks = [&](int count) {
        for (int shown = 0; shown < count; ++shown) {
            const int before = ticks;
            const QDeadlineTimer deadline(2000);
            while (ticks == before && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            if (ticks == before)
                return false;
            trace->model()->flush();
            // Painted, as the learner sees it.
            QCoreApplication::processEvents();
        }
        return true;
    };
    // The first showings fill the toolkit's caches and the lesson's own.
    QVERIFY(showTicks(200));
    const qint64 heapBefore = heapBytes();
    QVERIFY(showTicks(1000));
    const qint64 growth = heapBytes() - heapBefore;
    qInfo("1000 ticks shown: the heap grew by %lld KiB", growth / 1024);
    QCOMPARE(entryCount(trace->list()), 1);
    QVERIFY2(entryText(trace->list(), 0).endsWith(u" ครั้ง)"_s),
             qPrintable(entryText(trace->list(), 0)));
    if (MemoryCounts)
        QVERIFY2(growth <= 64 * 1024, qPrintable(u"grew by %1 KiB"_s.arg(growth / 1024)));
}

QTEST_MAIN(TestNoGrowth)
#include "tst_nogrowth.moc"
