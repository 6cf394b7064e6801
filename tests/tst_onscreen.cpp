// Runs on the screens that tests/screens describes, each in a run of its own:
// one too small for most windows, a common one, the common one at twice the
// density, and the small one beside the common one.

#include "form.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

const QSize Small(320, 240);
const QSize Common(1280, 1024);
const QSize CommonAtTwice(640, 512);

// Where each window with a place of its own opens: at its stored place on
// the common screen, which holds them all, and moved onto the smaller ones.
struct Place
{
    const char *form;
    QRect stored;
    QRect onSmall;
    QRect onCommonAtTwice;
};

// clang-format off
const Place places[] = {
    {"form2",  {280, 258, 448, 427}, {0, 0, 448, 427},  {192, 85, 448, 427}},
    {"form6",  {378, 222, 347, 223}, {0, 17, 347, 223}, {293, 222, 347, 223}},
    {"form7",  {322, 181, 312, 206}, {8, 34, 312, 206}, {322, 181, 312, 206}},
    {"form8",  {131, 145, 500, 410}, {0, 0, 500, 410},  {131, 102, 500, 410}},
    {"form9",  {257, 122, 471, 416}, {0, 0, 471, 416},  {169, 96, 471, 416}},
    {"form10", {315, 122, 402, 487}, {0, 0, 402, 487},  {238, 25, 402, 487}},
};
// clang-format on

QSize primaryArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

} // namespace

class TestOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void storedPlaceKeptOrBroughtOnScreen_data();
    void storedPlaceKeptOrBroughtOnScreen();
    void systemPlacedWindowsLeftAlone_data();
    void systemPlacedWindowsLeftAlone();
    void offScreenWindowOpensOnTheMenusScreen_data();
    void offScreenWindowOpensOnTheMenusScreen();

private:
    std::unique_ptr<FormRegistry> m_forms;
};

void TestOnScreen::initTestCase()
{
    const QSize area = primaryArea();
    QVERIFY2(area == Small || area == Common || area == CommonAtTwice,
             "the offscreen platform's screen configuration was not applied");
    m_forms = programForms();
}

void TestOnScreen::cleanup()
{
    for (const QString &name : m_forms->names())
        m_forms->close(name);
    QTest::qWait(0);
}

void TestOnScreen::storedPlaceKeptOrBroughtOnScreen_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QRect>("expected");
    const QSize area = primaryArea();
    for (const Place &place : places)
        QTest::newRow(place.form) << QString::fromLatin1(place.form)
                                  << (area == Small           ? place.onSmall
                                      : area == CommonAtTwice ? place.onCommonAtTwice
                                                              : place.stored);
}

void TestOnScreen::storedPlaceKeptOrBroughtOnScreen()
{
    QFETCH(QString, form);
    QFETCH(QRect, expected);
    const QRect shown = openForm(form)->geometry();
    QCOMPARE(shown, expected);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const bool larger = shown.width() > area.width() || shown.height() > area.height();
    QVERIFY(area.contains(shown) || (larger && area.contains(shown.topLeft())));
}

void TestOnScreen::systemPlacedWindowsLeftAlone_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : {"Form_menu", "form1", "form3", "form4", "form5", "Form11"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// Only the program's own move or setGeometry sets Qt::WA_Moved, never the
// window system's placing, so it tells whether the program chose a place.
void TestOnScreen::systemPlacedWindowsLeftAlone()
{
    QFETCH(QString, form);
    QVERIFY(!openForm(form)->testAttribute(Qt::WA_Moved));
}

void TestOnScreen::offScreenWindowOpensOnTheMenusScreen_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("menuScreen"); // -1 while the menu is closed
    QTest::addColumn<QRect>("expected");
    // form10's stored place straddles the border between the screens at x 320.
    QTest::newRow("on another screen than the menu's, kept")
        << "form7" << 0 << QRect(322, 181, 312, 206);
    QTest::newRow("across two screens, menu closed: onto the primary")
        << "form10" << -1 << QRect(0, 0, 402, 487);
    QTest::newRow("across two screens: onto the menu's")
        << "form10" << 1 << QRect(320, 122, 402, 487);
}

void TestOnScreen::offScreenWindowOpensOnTheMenusScreen()
{
    QFETCH(QString, form);
    QFETCH(int, menuScreen);
    QFETCH(QRect, expected);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    if (menuScreen >= 0) {
        QScreen *screen = QGuiApplication::screens().at(menuScreen);
        Form *menu = openForm(QStringLiteral("Form_menu"));
        menu->move(screen->availableGeometry().topLeft());
        QTRY_COMPARE(menu->screen(), screen);
    }
    QCOMPARE(openForm(form)->geometry(), expected);
}

QTEST_MAIN(TestOnScreen)
#include "tst_onscreen.moc"
