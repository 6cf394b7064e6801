#include "form.h"
#include "formaccess.h"
#include "formregistry.h"
#include "messagebox.h"
#include "testsupport.h"
#include "values.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// clang-format off
const Layout layoutTable = {
    {"failing", "ผิดพลาด", System, System, 4500, 3000},
    {
        {"Timer1",   Kind::Timer,         "",    0,   0,   0,    0,   {}, {}, {.interval = 3600000}},
        {"Command1", Kind::CommandButton, "ลอง", 150, 150, 1500, 450, {}, {}, {}, 0},
        {"Label1",   Kind::Label,         "",    150, 750, 3000, 450, {}, {}, {}, 1},
        {"Label2",   Kind::Label,         "",    150, 1350, 3000, 450, {}, {}, {}, 2},
    },
};
// clang-format on

// The operation its button runs, between writing "ก่อน" and "หลัง", and
// what its timer's tick does.
std::function<void()> operation;
std::function<void()> ticking;

QLabel *failingLabel(const QString &name)
{
    return qobject_cast<QLabel *>(
        FormAccess(*FormRegistry::current().window(u"failing"_s)).tableControl(name));
}

// Tells the watcher of the failing form's handler runs, or stops.
void watchFailing(HandlerWatcher *watcher)
{
    FormAccess::watchHandlers(FormRegistry::current(), u"failing"_s, watcher);
}

// A box that waits for the test to dismiss it, as a handler's does.
void waitInBox()
{
    showMessageBox(FormRegistry::current().window(u"failing"_s), QMessageBox::NoIcon, u"รอ"_s,
                   u"รอ"_s);
}

// What a watcher of the window's handlers is told, as text: the last run's
// changes and failure, and every run as "control: changes; failure".
class RunRecorder final : public HandlerWatcher
{
public:
    QStringList changes;
    QString failure;
    QStringList runs;
    void handlerRan(HandlerRun run) override
    {
        changes.clear();
        for (const ControlChange &change : run.changes)
            changes << change.control + u' ' + change.property + u'=' + change.value;
        failure = run.failure;
        runs << run.control + u": "_s + changes.join(u", ") +
                    (failure.isEmpty() ? QString() : u"; "_s + failure);
    }
};

class FailingForm : public Form
{
public:
    FailingForm() : Form(layoutTable)
    {
        connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                       &FailingForm::on_Command1_clicked);
        connectHandler(control<QTimer>("Timer1"), &QTimer::timeout,
                       &FailingForm::on_Timer1_timeout);
    }

private:
    void on_Command1_clicked()
    {
        Label1->setText(QStringLiteral("ก่อน"));
        operation();
        Label1->setText(QStringLiteral("หลัง"));
    }
    void on_Timer1_timeout() { ticking(); }
    QLabel *Label1 = control<QLabel>("Label1");
};

class ToolkitForm : public Form
{
public:
    ToolkitForm() : Form(layoutTable)
    {
        connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                       &ToolkitForm::on_Command1_clicked);
    }

private:
    // A style no message box knows.
    void on_Command1_clicked()
    {
        // The cast gets a value past the compiler that the enum doesn't name, so that the failure
        // arises in the call itself.
        ShowMessageBox(QStringLiteral("?"), static_cast<MessageBoxStyle>(99), QStringLiteral("?"));
    }
};

} // namespace

class TestFailurePath : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failureIsReportedAndTheProgramCarriesOn_data();
    void failureIsReportedAndTheProgramCarriesOn();
    void toolkitFailureIsReported();
    void watcherIsToldWhatTheRunDid_data();
    void watcherIsToldWhatTheRunDid();
    void runWhileABoxWaitsIsToldApart_data();
    void runWhileABoxWaitsIsToldApart();
    void watchingFollowsTheForm();

private:
    std::unique_ptr<FormRegistry> m_forms;
};

// Qt Test calls this before each test function and each of its rows, so no window is carried over
// from one row to the next.
void TestFailurePath::init()
{
    m_forms = std::make_unique<FormRegistry>();
    m_forms->add("failing", [] { return new FailingForm; });
    m_forms->add("toolkit", [] { return new ToolkitForm; });
}

void TestFailurePath::cleanup()
{
    m_forms.reset();
}

void TestFailurePath::failureIsReportedAndTheProgramCarriesOn_data()
{
    QTest::addColumn<std::function<void()>>("failing");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("division by zero")
        << std::function<void()>([] { Divide(5, 0); }) << "หารด้วยศูนย์ไม่ได้";
    QTest::newRow("not a number") << std::function<void()>([] { TextToInteger16("."); })
                                  << "ข้อความที่กรอกไม่ใช่ตัวเลข";
    // 40000 is a proper number but more than 32767, so it gets another sentence than the "."
    // above.
    QTest::newRow("beyond an Integer16") << std::function<void()>([] { TextToInteger16("40000"); })
                                         << "ตัวเลขที่กรอกเกินขอบเขตที่รับได้ (-32768 ถึง 32767)";
    // 1e308 times 10 would be 1e309, and a double ends near 1.8e308.
    QTest::newRow("beyond a Number")
        << std::function<void()>([] { Multiply(1e308, 10); }) << "ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้";
}

void TestFailurePath::failureIsReportedAndTheProgramCarriesOn()
{
    QFETCH(std::function<void()>, failing);
    QFETCH(QString, sentence);
    operation = failing;

    // A second window, open only to show that a failure in one doesn't close another.
    Form *other = openForm("toolkit");
    Form *form = openForm("failing");
    auto *button = control<QPushButton>(form, "Command1");
    // Pressed twice, to show that the first failure leaves the button working and is reported
    // again in the same way.
    for (int press = 0; press < 2; ++press) {
        const QList<ShownBox> boxes = dismissBoxes([&] { click(button); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.first().title, u"เกิดข้อผิดพลาด");
        QCOMPARE(boxes.first().text, sentence);
        QCOMPARE(boxes.first().buttons.size(), 1);
    }
    // What the handler wrote before it failed stays, and nothing after it.
    QCOMPARE(control<QLabel>(form, "Label1")->text(), u"ก่อน");
    QVERIFY(form->isVisible());
    QVERIFY(other->isVisible());

    // The same window and handler, now with work that succeeds, must run to the end.
    operation = [] {};
    click(button);
    QCOMPARE(control<QLabel>(form, "Label1")->text(), u"หลัง");
}

void TestFailurePath::toolkitFailureIsReported()
{
    Form *form = openForm("toolkit");
    const QList<ShownBox> boxes =
        dismissBoxes([&] { click(control<QPushButton>(form, "Command1")); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Critical);
    QVERIFY(boxes.first().text.startsWith(u"หน้าต่างทำงานผิดพลาด"));
    QVERIFY(form->isVisible());
}

void TestFailurePath::watcherIsToldWhatTheRunDid_data()
{
    QTest::addColumn<std::function<void()>>("operating");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("failure");

    QTest::newRow("a text written")
        << std::function<void()>([] {}) << QStringList{u"Label1 text=หลัง"_s} << QString();
    // Set in pixels, as the tables' fonts are: 24 pixels are 18 points.
    QTest::newRow("a font set in pixels")
        << std::function<void()>([] {
               QLabel *label = failingLabel(u"Label1"_s);
               QFont font = label->font();
               font.setPixelSize(24);
               font.setBold(true);
               label->setFont(font);
           })
        << QStringList{u"Label1 text=หลัง"_s, u"Label1 font.bold=true"_s,
                       u"Label1 font.pointSize=18"_s}
        << QString();
    QTest::newRow("a failure, after its first write")
        << std::function<void()>([] { Divide(5, 0); }) << QStringList{u"Label1 text=ก่อน"_s}
        << u"หารด้วยศูนย์ไม่ได้"_s;
    // As a lesson closed while a message box of the handler waited.
    QTest::newRow("a watcher gone while it ran")
        << std::function<void()>([] { watchFailing(nullptr); }) << QStringList() << QString();
}

void TestFailurePath::watcherIsToldWhatTheRunDid()
{
    QFETCH(std::function<void()>, operating);
    QFETCH(QStringList, changes);
    QFETCH(QString, failure);
    operation = operating;
    RunRecorder recorder;
    watchFailing(&recorder);
    Form *form = openForm("failing");
    dismissBoxes([&] { click(control<QPushButton>(form, "Command1")); });
    watchFailing(nullptr);
    QCOMPARE(recorder.changes, changes);
    QCOMPARE(recorder.failure, failure);
}

// The timer ticks while a box of the click's handler waits: each run is
// told what its own handler changed, the click what it wrote before the box
// and after it.
void TestFailurePath::runWhileABoxWaitsIsToldApart_data()
{
    QTest::addColumn<std::function<void()>>("operating");
    QTest::addColumn<std::function<void()>>("ticked");
    QTest::addColumn<QStringList>("runs");

    const auto writing = [](const QString &label, const QString &text) {
        return std::function<void()>([=] { failingLabel(label)->setText(text); });
    };
    QTest::newRow("a tick writing another label")
        << std::function<void()>(waitInBox) << writing(u"Label2"_s, u"ติ๊ก"_s)
        << QStringList{u"Timer1: Label2 text=ติ๊ก"_s, u"Command1: Label1 text=หลัง"_s};
    QTest::newRow("a tick writing the click's label")
        << std::function<void()>(waitInBox) << writing(u"Label1"_s, u"ติ๊ก"_s)
        << QStringList{u"Timer1: Label1 text=ติ๊ก"_s, u"Command1: Label1 text=หลัง"_s};
    QTest::newRow("the click writing the tick's label after the box")
        << std::function<void()>([] {
               waitInBox();
               failingLabel(u"Label2"_s)->setText(u"ปุ่ม"_s);
           })
        << writing(u"Label2"_s, u"ติ๊ก"_s)
        << QStringList{u"Timer1: Label2 text=ติ๊ก"_s, u"Command1: Label1 text=หลัง, Label2 text=ปุ่ม"_s};
    QTest::newRow("a tick while the error box waits")
        << std::function<void()>([] { Divide(5, 0); }) << writing(u"Label2"_s, u"ติ๊ก"_s)
        << QStringList{u"Timer1: Label2 text=ติ๊ก"_s, u"Command1: Label1 text=ก่อน; หารด้วยศูนย์ไม่ได้"_s};
    QTest::newRow("a tick undoing what the click wrote before its error box")
        << std::function<void()>([] { Divide(5, 0); }) << writing(u"Label1"_s, QString())
        << QStringList{u"Timer1: Label1 text="_s, u"Command1: Label1 text=ก่อน; หารด้วยศูนย์ไม่ได้"_s};
}

void TestFailurePath::runWhileABoxWaitsIsToldApart()
{
    QFETCH(std::function<void()>, operating);
    QFETCH(std::function<void()>, ticked);
    QFETCH(QStringList, runs);
    operation = operating;
    ticking = ticked;
    RunRecorder recorder;
    watchFailing(&recorder);
    Form *form = openForm("failing");
    bool tick = false;
    const QList<ShownBox> boxes =
        dismissBoxes([&] { click(control<QPushButton>(form, "Command1")); },
                     [&] { tick = nextTick(control<QTimer>(form, "Timer1")); });
    watchFailing(nullptr);
    QVERIFY(tick);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(recorder.runs, runs);
}

// The watch is the form's, not a window's: it tells of the window open when
// it began and of the one opened after that closed, and of nothing once it
// stops; nor of a closed window that lingers after the form opened anew.
void TestFailurePath::watchingFollowsTheForm()
{
    operation = [] {};
    RunRecorder recorder;
    Form *first = openForm("failing");
    watchFailing(&recorder);
    click(control<QPushButton>(first, "Command1"));
    QCOMPARE(recorder.runs, QStringList{u"Command1: Label1 text=หลัง"_s});

    // Hidden, the window counts as closed but is not deleted; once the form
    // opens anew, it is the test's to delete.
    first->hide();
    Form *second = openForm("failing");
    const std::unique_ptr<Form> lingering(first);
    QVERIFY(second != first);
    click(control<QPushButton>(second, "Command1"));
    control<QPushButton>(first, "Command1")->click();
    QCOMPARE(recorder.runs, QStringList(2, u"Command1: Label1 text=หลัง"_s));

    watchFailing(nullptr);
    click(control<QPushButton>(second, "Command1"));
    QCOMPARE(recorder.runs.size(), 2);
}

QTEST_MAIN(TestFailurePath)
#include "tst_failurepath.moc"
