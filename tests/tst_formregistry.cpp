/*
 * Registers two counting windows under the names "first" and "second" and checks which window each
 * open and close leaves behind. init() gives each test a new registry and a zeroed build count,
 * and cleanup() destroys the registry. The tests open windows through openForm(), then close or
 * look them up through m_forms, so both must work on the same registry. Whether a window was
 * reused or rebuilt shows in its pointer, its typed text and the shared counter.
 */
#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// clang-format off
const Layout layoutTable = {
    {"counter", "นับ", System, System, 4500, 3000},
    {
        {"Text1",    Kind::TextBox,       "",     150, 150,  3000, 450, {}, {}, {}, 0},
        {"Command1", Kind::CommandButton, "นับ",  150, 750,  1500, 450, {}, {}, {}, 1},
    },
};
// clang-format on

int builds = 0;

// Counts its builds and the clicks of its button.
class CountingForm : public Form
{
public:
    explicit CountingForm(const char *name) : Form(layoutTable)
    {
        setObjectName(QString::fromUtf8(name));
        ++builds;
        connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                       &CountingForm::on_Command1_clicked);
    }
    int clicks = 0;

private:
    void on_Command1_clicked() { ++clicks; }
};

} // namespace

class TestFormRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneWindowPerForm();
    void reopeningStartsAfresh();
    void buildsOnlyAClosedForm();
    void openingRestoresAMinimisedWindow_data();
    void openingRestoresAMinimisedWindow();
    void closingOneWindowLeavesTheOthersUsable();
    void lastCloseEndsTheEventLoop();
    void unknownFormFails();

private:
    std::unique_ptr<FormRegistry> m_forms;
};

void TestFormRegistry::init()
{
    // The counter outlives a single test, so without this reset the exact counts below would
    // include windows built by earlier tests.
    builds = 0;
    m_forms = std::make_unique<FormRegistry>();
    // The factory must run on opening, not here: buildsOnlyAClosedForm() expects a count of 1
    // after opening "first" with both names registered.
    m_forms->add("first", [] { return new CountingForm("first"); });
    m_forms->add("second", [] { return new CountingForm("second"); });
}

void TestFormRegistry::cleanup()
{
    m_forms.reset();
}

void TestFormRegistry::oneWindowPerForm()
{
    Form *first = openForm("first");
    QTest::keyClicks(control<QLineEdit>(first, "Text1"), "75");
    openForm("second");
    QCOMPARE(openForm("first"), first);
    // One build each for "first" and "second"; opening "first" again adds none, and the typed 75
    // is still there.
    QCOMPARE(builds, 2);
    QCOMPARE(control<QLineEdit>(first, "Text1")->text(), u"75");
    QTRY_VERIFY(first->isActiveWindow());
}

void TestFormRegistry::reopeningStartsAfresh()
{
    // A QPointer turns null once the window is destroyed, so the last check can wait for that
    // without touching a dead object.
    QPointer<Form> first = openForm("first");
    QTest::keyClicks(control<QLineEdit>(first, "Text1"), "75");
    m_forms->close("first");
    QVERIFY(!m_forms->window("first"));

    Form *again = openForm("first");
    QVERIFY(again != first);
    QCOMPARE(control<QLineEdit>(again, "Text1")->text(), QString());
    QTRY_VERIFY(!first);
}

void TestFormRegistry::buildsOnlyAClosedForm()
{
    openForm("first");
    openForm("first");
    QCOMPARE(builds, 1);
    m_forms->close("first");
    openForm("first");
    QCOMPARE(builds, 2);
}

void TestFormRegistry::openingRestoresAMinimisedWindow_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("minimised") << false;
    QTest::newRow("minimised from maximised") << true;
}

// As a menu button opens its sample again after the learner minimised it.
void TestFormRegistry::openingRestoresAMinimisedWindow()
{
    QFETCH(bool, maximised);
    Form *first = openForm("first");
    if (maximised) {
        first->showMaximized();
        QTRY_VERIFY(first->isMaximized());
    }
    first->showMinimized();
    QTRY_VERIFY(first->isMinimized());
    // With "second" active, "first" has to win the activation back for the last check to pass.
    QVERIFY(QTest::qWaitForWindowActive(openForm("second")));

    QCOMPARE(openForm("first"), first);
    QCOMPARE(builds, 2);
    QTRY_VERIFY(!first->isMinimized());
    // Restoring must lift the minimised state alone: a window forced back to normal size would
    // fail the row that was maximised before.
    QCOMPARE(first->isMaximized(), maximised);
    QTRY_VERIFY(first->isActiveWindow());
}

void TestFormRegistry::closingOneWindowLeavesTheOthersUsable()
{
    openForm("first");
    auto *second = static_cast<CountingForm *>(openForm("second"));
    m_forms->close("first");
    // Runs pending events, so that work put off by the close happens before "second" is tested.
    QTest::qWait(0);
    QVERIFY(second->isVisible());
    click(control<QPushButton>(second, "Command1"));
    QCOMPARE(second->clicks, 1);
}

void TestFormRegistry::lastCloseEndsTheEventLoop()
{
    openForm("first");
    openForm("second");
    // The order matters: this close leaves "second" open and must not end the loop, while the next
    // one closes the last window.
    QVERIFY(!programEndsAfter([&] { m_forms->close("first"); }));
    QVERIFY(programEndsAfter([&] { m_forms->close("second"); }));
}

void TestFormRegistry::unknownFormFails()
{
    QVERIFY_THROWS_EXCEPTION(Failure, m_forms->open("third"));
}

QTEST_MAIN(TestFormRegistry)
#include "tst_formregistry.moc"
