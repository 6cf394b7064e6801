/*
 * Presses a button whose handler fails, and checks that the user gets one critical message box,
 * that the windows stay open and that the next press works. A test puts the work to be done in a
 * variable shared by the whole file, opens the window by name and clicks; the handler writes a
 * label before and after that work, so the label shows how far it came. A second window fails
 * inside the toolkit's own message box call instead. The last test sets a watcher before the click
 * and compares what it was told of the run's changes and its failure.
 */
#include "form.h"
#include "formregistry.h"
#include "testsupport.h"
#include "values.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// clang-format off
const Layout layoutTable = {
    {"failing", "ผิดพลาด", System, System, 4500, 3000},
    {
        {"Command1", Kind::CommandButton, "ลอง", 150, 150, 1500, 450, {}, {}, {}, 0},
        {"Label1",   Kind::Label,         "",    150, 750, 3000, 450, {}, {}, {}, 1},
    },
};
// clang-format on

// The operation its button runs, between writing "ก่อน" and "หลัง".
std::function<void()> operation;

// What a watcher of the window's handlers is told, as text.
class RunRecorder final : public HandlerWatcher
{
public:
    // Gathered over all the runs watched, whereas the failure below is that of the latest run.
    // Both stay empty if no run is reported.
    QStringList changes;
    QString failure;
    void handlerRan(HandlerRun run) override
    {
        // One line for each change, such as "Label1 text=หลัง", the form in which the rows give
        // them.
        for (const ControlChange &change : run.changes)
            changes << change.control + u' ' + change.property + u'=' + change.value;
        failure = run.failure;
    }
};

class FailingForm : public Form
{
public:
    FailingForm() : Form(layoutTable)
    {
        connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                       &FailingForm::on_Command1_clicked);
    }

private:
    void on_Command1_clicked()
    {
        Label1->setText(QStringLiteral("ก่อน"));
        // Must be set before the button is pressed, as calling an empty std::function throws. When
        // it fails, the line after it is never reached.
        operation();
        Label1->setText(QStringLiteral("หลัง"));
    }
    // Initialised after the Form base, which is given the table, and before the constructor's
    // body.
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

    // The handler writes ก่อน and then หลัง, but only the last value is reported: a run gives what
    // it left, not each write.
    QTest::newRow("a text written")
        << std::function<void()>([] {}) << QStringList{u"Label1 text=หลัง"_s} << QString();
    // Set in pixels, as the tables' fonts are: 24 pixels are 18 points.
    QTest::newRow("a font set in pixels")
        << std::function<void()>([] {
               // Looked up when the handler runs, since no window is open yet while the rows are
               // being made.
               auto *label = qobject_cast<QLabel *>(
                   FormRegistry::current().window(u"failing"_s)->tableControl(u"Label1"_s));
               QFont font = label->font();
               // A QFont set in pixels gives -1 as its point size, so 18 has to be worked out: 24
               // x 72 / 96, at 96 dots per inch.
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
        << std::function<void()>([] { Form::watchHandlers(u"failing"_s, nullptr); })
        << QStringList() << QString();
}

void TestFailurePath::watcherIsToldWhatTheRunDid()
{
    QFETCH(std::function<void()>, operating);
    QFETCH(QStringList, changes);
    QFETCH(QString, failure);
    operation = operating;
    RunRecorder recorder;
    Form::watchHandlers(u"failing"_s, &recorder);
    Form *form = openForm("failing");
    // The failing row shows a message box that would hold up the click until closed; the other
    // rows expect none.
    dismissBoxes([&] { click(control<QPushButton>(form, "Command1")); });
    // The recorder lives on this function's stack, so the watch ends before it does. The
    // comparisons come after, because a failed QCOMPARE returns at once and would skip this line.
    Form::watchHandlers(u"failing"_s, nullptr);
    QCOMPARE(recorder.changes, changes);
    QCOMPARE(recorder.failure, failure);
}

QTEST_MAIN(TestFailurePath)
#include "tst_failurepath.moc"
