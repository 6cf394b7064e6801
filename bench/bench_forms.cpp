// Measures the program against the same windows written by hand in plain
// Qt, side by side in one run, and prints the ratios:
//   - building and showing each window from its layout table or by hand;
//   - start to the menu's first paint, against a bare program with the
//     menu's twelve buttons;
//   - resident memory with every window open, against the bare program;
//   - the 700 ms clocks: the median tick interval and no shown second
//     skipped;
//   - what fitting a label's text to the label adds to painting it,
//     against the calculator's operation that writes it;
//   - opening the lesson of the largest sample, form9, its source
//     highlighted, against the same text shown in a plain QPlainTextEdit:
//     again and again, and as the first of a run;
//   - the calculator's operation with its lesson open, which traces it,
//     against the same operation without.
//
// First of all it checks that every hand-written window is the program's,
// control by control, and stops at the first difference.
//
//   bench_forms [--smoke] [--clock-ticks=N] [Google Benchmark flags]
//   bench_forms --check
//
// --smoke runs every measurement briefly, to show that it works; --check
// only checks the hand-written windows.

#include "fittinglabel.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "handwritten.h"
#include "handwrittencheck.h"
#include "lessonloader.h"
#include "toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>

namespace {

const QString MenuName = QStringLiteral("Form_menu");

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The offscreen platform says on every show that it cannot raise a window,
// and a machine without a desktop session has no runtime folder.
QtMessageHandler previousHandler = nullptr;
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"This plugin does not support") &&
        !message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        previousHandler(type, context, message);
}

// --- Child processes: one figure each ------------------------------------

// A child's application takes no arguments; they must outlive it.
int childArgc = 1;
char childName[] = "bench_forms";
char *childArgv[] = {childName, nullptr};

// Runs until the first paint of the start-up window and prints when it
// came, on the clock the parent started the process by.
int startChild(bool program)
{
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    QApplication app(childArgc, childArgv);

    // The window's paint event comes before its controls paint themselves,
    // and the first text drawn is what loads the fonts; the paint is done
    // when control is back in the event loop.
    struct FirstPaint : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                QTimer::singleShot(0, [] {
                    std::printf("%lld\n", static_cast<long long>(monotonicNanoseconds()));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
        bool painted = false;
    } firstPaint;

    FormRegistry forms;
    std::unique_ptr<QWidget> bare;
    if (program) {
        // What the program's entry does.
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.thai_samples.ThaiSamples"));
        addForms(forms);
        setUpToolkit();
        forms.open(MenuName)->installEventFilter(&firstPaint);
    } else {
        bare.reset(buildByHand(MenuName));
        bare->installEventFilter(&firstPaint);
        bare->show();
    }
    return app.exec();
}

enum class MemoryCase
{
    Program,   // every window of the program open
    Bare,      // the bare program's one window
    AllByHand, // every window written by hand open
};

// Prints the resident memory with the windows of one case open.
int memoryChild(MemoryCase windows)
{
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    QApplication app(childArgc, childArgv);

    FormRegistry forms;
    std::vector<std::unique_ptr<QWidget>> byHand;
    switch (windows) {
    case MemoryCase::Program:
        addForms(forms);
        setUpToolkit();
        for (const QString &name : forms.names())
            forms.open(name);
        break;
    case MemoryCase::Bare:
        byHand.emplace_back(buildByHand(MenuName));
        break;
    case MemoryCase::AllByHand:
        // Under the program's toolkit settings, as in the build comparison.
        addForms(forms);
        setUpToolkit();
        for (const QString &name : forms.names())
            byHand.emplace_back(buildByHand(name));
        break;
    }
    for (const auto &window : byHand)
        window->show();
    // Let every window lay itself out and paint.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("%lld\n", static_cast<long long>(residentBytes()));
    return 0;
}

// Runs this program again in a child mode and reads the number it prints.
qint64 runChild(const QString &mode, qint64 *started = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (started)
        *started = monotonicNanoseconds();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        qFatal("%s failed", qPrintable(mode));
    return child.readAllStandardOutput().trimmed().toLongLong();
}

// --- Build and show ------------------------------------------------------

// Real time per iteration of each benchmark, in nanoseconds: the median of
// the repetitions where there are several.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
                nanoseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

void buildFromTable(benchmark::State &state, FormRegistry *forms, const QString &name)
{
    for (auto _ : state) {
        forms->open(name);
        forms->close(name);
        settle();
    }
}

// The same steps as OpenForm and CloseForm, on the hand-written window.
void buildByHandAndShow(benchmark::State &state, const QString &name)
{
    for (auto _ : state) {
        QWidget *window = buildByHand(name);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->raise();
        window->activateWindow();
        window->close();
        settle();
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median time from starting the process to its first paint, the
// program and the bare one taking turns so that both meet the same machine.
std::pair<double, double> startTimes(int rounds)
{
    std::vector<double> program;
    std::vector<double> bare;
    for (int i = 0; i < rounds; ++i) {
        for (auto [mode, times] :
             {std::pair{"--start-program", &program}, {"--start-bare", &bare}}) {
            qint64 started = 0;
            const qint64 painted = runChild(QString::fromLatin1(mode), &started);
            times->push_back(double(painted - started));
        }
    }
    return {median(program), median(bare)};
}

void printRatio(const char *what, double measured, double against, double limit)
{
    const double ratio = measured / against;
    std::printf("  %-34s %10.1f us %10.1f us %7.2fx  %s\n", what, measured / 1000, against / 1000,
                ratio, ratio <= limit ? "within" : "OVER");
}

// --- Fitting a label's text ---------------------------------------------

// repaint() paints nothing until the window system has shown the window.
void waitUntilExposed(QWidget *window)
{
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// One operation of the four-function calculator as the learner makes it:
// a new operand, a click on "+", and the window painted as the click left
// it, its result included. Long operands give results in exponent form,
// which are drawn smaller.
class Operation
{
public:
    Operation(FormRegistry &forms, bool longResults)
        : m_window(forms.open(QStringLiteral("form9"))),
          m_text1(m_window->findChild<QLineEdit *>(QStringLiteral("Text1"))),
          m_plus(m_window->findChild<QPushButton *>(QStringLiteral("Command1"))),
          m_operand(longResults ? QStringLiteral("12345678901234567%1") : QStringLiteral("%1"))
    {
        waitUntilExposed(m_window);
    }

    void operator()()
    {
        m_text1->setText(m_operand.arg(++m_count % 10));
        const QPointF centre = QRectF(m_plus->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, centre, m_plus->mapToGlobal(centre), Qt::LeftButton, held,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(m_plus, &event);
        }
        QCoreApplication::processEvents();
    }

private:
    Form *m_window;
    QLineEdit *m_text1;
    QPushButton *m_plus;
    QString m_operand;
    int m_count = 0;
};

void operation(benchmark::State &state, FormRegistry *forms, bool longResults)
{
    Operation operate(*forms, longResults);
    for (auto _ : state)
        operate();
    forms->close(QStringLiteral("form9"));
    settle();
}

// Opens form9's lesson beside its window, then makes the window the active
// one again, as a learner's click in it would. The operation's events go
// straight to the button, which activates nothing: without this the window
// would be measured inactive beside its lesson, and with no window active
// at all once the lesson had closed, and an inactive window paints
// otherwise.
QWidget *openLessonBeside(Form *window)
{
    QWidget *lesson = openLessonOf(QStringLiteral("form9"));
    waitUntilExposed(lesson);
    // A screen too small for both has the lesson hold the window inside it,
    // where it is never the active window of its own.
    if (!window->isWindow())
        qFatal("bench_forms: the screen has no room for form9 beside its lesson: run it on "
               "one that has, such as tests/screens/school.json");
    window->activateWindow();
    while (!window->isActiveWindow())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    return lesson;
}

// The same short operation with form9's lesson open beside it, which traces
// every handler the window runs: its line, its announcement, the handler
// flashed in the source.
void tracedOperation(benchmark::State &state, FormRegistry *forms)
{
    QWidget *lesson = openLessonBeside(forms->open(QStringLiteral("form9")));
    operation(state, forms, false);
    lesson->close();
    settle();
}

// Tracing's share, from rounds taken in pairs: as many short operations
// with no lesson open, then with form9's lesson open (in turn the other way
// round), each pair within about two seconds, so that the machine's changing
// pace meets both sides of a pair alike. The median of the pairs' ratios.
double tracingRatio(FormRegistry &forms, int rounds, int operationsPerRound)
{
    Operation operate(forms, false);
    auto timed = [&] {
        QElapsedTimer taken;
        taken.start();
        for (int i = 0; i < operationsPerRound; ++i)
            operate();
        return double(taken.nsecsElapsed());
    };
    auto traced = [&] {
        QWidget *lesson = openLessonBeside(forms.window(QStringLiteral("form9")));
        const double time = timed();
        lesson->close();
        settle();
        return time;
    };
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const bool tracedFirst = round % 2 == 1;
        const double first = tracedFirst ? traced() : timed();
        const double second = tracedFirst ? timed() : traced();
        ratios.push_back(tracedFirst ? first / second : second / first);
    }
    forms.close(QStringLiteral("form9"));
    settle();
    return median(ratios);
}

// A new result painted in a label like the calculator's, by a FittingLabel
// or by a plain QLabel. The label keeps the answer for its last text only,
// so ten long results in turn are each measured anew.
void paintResult(benchmark::State &state, bool fitting, bool longResults)
{
    std::unique_ptr<QLabel> label(fitting ? new FittingLabel : new QLabel);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QFont font = label->font();
    font.setPixelSize(32);
    label->setFont(font);
    label->resize(129, 41);
    label->show();
    waitUntilExposed(label.get());
    int i = 0;
    for (auto _ : state) {
        ++i;
        label->setText(longResults ? QStringLiteral("1.2345678901234%1E+17").arg(i % 10)
                                   : QString::number(i));
        label->repaint();
    }
}

// --- Opening a lesson ----------------------------------------------------

// The sample whose two files are the longest.
const QString LessonForm = QStringLiteral("form9");

// Until it has painted with its highlighting.
void showUntilPainted(QWidget *window)
{
    window->show();
    waitUntilExposed(window);
    QCoreApplication::processEvents();
}

// Closed, and so deleted, as a closed lesson is; the next one opens anew.
void closeAndDelete(QWidget *window)
{
    window->close();
    settle();
}

void openLessonWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget *lesson = openLessonOf(LessonForm);
        showUntilPainted(lesson);
        closeAndDelete(lesson);
    }
}

// The lessons' sources are resources of the lessons' library, which the
// plain box reads too: loaded before its time is taken, as the program
// loads the library at its first lesson.
void loadLessonResources()
{
    if (!loadLessons())
        qFatal("bench_forms: the lessons' library is not built");
}

// The same two files, read from the same place, in one plain box in the
// same face drawn the same way, neither coloured nor numbered nor parsed.
QWidget *plainTextBox()
{
    QString text;
    for (const char *suffix : {".cpp", ".h"}) {
        QFile file(u":/lessons/"_qs + LessonForm + QLatin1String(suffix));
        file.open(QIODevice::ReadOnly);
        text += QString::fromUtf8(file.readAll());
    }
    auto *box = new QPlainTextEdit;
    box->setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Tlwg Typo"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(11);
    font.setHintingPreference(QFont::PreferNoHinting);
    box->setFont(font);
    box->setReadOnly(true);
    box->setPlainText(text);
    box->resize(960, 680);
    return box;
}

void openPlainText(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget *box = plainTextBox();
        showUntilPainted(box);
        closeAndDelete(box);
    }
}

// How the first opening of a run is measured: by the clock, or by the
// instructions callgrind counts (bench/callgrind.sh), which runs it some
// fifty times slower.
enum class Measured
{
    Time,
    Instructions,
};

// Opens the lesson or the plain box until it has painted: what the learner
// waits for. Closing it again is no part of opening it. A function of its
// own, so that callgrind counts it alone.
[[gnu::noinline]] void openFirstOfRun(bool lesson, Measured measured)
{
    QWidget *window = lesson ? openLessonOf(LessonForm) : plainTextBox();
    window->show();
    // A list that wraps its items lays them out again a tenth of a second
    // after it is resized: in real time after the first paint, under
    // callgrind before it or after it as the machine's load has it. The
    // counted opening lets that tenth pass before the window paints, so
    // that it counts the same work at any load.
    if (measured == Measured::Instructions) {
        QCoreApplication::sendPostedEvents();
        QThread::msleep(150);
    }
    showUntilPainted(window);
}

// The first lesson of a run, or the first plain box, in a process of its
// own: it also loads the lessons' library, the face and the resources for
// the first time. It is opened as a learner opens it, with F1 in its
// sample, which the window system has shown and which has painted its
// Thai text. Prints the nanoseconds it took to paint.
int firstOpeningChild(bool lesson, Measured measured)
{
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    QApplication app(childArgc, childArgv);
    setUpToolkit();
    // The sample's text box blinks its cursor twice a second: under
    // callgrind as many times in an opening as the machine's load lets by.
    if (measured == Measured::Instructions)
        QApplication::setCursorFlashTime(0);
    FormRegistry forms;
    addForms(forms);
    Form *sample = forms.open(LessonForm);
    // The sample's clock stops first: its tick, traced by the lesson, is no
    // part of the opening, and under callgrind, some fifty times slower, one
    // would come every time.
    for (QTimer *timer : sample->findChildren<QTimer *>())
        timer->stop();
    waitUntilExposed(sample);
    QCoreApplication::processEvents();
    if (!lesson)
        loadLessonResources();

    QElapsedTimer opening;
    opening.start();
    openFirstOfRun(lesson, measured);
    std::printf("%lld\n", static_cast<long long>(opening.nsecsElapsed()));
    return 0;
}

// The median first opening of each, the two taking turns.
std::pair<double, double> firstOpenings(int rounds)
{
    std::vector<double> lesson;
    std::vector<double> plain;
    for (int i = 0; i < rounds; ++i) {
        lesson.push_back(double(runChild(QStringLiteral("--first-lesson"))));
        plain.push_back(double(runChild(QStringLiteral("--first-plaintext"))));
    }
    return {median(lesson), median(plain)};
}

// --- The clocks ----------------------------------------------------------

// Watches every registered window with a timer for that many ticks: the
// intervals, and the clock texts it shows after each tick.
void measureClocks(FormRegistry &forms, int ticks)
{
    static const QRegularExpression clockText(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)$"));
    struct Watch
    {
        QString form;
        QTimer *timer;
        QElapsedTimer since;
        std::vector<double> intervals;
        int skipped = 0;
        int lastSecond = -1;
    };
    std::vector<std::unique_ptr<Watch>> watches;
    for (const QString &name : forms.names()) {
        Form *window = forms.open(name);
        QTimer *timer = window->findChild<QTimer *>();
        if (!timer) {
            forms.close(name);
            continue;
        }
        auto watch = std::make_unique<Watch>(Watch{name, timer, {}, {}});
        watch->since.start();
        Watch *w = watch.get();
        // Connected after the window's own handler, so it runs after it.
        QObject::connect(timer, &QTimer::timeout, window, [w, window] {
            w->intervals.push_back(w->since.nsecsElapsed() / 1e6);
            w->since.start();
            for (const QWidget *child : window->findChildren<QWidget *>()) {
                QString text;
                if (auto *label = qobject_cast<const QLabel *>(child))
                    text = label->text();
                else if (auto *box = qobject_cast<const QLineEdit *>(child))
                    text = box->text();
                const QRegularExpressionMatch shown = clockText.match(text);
                if (!shown.hasMatch())
                    continue;
                const int second = shown.captured(1).toInt() * 3600 +
                                   shown.captured(2).toInt() * 60 + shown.captured(3).toInt();
                if (w->lastSecond >= 0 && (second - w->lastSecond + 86400) % 86400 > 1)
                    ++w->skipped;
                w->lastSecond = second;
            }
        });
        watches.push_back(std::move(watch));
    }
    if (watches.empty()) {
        std::printf("  no registered window has a timer yet\n");
        return;
    }
    auto done = [&] {
        return std::all_of(watches.begin(), watches.end(),
                           [ticks](const auto &w) { return int(w->intervals.size()) >= ticks; });
    };
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (const auto &w : watches) {
        std::vector<double> sorted(w->intervals.begin(), w->intervals.begin() + ticks);
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const bool good = std::abs(median - 700) <= 2 && w->skipped == 0 && w->lastSecond >= 0;
        std::printf("  %-10s %d ticks, median interval %.2f ms, %d shown seconds skipped%s  %s\n",
                    qPrintable(w->form), ticks, median, w->skipped,
                    w->lastSecond < 0 ? ", no clock text shown" : "", good ? "within" : "OVER");
        forms.close(w->form);
    }
    settle();
}

// Every form's two windows are the same, control by control, before
// anything is timed: a figure for windows that differ would say nothing.
void requireHandWrittenWindows(FormRegistry &forms)
{
    for (const QString &name : forms.names()) {
        std::unique_ptr<QWidget> byHand(buildByHand(name));
        if (!byHand)
            qFatal("bench_forms: %s has no hand-written window (bench/handwritten.cpp)",
                   qPrintable(name));
        requireSameAsProgram(name, forms.open(name), byHand.get());
        forms.close(name);
        settle();
    }
}

int checkOnly()
{
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    QApplication app(childArgc, childArgv);
    setUpToolkit();
    FormRegistry forms;
    addForms(forms);
    requireHandWrittenWindows(forms);
    std::printf("the %lld hand-written windows are the program's, control by control\n",
                qlonglong(forms.names().size()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0)
        return checkOnly();
    if (argc == 2 && std::strcmp(argv[1], "--start-program") == 0)
        return startChild(true);
    if (argc == 2 && std::strcmp(argv[1], "--start-bare") == 0)
        return startChild(false);
    if (argc == 2 && std::strcmp(argv[1], "--memory-program") == 0)
        return memoryChild(MemoryCase::Program);
    if (argc == 2 && std::strcmp(argv[1], "--memory-bare") == 0)
        return memoryChild(MemoryCase::Bare);
    if (argc == 2 && std::strcmp(argv[1], "--memory-hand") == 0)
        return memoryChild(MemoryCase::AllByHand);
    if (argc == 2 && std::strcmp(argv[1], "--first-lesson") == 0)
        return firstOpeningChild(true, Measured::Time);
    if (argc == 2 && std::strcmp(argv[1], "--first-plaintext") == 0)
        return firstOpeningChild(false, Measured::Time);
    if (argc == 2 && std::strcmp(argv[1], "--first-lesson-counted") == 0)
        return firstOpeningChild(true, Measured::Instructions);
    if (argc == 2 && std::strcmp(argv[1], "--first-plaintext-counted") == 0)
        return firstOpeningChild(false, Measured::Instructions);

    // A full run repeats each build in turns with the others, so that the
    // machine's changing pace meets both sides alike; flags given on the
    // command line come after these and win.
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    bool smoke = false;
    int clockTicks = 60;
    std::vector<char *> rest = {argv[0]};
    if (!(argc > 1 && std::strcmp(argv[1], "--smoke") == 0))
        rest.insert(rest.end(), {repetitions, interleaving, aggregatesOnly});
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else if (std::strncmp(argv[i], "--clock-ticks=", 14) == 0)
            clockTicks = std::atoi(argv[i] + 14);
        else
            rest.push_back(argv[i]);
    }
    if (smoke && clockTicks == 60)
        clockTicks = 3;
    char minTime[] = "--benchmark_min_time=0.01";
    if (smoke)
        rest.insert(rest.begin() + 1, minTime);
    int restCount = int(rest.size());
    rest.push_back(nullptr);

    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    QApplication app(argc, argv);
    // Both sides meet the program's toolkit settings: no pixmap cache, so
    // every opening loads its pictures afresh, as it does in the program.
    setUpToolkit();
    benchmark::Initialize(&restCount, rest.data());

    FormRegistry forms;
    addForms(forms);
    requireHandWrittenWindows(forms);
    const QStringList compared = forms.names();
    for (const QString &name : compared) {
        const std::string key = name.toStdString();
        benchmark::RegisterBenchmark(("table/" + key).c_str(), buildFromTable, &forms, name);
        benchmark::RegisterBenchmark(("hand/" + key).c_str(), buildByHandAndShow, name);
    }
    for (const bool longResults : {false, true}) {
        const std::string which = longResults ? "long" : "short";
        benchmark::RegisterBenchmark(("operation/form9/" + which).c_str(), operation, &forms,
                                     longResults);
        benchmark::RegisterBenchmark(("fitting/result/" + which).c_str(), paintResult, true,
                                     longResults);
        benchmark::RegisterBenchmark(("plain/result/" + which).c_str(), paintResult, false,
                                     longResults);
    }
    loadLessonResources();
    benchmark::RegisterBenchmark("operation/form9/short/traced", tracedOperation, &forms);
    benchmark::RegisterBenchmark("lesson/form9", openLessonWindow);
    benchmark::RegisterBenchmark("plaintext/form9", openPlainText);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const std::string &name) { return reporter.nanoseconds[name]; };

    std::printf("\nOn %d cores%s:\n", QThread::idealThreadCount(), smoke ? " (smoke run)" : "");
    std::printf("Build and show, from the layout table against by hand (at most 1.10x):\n");
    double tableTotal = 0;
    double handTotal = 0;
    for (const QString &name : compared) {
        const std::string key = name.toStdString();
        // Left out by --benchmark_filter.
        if (!reporter.nanoseconds.count("table/" + key) ||
            !reporter.nanoseconds.count("hand/" + key))
            continue;
        tableTotal += time("table/" + key);
        handTotal += time("hand/" + key);
        printRatio(key.c_str(), time("table/" + key), time("hand/" + key), 1.10);
    }
    if (handTotal > 0)
        printRatio("all windows", tableTotal, handTotal, 1.10);

    std::printf("Fitting a result to its label, against the operation that writes it "
                "(at most 5%%):\n");
    for (const std::string which : {"short", "long"}) {
        if (!reporter.nanoseconds.count("operation/form9/" + which))
            continue;
        const double added = time("fitting/result/" + which) - time("plain/result/" + which);
        const double operation = time("operation/form9/" + which);
        std::printf("  %-34s %10.1f us %10.1f us %6.1f%%  %s\n", (which + " results").c_str(),
                    added / 1000, operation / 1000, 100 * added / operation,
                    added <= 0.05 * operation ? "within" : "OVER");
    }

    std::printf("Tracing a handler with its lesson open, against the same operation untraced "
                "(at most 5%%):\n");
    if (reporter.nanoseconds.count("operation/form9/short/traced") &&
        reporter.nanoseconds.count("operation/form9/short")) {
        const double traced = time("operation/form9/short/traced");
        const double untraced = time("operation/form9/short");
        std::printf("  %-34s %10.1f us %10.1f us %7.2fx\n", "form9, short results", traced / 1000,
                    untraced / 1000, traced / untraced);
        const double ratio = tracingRatio(forms, smoke ? 2 : 31, smoke ? 50 : 3000);
        std::printf("  %-34s %7.3fx at most 1.05x  %s\n", "  in pairs of rounds, the median", ratio,
                    ratio <= 1.05 ? "within" : "OVER");
    }

    std::printf("Opening a lesson, highlighting included, against the same text in a plain "
                "QPlainTextEdit (at most 8.3 ms, one 120 Hz frame):\n");
    if (reporter.nanoseconds.count("lesson/form9")) {
        const double lesson = time("lesson/form9");
        const double plain = time("plaintext/form9");
        std::printf("  %-34s %10.1f us %10.1f us %7.2fx  %s\n", "form9, the largest source",
                    lesson / 1000, plain / 1000, lesson / plain,
                    lesson <= 8.3e6 ? "within" : "OVER");
        // The first of a run, in a process of its own, must hold both.
        const auto [firstLesson, firstPlain] = firstOpenings(smoke ? 3 : 11);
        const double ratio = firstLesson / firstPlain;
        std::printf("  %-34s %10.1f us %10.1f us %7.2fx\n", "form9, the first of a run",
                    firstLesson / 1000, firstPlain / 1000, ratio);
        std::printf("  %-34s %7.2fx at most 1.50x  %s\n", "  against the first plain box", ratio,
                    ratio <= 1.5 ? "within" : "OVER");
        std::printf("  %-34s %7.1f ms at most 8.3 ms  %s\n", "  its time", firstLesson / 1e6,
                    firstLesson <= 8.3e6 ? "within" : "OVER");
    }

    std::printf("Start to the first paint, program against bare (at most 1.10x):\n");
    const auto [programStart, bareStart] = startTimes(smoke ? 3 : 31);
    printRatio("menu", programStart, bareStart, 1.10);

    const qint64 programMemory = runChild(QStringLiteral("--memory-program"));
    const qint64 bareMemory = runChild(QStringLiteral("--memory-bare"));
    const double extra = double(programMemory - bareMemory) / (1024 * 1024);
    std::printf("Resident memory, %lld windows open against bare with one (at most 12 MiB "
                "more):\n  %.1f MiB against %.1f MiB: %.1f MiB more, %.2fx  %s\n",
                qlonglong(forms.names().size()), programMemory / 1048576.0, bareMemory / 1048576.0,
                extra, double(programMemory) / bareMemory, extra <= 12 ? "within" : "OVER");
    // What the same windows cost without the platform: the rest of the
    // difference is Qt's own for so many windows.
    const qint64 handMemory = runChild(QStringLiteral("--memory-hand"));
    std::printf("  the same %lld windows by hand: %.1f MiB, the program %+.1f MiB against them\n",
                qlonglong(forms.names().size()), handMemory / 1048576.0,
                double(programMemory - handMemory) / (1024 * 1024));

    // --clock-ticks=0 leaves the clocks out.
    if (clockTicks > 0) {
        std::printf("The clocks (median within 2 ms of 700, no second skipped):\n");
        measureClocks(forms, clockTicks);
    }
    benchmark::Shutdown();
    return 0;
}
