// form1 and form2: names typed in, read back in a message box or a label.

#include "form.h"
#include "formregistry.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator slows Qt's text layout several times (a box
// of 4,000 characters took 190 ms there instead of 30); four times the bound
// still fails a box that lays its label out whole (a second there).
constexpr qint64 BoxAppearsWithinMs = 800;
#else
constexpr qint64 BoxAppearsWithinMs = 200;
#endif

// A name of that many characters: สมชาย and a blank, over and over.
QString nameOf(int length)
{
    // The repeated unit has 6 characters, and the extra repeat covers the division's remainder:
    // for 2000, 334 repeats give 2004 characters, cut to 2000.
    return QStringLiteral("สมชาย ").repeated(length / 6 + 1).left(length);
}

} // namespace

// Slots with a _data partner run once per row. Controls are fetched again after a window opens, by
// number or by name, since they belong to that window.
class GreetingsTest : public WindowSuite
{
    Q_OBJECT

private slots:
    void form1GreetsWithNamesAsTyped_data();
    void form1GreetsWithNamesAsTyped();
    void form1ShowsOneBoxPerPress();
    void form1EnterClicksNothing();
    void form1GreetingBoxFitsTheScreen_data();
    void form1GreetingBoxFitsTheScreen();

    void form2GreetsInLabel_data();
    void form2GreetsInLabel();
    void form2RepeatedPressShowsOneGreeting();
    void form2StartAgainEmptiesLabelAndName();
    void form2ReopensWithDesignedCaption();
    void form2ButtonsShowTheirPictures();
};

void GreetingsTest::form1GreetsWithNamesAsTyped_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("greeting");

    // The greeting joins the two names with two blanks, which stay even when a name is empty.
    QTest::newRow("both names") << u"สมชาย"_s << u"ใจดี"_s << u"ยินดีต้อนรับ คุณสมชาย  ใจดี"_s;
    QTest::newRow("no names") << u""_s << u""_s << u"ยินดีต้อนรับ คุณ  "_s;
    QTest::newRow("first name only") << u"สมชาย"_s << u""_s << u"ยินดีต้อนรับ คุณสมชาย  "_s;
    QTest::newRow("surname only") << u""_s << u"ใจดี"_s << u"ยินดีต้อนรับ คุณ  ใจดี"_s;
    // Nothing is trimmed: one blank after the first name, the two that join and two before the
    // surname make five in a row.
    QTest::newRow("blanks kept") << u" สมชาย "_s << u"  ใจดี "_s << u"ยินดีต้อนรับ คุณ สมชาย     ใจดี "_s;
    QTest::newRow("latin names") << u"Ann"_s << u"Lee"_s << u"ยินดีต้อนรับ คุณAnn  Lee"_s;
}

void GreetingsTest::form1GreetsWithNamesAsTyped()
{
    QFETCH(QString, first);
    QFETCH(QString, surname);
    QFETCH(QString, greeting);

    Form *form = fixture.open(u"form1"_s);
    auto *text1 = textBox(1);
    auto *text2 = textBox(2);
    // The two names go in by different routes, as typed keys and as committed text, and both must
    // reach the greeting unchanged.
    typeText(text1, first);
    commitText(text2, surname);

    // The box holds up the click until it is closed, so the press runs inside dismissBoxes(),
    // which closes what appears and returns what it showed.
    const QList<ShownBox> boxes = dismissBoxes([&] { click(button(1)); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, greeting);
    QCOMPARE(boxes[0].title, "เข้าสู่ระบบ");
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons.size(), 1);
    QCOMPARE(text1->text(), first);
    QCOMPARE(text2->text(), surname);
    // Greeting neither closes the window nor puts another in its place.
    QCOMPARE(fixture.forms().window(u"form1"_s), form);
}

void GreetingsTest::form1ShowsOneBoxPerPress()
{
    fixture.open(u"form1"_s);
    auto *text2 = textBox(2);
    auto *command1 = button(1);
    typeText(textBox(1), "นิด");
    typeText(text2, "ดี");

    // Both presses share one run, so the list proves one box for each press. The typing between
    // them adds to the surname, turning ดี into ดีมาก, and the second box must read the text boxes
    // anew.
    const QList<ShownBox> boxes = dismissBoxes([&] {
        click(command1);
        typeText(text2, "มาก");
        click(command1);
    });

    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, "ยินดีต้อนรับ คุณนิด  ดี");
    QCOMPARE(boxes[1].text, "ยินดีต้อนรับ คุณนิด  ดีมาก");
}

void GreetingsTest::form1EnterClicksNothing()
{
    Form *form = fixture.open(u"form1"_s);
    // In a dialog, Enter could press a default button and Escape could close the window. Here
    // neither may show a box, and the form must still be open afterwards.
    const QList<ShownBox> boxes = dismissBoxes([&] {
        QTest::keyClick(textBox(1), Qt::Key_Return);
        QTest::keyClick(textBox(2), Qt::Key_Enter);
        QTest::keyClick(textBox(2), Qt::Key_Escape);
    });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(fixture.forms().window(u"form1"_s), form);
}

void GreetingsTest::form1GreetingBoxFitsTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scrolls");

    QTest::newRow("short names") << u"สมชาย"_s << false;
    // Fits the screen spread across its width, not in QMessageBox's label.
    QTest::newRow("names of a few screens") << nameOf(2000) << true;
    QTest::newRow("longest names") << nameOf(32767) << true;
}

// The box lies on the screen with its button, which a mouse click on it
// closes, and it shows the whole greeting: in QMessageBox's own label when
// it fits, in a scrolling view otherwise.
void GreetingsTest::form1GreetingBoxFitsTheScreen()
{
    QFETCH(QString, name);
    QFETCH(bool, scrolls);

    fixture.open(u"form1"_s);
    auto *text1 = textBox(1);
    auto *text2 = textBox(2);
    commitText(text1, name);
    commitText(text2, name);
    // Makes sure the text boxes took the names at full length; a name cut short here would make
    // the greeting comparison below fail for another reason.
    QCOMPARE(text1->text(), name);
    QCOMPARE(text2->text(), name);
    const QString greeting = "ยินดีต้อนรับ คุณ" + name + "  " + name;

    // Filled in by the watcher while the box is open and checked after the click returns, when the
    // box is no longer there to ask.
    struct Seen
    {
        // Negative means no box has been seen yet. It also makes the watcher record once only, and
        // fails the test if no box ever appears.
        qint64 ms = -1;
        QRect room, box, ok;
        QString text;
        bool labelShown = false;
        QString viewText;
        bool viewScrolls = false;
        bool closedByClick = false;
    } seen;
    QElapsedTimer clock;
    QTimer watcher;
    // An interval of 0 fires on each pass of the event loop, including the loop that the open box
    // runs inside the click.
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Waits for the box to be exposed on the screen, not merely created, so the time taken
        // includes laying out its text.
        if (seen.ms >= 0 || !box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        seen.ms = clock.elapsed();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        seen.room = box->screen()->availableGeometry();
        seen.box = box->frameGeometry();
        // The button's position is relative to its parent, so it is mapped to screen coordinates
        // to be comparable with the available area.
        seen.ok = QRect(ok->mapToGlobal(QPoint()), ok->size());
        seen.text = box->text();
        // This is the object name that QMessageBox gives its own text label.
        seen.labelShown = control<QLabel>(box, "qt_msgbox_label")->isVisible();
        // Without a view, viewText stays empty and viewScrolls false, which is what the row with
        // short names expects.
        if (auto *view = box->findChild<QPlainTextEdit *>()) {
            seen.viewText = view->toPlainText();
            // A scroll bar maximum above 0 means that the text is longer than the view can show at
            // once.
            seen.viewScrolls = view->isVisible() && view->verticalScrollBar()->maximum() > 0;
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        seen.closedByClick = !box->isVisible();
        // If the click did not close the box, it is closed here; otherwise the press below would
        // never return and the test would hang instead of failing.
        if (!seen.closedByClick)
            box->done(0);
    });
    // The watcher and the clock must run before the press, which does not return while the box is
    // open.
    watcher.start();
    clock.start();
    click(button(1));

    QVERIFY(seen.ms >= 0);
    QVERIFY2(seen.ms < BoxAppearsWithinMs, qPrintable(QString::number(seen.ms) + " ms"));
    QVERIFY2(seen.room.contains(seen.box), qPrintable(QDebug::toString(seen.box)));
    QVERIFY(seen.room.contains(seen.ok));
    QVERIFY(seen.closedByClick);
    QVERIFY(seen.text == greeting);
    // The greeting is in one place at a time: short names show the label and no scrolling view,
    // long names the reverse.
    QCOMPARE(seen.labelShown, !scrolls);
    QCOMPARE(seen.viewScrolls, scrolls);
    QVERIFY(seen.viewText == (scrolls ? greeting : QString()));
}

void GreetingsTest::form2GreetsInLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("greeting");

    QTest::newRow("name") << u"สมหญิง รักเรียน"_s << u"สวัสดีครับ คุณสมหญิง รักเรียน"_s;
    QTest::newRow("no name") << u""_s << u"สวัสดีครับ คุณ"_s;
    QTest::newRow("blanks kept") << u"  นิด "_s << u"สวัสดีครับ คุณ  นิด "_s;
}

void GreetingsTest::form2GreetsInLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, greeting);

    fixture.open(u"form2"_s);
    auto *label2 = label(2);
    // Checking the designed caption first proves that the later text comes from the press.
    QCOMPARE(label2->text(), "Label2");
    commitText(textBox(1), name);

    const QList<ShownBox> boxes = dismissBoxes([&] { click(button(1)); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(label2->text(), greeting);
    QCOMPARE(textBox(1)->text(), name);
}

void GreetingsTest::form2RepeatedPressShowsOneGreeting()
{
    fixture.open(u"form2"_s);
    auto *text1 = textBox(1);
    auto *command1 = button(1);
    auto *label2 = label(2);

    typeText(text1, "แดง");
    click(command1);
    // A second press replaces the greeting with the same text rather than adding to it.
    click(command1);
    QCOMPARE(label2->text(), "สวัสดีครับ คุณแดง");

    // Typing goes on after the text already there, so แดง becomes แดงดี and the next greeting must
    // follow it.
    typeText(text1, "ดี");
    click(command1);
    QCOMPARE(label2->text(), "สวัสดีครับ คุณแดงดี");
}

void GreetingsTest::form2StartAgainEmptiesLabelAndName()
{
    fixture.open(u"form2"_s);
    auto *text1 = textBox(1);
    auto *command2 = button(2);
    auto *label2 = label(2);

    // From the designed caption straight to empty, without a greeting first.
    click(command2);
    QCOMPARE(label2->text(), "");

    typeText(text1, "แดง");
    click(button(1));
    click(command2);
    QCOMPARE(label2->text(), "");
    QCOMPARE(text1->text(), "");

    // Pressing again with everything already empty must change nothing.
    click(command2);
    QCOMPARE(label2->text(), "");
    QCOMPARE(text1->text(), "");
}

void GreetingsTest::form2ReopensWithDesignedCaption()
{
    fixture.open(u"form2"_s);
    typeText(textBox(1), "แดง");
    click(button(1));

    fixture.reopen();

    // The controls are looked up again because the earlier ones went with the closed window.
    // Neither the greeting nor the typed name may carry over.
    QCOMPARE(label(2)->text(), "Label2");
    QCOMPARE(textBox(1)->text(), "");
}

// The pencil shows its yellow and the pie chart its green on the real
// button faces, so the pictures were found and drawn, and both pictures
// have a transparent field around their subject.
void GreetingsTest::form2ButtonsShowTheirPictures()
{
    fixture.open(u"form2"_s);
    auto *pencil = fixture.control<QToolButton>("Command1");
    auto *pie = fixture.control<QToolButton>("Command2");
    QCOMPARE(pencil->text(), "");
    QCOMPARE(pie->text(), "เริ่มใหม่");
    QCOMPARE(pencil->iconSize(), QSize(59, 54));
    QCOMPARE(pie->iconSize(), QSize(98, 99));

    // Counts matching pixels in the button as drawn, not in its icon, so a picture that was loaded
    // but never painted is noticed. Each match adds 1, since the predicate's bool converts to an
    // int.
    const auto count = [](QWidget *button, auto matches) {
        const QImage image = button->grab().toImage();
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += matches(image.pixelColor(x, y));
        return found;
    };
    // A grey face such as 240, 240, 240 fails on blue, while a yellow such as 255, 200, 0 passes.
    // The count is a minimum, so smoothing at the edges does no harm.
    QVERIFY(count(pencil,
                  [](QColor c) { return c.red() > 220 && c.green() > 170 && c.blue() < 80; }) > 20);
    QVERIFY(count(pie, [](QColor c) { return c.green() > 140 && c.red() < 80 && c.blue() < 100; }) >
            200);

    for (QToolButton *button : {pencil, pie}) {
        // Transparency is read from the icon itself, because the grabbed button has its face
        // painted behind the picture. Two opposite corners stand for the field around the subject.
        const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1).alpha(), 0);
    }
}

QTEST_MAIN(GreetingsTest)
#include "tst_greetings.moc"
