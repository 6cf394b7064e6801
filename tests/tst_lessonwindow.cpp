// The lesson window as a learner meets it on a desktop: where it opens on
// screens of every size and scale, beside its sample or holding it docked,
// how it comes back when asked for again, and its keys and its find bar; a
// docked sample at work and given back. opensWithinTheScreen also runs on the
// screens tests/screens describes (see tests/CMakeLists.txt); under
// THAI_EXPECTED_SCREEN the primary screen's available area must be that size.

#include "codeview.h"
#include "form.h"
#include "formregistry.h"
#include "lesson.h"
#include "lessonfixture.h"
#include "lessons.h"
#include "lessonwindow.h"
#include "outline.h"
#include "panelregistry.h"
#include "placesmodel.h"
#include "proselabel.h"
#include "rowpanel.h"
#include "sampledock.h"
#include "sourcepanel.h"
#include "testsupport.h"
#include "tracemodel.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Asks for the sample's lesson as a learner does: F1 in the sample, or
// "ดูบทเรียน" in the context menu of the sample's button in the menu.
void askForLesson(LessonFixture &fixture, const QString &how, const QString &form)
{
    Form *window = how == u"F1" ? fixture.openSample(form) : openForm(u"Form_menu"_s);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        QTest::qFail("the window asking for the lesson is not active", __FILE__, __LINE__);
    if (how == u"F1") {
        pressF1(window);
        return;
    }
    // The menu's buttons are numbered as the samples are.
    auto *button = control<QPushButton>(window, qPrintable(u"Command"_s + form.mid(4)));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Menu);
    QMenu *popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *lesson = popup->actions().value(1);
    QCOMPARE(lesson->text(), u"ดูบทเรียน");
    lesson->trigger();
    popup->close();
}

// The first line of the handler's place among the chosen control's places.
int handlerLineListed(LessonWindow *lesson, const QString &handler)
{
    const QAbstractItemModel *places = lesson->placeList()->model();
    for (int row = 0; row < places->rowCount(); ++row)
        if (places->index(row, 0).data(PlacesModel::HandlerRole).toString() == handler)
            return places->index(row, 0).data(PlacesModel::LineRole).toInt();
    return 0;
}

QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The width of the window's frame on each side of its client area. With a frame at 100,100 of
// 816x639 and a client area at 108,131 of 800x600, this gives 8, 31, 8 and 8. QRect's right and
// bottom lie one pixel inside the edge, but they do so in both rectangles, so the differences come
// out exact.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The part of the primary screen left to windows, without taskbars and the like. Expected sizes
// and places are computed from this and not from the full screen.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The frame drawn around a chosen control, on the window that holds it.
QWidget *outlineOn(QWidget *window)
{
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->property(OutlineProperty).toBool())
            return child;
    return nullptr;
}

// Returns the first label on view that says how to close the lesson, or null if there is none. A
// label that exists but is hidden does not count, since the learner could not read it.
QLabel *closeHint(LessonWindow *lesson)
{
    for (auto *label : lesson->findChildren<QLabel *>())
        if (label->isVisible() && label->text().contains(u"ปิดบทเรียน"))
            return label;
    return nullptr;
}

// How many of the font's columns and lines the view shows.
QSize columnsAndLines(CodeView *view)
{
    // Whole columns and lines only, as the integer divisions drop a cut one: a view 805 pixels
    // wide with an M of 8 pixels shows 100 columns. The font is read at each call, so calls before
    // and after a zoom can be compared.
    const QFontMetrics metrics(view->font());
    return {view->viewport()->width() / metrics.horizontalAdvance(u'M'),
            view->viewport()->height() / metrics.lineSpacing()};
}

} // namespace

class TestLessonWindow : public LessonSuite
{
    Q_OBJECT

private slots:
    void initTestCase();

    void opensWithinTheScreen_data();
    void opensWithinTheScreen();

    void askingRestoresAMinimisedLesson_data();
    void askingRestoresAMinimisedLesson();
    void keysCloseTheLesson_data();
    void keysCloseTheLesson();
    void zoomStaysReadable_data();
    void zoomStaysReadable();
    void findBarSaysOnlyWhatItFound_data();
    void findBarSaysOnlyWhatItFound();
    void foundTextShowsWithWhatFollows_data();
    void foundTextShowsWithWhatFollows();
    void emptyPlaceListShowsItsFocus();
    void firstViewShowsTheStepsToTry_data();
    void firstViewShowsTheStepsToTry();
    void panelsAreBuiltWhenFirstShown();
    void editedCodeLeadsTheLesson();
    void restoringAsksWhenSomethingWasTyped_data();
    void restoringAsksWhenSomethingWasTyped();

    void dockedSampleRunsInItsLesson();
    void dockedSampleIsPickedFrom();
    void dockedSampleComesBack_data();
    void dockedSampleComesBack();

private:
    LessonWindow *openWithF1(const QString &form);
    // The sample's lesson opened with F1, holding the sample, which was at
    // that place before.
    SampleDock *dockInLesson(const QString &form, QPoint *samplePlace = nullptr);
};

// A failure here makes Qt Test skip all the tests, so a run on the wrong screen reports that once
// instead of failing in every row. The variable holds width and height, as in 1366x728; without it
// any screen will do.
void TestLessonWindow::initTestCase()
{
    const QString expected = qEnvironmentVariable("THAI_EXPECTED_SCREEN");
    if (!expected.isEmpty())
        QCOMPARE(u"%1x%2"_s.arg(availableArea().width()).arg(availableArea().height()), expected);
}

LessonWindow *TestLessonWindow::openWithF1(const QString &form)
{
    askForLesson(fixture, u"F1"_s, form);
    LessonWindow *lesson = fixture.shownLesson(form);
    if (lesson && !QTest::qWaitForWindowActive(lesson))
        return nullptr;
    return lesson;
}

SampleDock *TestLessonWindow::dockInLesson(const QString &form, QPoint *samplePlace)
{
    LessonWindow *lesson = openWithF1(form);
    if (!lesson)
        return nullptr;
    Form *sample = fixture.sample();
    // The screen of the plain run holds both side by side.
    if (SampleDock::of(lesson) || !sample->isWindow())
        return nullptr;
    if (samplePlace)
        *samplePlace = sample->frameGeometry().topLeft();
    return new SampleDock(lesson, sample);
}

void TestLessonWindow::opensWithinTheScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("form");
    // Where the sample is moved before F1, as a fraction of the room the
    // screen leaves it; none keeps it where it opened.
    QTest::addColumn<QPointF>("samplePlace");
    const QPointF none(-1, -1);
    QTest::newRow("from the menu, no sample open") << u"menu"_s << u"form8"_s << none;
    QTest::newRow("from the menu, form8 open") << u"menu open"_s << u"form8"_s << none;
    QTest::newRow("F1, form1 where the window system put it") << u"F1"_s << u"form1"_s << none;
    QTest::newRow("F1, form8, the widest, at its place") << u"F1"_s << u"form8"_s << none;
    QTest::newRow("F1, form9 at its place") << u"F1"_s << u"form9"_s << none;
    QTest::newRow("F1, form10, the tallest, at its place") << u"F1"_s << u"form10"_s << none;
    QTest::newRow("F1, Form11") << u"F1"_s << u"Form11"_s << none;
    QTest::newRow("F1, form8 at the top left") << u"F1"_s << u"form8"_s << QPointF(0, 0);
    QTest::newRow("F1, form8 low on the screen") << u"F1"_s << u"form8"_s << QPointF(0.2, 1);
    QTest::newRow("F1, form9 in the bottom right corner") << u"F1"_s << u"form9"_s << QPointF(1, 1);
    QTest::newRow("F1, form10 in the middle") << u"F1"_s << u"form10"_s << QPointF(0.5, 0.5);
}

void TestLessonWindow::opensWithinTheScreen()
{
    QFETCH(QString, how);
    QFETCH(QString, form);
    QFETCH(QPointF, samplePlace);
    const QRect area = availableArea();
    QPointer<Form> sample;
    if (how != u"menu") {
        sample = fixture.openSample(form);
        if (samplePlace.x() >= 0) {
            const QSize outer = sample->frameGeometry().size();
            const QPoint corner(
                area.left() + qMax(0, qRound((area.width() - outer.width()) * samplePlace.x())),
                area.top() + qMax(0, qRound((area.height() - outer.height()) * samplePlace.y())));
            sample->move(corner);
            QTRY_COMPARE(sample->frameGeometry().topLeft(), corner);
        }
    }
    askForLesson(fixture, how == u"F1" ? how : u"menu"_s, form);
    LessonWindow *lesson = fixture.shownLesson(form);
    QVERIFY(lesson);
    // The sample is the same window, docked or not.
    QCOMPARE(forms().window(form), sample.data());

    const QRect frame = lesson->frameGeometry();
    const QSize minimum = lesson->minimumSize();
    const QSize room = area.size().shrunkBy(frameOf(lesson));
    const QString where = u"lesson frame %1,%2 %3x%4 on %5x%6"_s.arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
    // As large as it asks for where the screen has room, and otherwise as
    // large as the screen holds, down to its minimum; beside its sample as
    // wide as the room the sample leaves, to the screen's edge.
    const QSize reading = LessonWindow::ReadingSize;
    QCOMPARE(lesson->height(), qMax(minimum.height(), qMin(reading.height(), room.height())));
    const bool beside = sample && !SampleDock::of(lesson);
    if (beside)
        QVERIFY2(lesson->width() == reading.width() || frame.left() == area.left() ||
                     frame.right() == area.right(),
                 qPrintable(where));
    else
        QCOMPARE(lesson->width(), qMax(minimum.width(), qMin(reading.width(), room.width())));
    if (minimum.width() > room.width() || minimum.height() > room.height()) {
        // A screen too small for the lesson at its smallest holds its
        // top-left corner, as it holds a sample's.
        QCOMPARE(frame.topLeft(), area.topLeft());
        return;
    }
    QVERIFY2(area.contains(frame), qPrintable(where));
    if (beside) {
        // Wholly on the screen beside it, frame and all.
        const QRect sampleFrame = sample->frameGeometry();
        QVERIFY2(area.contains(sampleFrame), qPrintable(where));
        QVERIFY2(!frame.intersects(sampleFrame), qPrintable(where));
    } else if (sample) {
        QCOMPARE(sample->window(), lesson);
        QCOMPARE(SampleDock::of(lesson)->sample(), sample.data());
        QVERIFY(!SampleDock::of(lesson)->isShowingSample());
    }
}

void TestLessonWindow::askingRestoresAMinimisedLesson_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("F1") << u"F1"_s << false;
    QTest::newRow("F1, maximised before") << u"F1"_s << true;
    QTest::newRow("menu") << u"menu"_s << false;
    QTest::newRow("menu, maximised before") << u"menu"_s << true;
}

void TestLessonWindow::askingRestoresAMinimisedLesson()
{
    QFETCH(QString, how);
    QFETCH(bool, maximised);
    askForLesson(fixture, how, u"form8"_s);
    LessonWindow *lesson = fixture.shownLesson(u"form8"_s);
    QVERIFY(lesson);
    if (maximised) {
        lesson->showMaximized();
        QTRY_VERIFY(lesson->isMaximized());
    }
    lesson->showMinimized();
    QTRY_VERIFY(lesson->isMinimized());

    askForLesson(fixture, how, u"form8"_s);
    QCOMPARE(lessonWindow(u"form8"_s), lesson);
    QTRY_VERIFY(!lesson->isMinimized());
    QCOMPARE(lesson->isMaximized(), maximised);
    QTRY_VERIFY(lesson->isActiveWindow());
}

void TestLessonWindow::keysCloseTheLesson_data()
{
    QTest::addColumn<QString>("keys"); // "hint": the key the lesson's hint names
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Ctrl+W in the list of controls") << u"Ctrl+W"_s << u"controls"_s << true;
    QTest::newRow("Ctrl+W in the source") << u"Ctrl+W"_s << u"source"_s << true;
    QTest::newRow("Ctrl+W in the find box") << u"Ctrl+W"_s << u"find"_s << true;
    QTest::newRow("Ctrl+F4 in the source") << u"Ctrl+F4"_s << u"source"_s << true;
    QTest::newRow("the key the hint names") << u"hint"_s << u"places"_s << true;
    QTest::newRow("Escape in the find box closes only the find bar")
        << u"Esc"_s << u"find"_s << false;
}

void TestLessonWindow::keysCloseTheLesson()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(bool, closes);
    LessonWindow *lesson = openWithF1(u"form8"_s);
    QVERIFY(lesson);
    QLabel *hint = closeHint(lesson);
    QVERIFY2(hint, "the lesson says nowhere how to close it");

    QWidget *target = lesson->controlList();
    if (focus == u"source")
        target = lesson->cppView();
    else if (focus == u"places") {
        lesson->showPanel(u"places"_s);
        target = lesson->placeList();
    } else if (focus == u"find") {
        QTest::keyClick(lesson->controlList(), Qt::Key_F, Qt::ControlModifier);
        target = lesson->findBox();
    }
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    const QKeySequence sequence(keys == u"hint" ? hint->text().section(u' ', 0, 0) : keys);
    QVERIFY(!sequence.isEmpty());
    QTest::keySequence(target, sequence);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lessonWindow(u"form8"_s) == nullptr, closes);
    // The sample stays open either way.
    QVERIFY(forms().window(u"form8"_s));
    if (!closes) {
        QVERIFY(!lesson->findBox()->isVisible());
        QCOMPARE(QApplication::focusWidget(), lesson->cppView());
    }
}

void TestLessonWindow::zoomStaysReadable_data()
{
    QTest::addColumn<int>("keyPresses");   // Ctrl+plus, or Ctrl+minus for less than 0
    QTest::addColumn<int>("wheelNotches"); // with Ctrl held
    QTest::addColumn<bool>("reset");       // Ctrl+0 at the end
    QTest::newRow("ten Ctrl+minus") << -10 << 0 << false;
    QTest::newRow("a hundred Ctrl+plus") << 100 << 0 << false;
    QTest::newRow("Ctrl and the wheel, twenty notches down") << 0 << -20 << false;
    QTest::newRow("Ctrl and the wheel, a hundred notches up") << 0 << 100 << false;
    QTest::newRow("Ctrl+0 after ten Ctrl+minus") << -10 << 0 << true;
    QTest::newRow("Ctrl+0 after a hundred Ctrl+plus") << 100 << 0 << true;
    QTest::newRow("Ctrl+0 after the wheel") << 0 << 30 << true;
}

// Zooms far past what a learner would want and checks that the view stops at a size that still
// reads, or that Ctrl+0 brings back the font from before.
void TestLessonWindow::zoomStaysReadable()
{
    QFETCH(int, keyPresses);
    QFETCH(int, wheelNotches);
    QFETCH(bool, reset);
    LessonWindow *lesson = openWithF1(u"form9"_s);
    QVERIFY(lesson);
    // A fixed size makes the columns before and after comparable, and makes the limits below mean
    // the same on every screen.
    lesson->resize(LessonWindow::ReadingSize);
    CodeView *view = lesson->cppView();
    view->setFocus();
    const QFont before = view->font();
    const QSize shownBefore = columnsAndLines(view);

    for (int i = 0; i < qAbs(keyPresses); ++i)
        QTest::keyClick(view, keyPresses > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
    for (int i = 0; i < qAbs(wheelNotches); ++i) {
        const QPoint at = view->viewport()->rect().center();
        // An angle of 120 is one notch of an ordinary wheel. The event is sent to the viewport,
        // where a scroll area receives its wheel events.
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {},
                          {0, wheelNotches > 0 ? 120 : -120}, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    // Each row uses either keys or the wheel, with the other at 0, so the sum has the sign of the
    // zoom.
    const int direction = keyPresses + wheelNotches;
    if (reset) {
        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(view->font(), before);
        QCOMPARE(lesson->headerView()->font(), before);
        return;
    }
    // The keys zoom both files alike.
    if (keyPresses != 0)
        QCOMPARE(lesson->headerView()->font().pointSizeF(), view->font().pointSizeF());
    const QSize shown = columnsAndLines(view);
    const QFontMetrics metrics(view->font());
    if (direction < 0) {
        // The view must show more columns than before, so a zoom that does nothing cannot pass the
        // readability check.
        QVERIFY(shown.width() > shownBefore.width());
        // Still letters, not specks.
        QVERIFY2(metrics.height() >= 10, qPrintable(QString::number(metrics.height())));
    } else {
        QVERIFY(shown.width() < shownBefore.width());
        // A statement still reads on a line, and a function on the view.
        QVERIFY2(shown.width() >= 24 && shown.height() >= 12,
                 qPrintable(u"%1 columns, %2 lines"_s.arg(shown.width()).arg(shown.height())));
    }
}

void TestLessonWindow::findBarSaysOnlyWhatItFound_data()
{
    // A row can search several times, so that what an earlier search left in the bar is tested
    // too.
    QTest::addColumn<QStringList>("searches"); // each typed afresh, then Enter
    QTest::addColumn<QString>("typedAfter");   // typed at the end, without Enter
    QTest::addColumn<QString>("result");
    QTest::newRow("nothing typed") << QStringList{""} << u""_s << u""_s;
    QTest::newRow("found") << QStringList{"Label3"} << u""_s << u""_s;
    QTest::newRow("not in the file") << QStringList{"zzz_not_there"} << u""_s << u"ไม่พบ"_s;
    QTest::newRow("emptied after a search that failed")
        << QStringList{"zzz_not_there", ""} << u""_s << u""_s;
    QTest::newRow("found after a search that failed")
        << QStringList{"zzz_not_there", "Label3"} << u""_s << u""_s;
    QTest::newRow("edited after a search that failed")
        << QStringList{"zzz_not_there"} << u"x"_s << u""_s;
}

void TestLessonWindow::findBarSaysOnlyWhatItFound()
{
    QFETCH(QStringList, searches);
    QFETCH(QString, typedAfter);
    QFETCH(QString, result);
    LessonWindow *lesson = openWithF1(u"form8"_s);
    QVERIFY(lesson);
    QTest::keyClick(lesson->controlList(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit *box = lesson->findBox();
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    // The bar's other label, beside the box's own.
    QLabel *resultLabel = nullptr;
    // Keeps the last label that is not the box's buddy, so this relies on the bar having just one
    // such label.
    for (auto *label : box->parentWidget()->findChildren<QLabel *>())
        if (label->buddy() != box)
            resultLabel = label;
    QVERIFY(resultLabel);
    // Taken before any search, while the bar has no result to show.
    const int width = box->width();

    for (const QString &search : searches) {
        // Selecting all and deleting empties the box even when the next search is empty, and Enter
        // is still pressed on it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, search);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QTest::keyClicks(box, typedAfter);
    QCOMPARE(resultLabel->text(), result);
    // The box keeps its width whatever the bar says.
    QApplication::processEvents();
    // A label whose text changes has its bar laid out again through a posted event, so the width
    // is compared only after events have been processed.
    QCOMPARE(box->width(), width);
}

void TestLessonWindow::foundTextShowsWithWhatFollows_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("enters");
    QTest::newRow("form8, the key filter's definition")
        << u"form8"_s << u"void form8::keepScoreCharacters"_s << 1;
    QTest::newRow("form9, the clock's handler")
        << u"form9"_s << u"void form9::on_Timer1_timeout"_s << 1;
    QTest::newRow("form9, Command4 the second time") << u"form9"_s << u"on_Command4_clicked"_s << 2;
}

void TestLessonWindow::foundTextShowsWithWhatFollows()
{
    QFETCH(QString, form);
    QFETCH(QString, wanted);
    QFETCH(int, enters);
    LessonWindow *lesson = openWithF1(form);
    QVERIFY(lesson);
    // How much fits below a match depends on the height of the view, so the size is fixed before
    // the search scrolls it.
    lesson->resize(LessonWindow::ReadingSize);
    CodeView *view = lesson->cppView();
    QTest::keyClick(lesson->controlList(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(lesson->findBox(), wanted);
    for (int i = 0; i < enters; ++i)
        QTest::keyClick(lesson->findBox(), Qt::Key_Return);
    // The match is shown as the view's selection, so the selected text must be exactly what was
    // typed.
    QCOMPARE(view->textCursor().selectedText(), wanted);

    // The whole line of the match, and the line after it, are on view.
    const auto area = [view](const QTextBlock &block) {
        // Joins the cursor's rectangles at the start and end of the line, which covers its full
        // width. They are in the viewport's coordinates, as is the rectangle they are compared
        // with.
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        return view->cursorRect(QTextCursor(block)) | view->cursorRect(end);
    };
    const QTextBlock line = view->textCursor().block();
    const QRect lineArea = area(line);
    // A row must not pick a match on the file's last line, as there is no next block to measure
    // there.
    const QRect next = area(line.next());
    const QRect shown = view->viewport()->rect();
    QVERIFY2(shown.contains(lineArea) && shown.contains(next),
             qPrintable(u"line %1 at %2..%3, the next ends at %4, on a view %5 high"_s
                            .arg(line.blockNumber() + 1)
                            .arg(lineArea.top())
                            .arg(lineArea.bottom())
                            .arg(next.bottom())
                            .arg(shown.height())));
}

// A list of places with nothing in it, as for a control the code never
// names: Tab still stops there, and the learner must see that it did and
// what the list is for.
void TestLessonWindow::emptyPlaceListShowsItsFocus()
{
    LessonWindow *lesson = openWithF1(u"form8"_s);
    QVERIFY(lesson);
    lesson->showPanel(u"places"_s);
    QListView *places = lesson->placeList();
    lesson->lesson()->places()->setPlaces({});
    const QImage unfocused = places->grab().toImage();
    // Something is written in the empty list.
    const QImage inside = places->viewport()->grab().toImage();
    const QColor base = inside.pixelColor(0, 0);
    bool written = false;
    for (int y = 0; y < inside.height() && !written; ++y)
        for (int x = 0; x < inside.width() && !written; ++x)
            written = inside.pixelColor(x, y) != base;
    QVERIFY2(written, "the empty list of places shows nothing");

    QCOMPARE(QApplication::focusWidget(), lesson->controlList());
    QTest::keyClick(lesson->controlList(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lesson->saveButton());
    QTest::keyClick(lesson->saveButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), places);
    QVERIFY2(places->grab().toImage() != unfocused, "the focus in the empty list is not shown");
}

void TestLessonWindow::firstViewShowsTheStepsToTry_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

// The lesson opens with its explanation, the things to try on view in it,
// its source and its controls, and nothing else built; at whatever size the
// screen gives it down to 520 pixels high, and its minimum fits beside the
// widest sample on a netbook's screen. Also run on the screens
// tests/screens describes.
void TestLessonWindow::firstViewShowsTheStepsToTry()
{
    QFETCH(QString, form);
    fixture.openSample(form);
    LessonWindow *lesson = fixture.openLesson(form);
    QVERIFY(lesson);
    const QSize minimum = lesson->minimumSizeHint();
    QVERIFY2(minimum.width() <= 500 && minimum.height() <= 520,
             qPrintable(u"%1x%2"_s.arg(minimum.width()).arg(minimum.height())));
    for (QWidget *part :
         {static_cast<QWidget *>(lesson->explanationArea()),
          static_cast<QWidget *>(lesson->controlList()), static_cast<QWidget *>(lesson->cppView())})
        QVERIFY(part->isVisible());
    for (const PanelEntry &panel : lessonPanels())
        QVERIFY2(!lesson->isPanelBuilt(panel.name), qPrintable(panel.name));

    if (lesson->height() < 520)
        QSKIP("the screen leaves the lesson less than the height its first view is made for");
    const auto *explanation = static_cast<ProseLabel *>(lesson->explanationLabel());
    const QRect steps = explanation->sectionRect(QString::fromUtf16(TryHeading));
    QVERIFY(steps.isValid());
    const QWidget *pane = lesson->explanationArea()->viewport();
    const QRect shown(explanation->mapTo(pane, steps.topLeft()), steps.size());
    QVERIFY2(pane->rect().contains(shown),
             qPrintable(u"the steps at %1..%2 in a pane %3 high"_s.arg(shown.top())
                            .arg(shown.bottom())
                            .arg(pane->height())));
}

// A panel's button or key shows it, built then and not before; the next
// lesson opens with the same panels on view, and the key puts one away.
void TestLessonWindow::panelsAreBuiltWhenFirstShown()
{
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    // A button's key clicks it a moment later, as the eye sees it pressed.
    QTest::keyClick(lesson->controlList(), Qt::Key_3, Qt::AltModifier);
    QTRY_VERIFY(lesson->isPanelShown(u"trace"_s));
    QVERIFY(lesson->panelButton(u"trace"_s)->isChecked());
    QVERIFY(!lesson->isPanelBuilt(u"row"_s));
    click(lesson->panelButton(u"row"_s));
    QVERIFY(lesson->isPanelShown(u"row"_s));
    // Built showing the chosen control's row, and following the next choice.
    QTreeWidget *fields = lesson->rowPanel()->fields();
    QVERIFY(fields->isVisible());
    QCOMPARE(fields->topLevelItem(0)->text(1), lesson->source().reading.rows[0].control);
    lesson->chooseControl(2);
    QCOMPARE(fields->topLevelItem(0)->text(1), lesson->source().reading.rows[2].control);

    lesson->close();
    QTRY_VERIFY(!lessonWindow(u"form8"_s));
    lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    for (const PanelEntry &panel : lessonPanels()) {
        const bool kept = panel.name == u"trace" || panel.name == u"row";
        QCOMPARE(lesson->isPanelShown(panel.name), kept);
        QCOMPARE(lesson->isPanelBuilt(panel.name), kept);
        QCOMPARE(lesson->panelButton(panel.name)->isChecked(), kept);
    }
    QTest::keyClick(lesson->controlList(), Qt::Key_3, Qt::AltModifier);
    QTRY_VERIFY(!lesson->isPanelShown(u"trace"_s));
    QVERIFY(!lesson->panelButton(u"trace"_s)->isChecked());
}

// The same window, the registry's, inside the lesson: its handlers run as
// the learner uses it, the lesson's trace has them, and a handler that
// moves the focus within it does so.
void TestLessonWindow::dockedSampleRunsInItsLesson()
{
    SampleDock *dock = dockInLesson(u"form8"_s);
    QVERIFY(dock);
    auto *lesson = static_cast<LessonWindow *>(dock->window());
    QWidget *sample = dock->sample();
    QCOMPARE(sample->window(), lesson);
    QCOMPARE(forms().window(u"form8"_s), sample);
    QVERIFY(!dock->isShowingSample());
    QCOMPARE(QApplication::focusWidget(), lesson->controlList());
    // Not framed on the page, where it is not.
    lesson->chooseControl(0);
    QVERIFY(!outlineOn(lesson));

    QTest::keyClick(lesson->controlList(), Qt::Key_F6);
    QVERIFY(dock->isShowingSample());
    QVERIFY(sample->isVisible());
    QVERIFY(!lesson->controlList()->isVisible());
    auto *score = control<QLineEdit>(sample, "Text1");
    auto *restart = control<QPushButton>(sample, "Command2");
    QTest::keyClicks(score, u"85"_s);
    const QList<ShownBox> boxes = dismissBoxes([&] { QTest::mouseClick(restart, Qt::LeftButton); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
    QCOMPARE(score->text(), u""_s);
    QCOMPARE(QApplication::focusWidget(), score);
    TraceModel *trace = lesson->lesson()->trace();
    trace->flush();
    QVERIFY2(trace->lastLine().contains(u"on_Command2_clicked"), qPrintable(trace->lastLine()));

    // F1, the lesson's key for its words, shows the lesson; F6 and the
    // column's buttons switch.
    pressF1(sample);
    QVERIFY(!dock->isShowingSample());
    dock->sampleButton()->click();
    QVERIFY(dock->isShowingSample());
    QTest::keyClick(score, Qt::Key_F6);
    QVERIFY(!dock->isShowingSample());
    QVERIFY(lesson->controlList()->isVisible());
}

// The pick shows the sample for the click, and the lesson again after it.
void TestLessonWindow::dockedSampleIsPickedFrom()
{
    SampleDock *dock = dockInLesson(u"form8"_s);
    QVERIFY(dock);
    auto *lesson = static_cast<LessonWindow *>(dock->window());
    lesson->pickButton()->click();
    QVERIFY(dock->isShowingSample());
    auto *restart = control<QPushButton>(dock->sample(), "Command2");
    QTest::mouseClick(restart, Qt::LeftButton);
    QCOMPARE(lesson->source().reading.rows.value(lesson->chosenControl()).control, u"Command2"_s);
    QVERIFY(!lesson->pickButton()->isChecked());
    QVERIFY(!dock->isShowingSample());
    // Picked, not clicked: the handler did not run.
    QCOMPARE(control<QLabel>(dock->sample(), "Label3")->text(), u""_s);
}

void TestLessonWindow::dockedSampleComesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("undocked by the learner") << u"undock"_s;
    QTest::newRow("the lesson closed") << u"close lesson"_s;
    QTest::newRow("the sample closed by its own button") << u"close sample"_s;
}

// A window of its own again at its place, or gone with its own close; the
// lesson keeps its page.
void TestLessonWindow::dockedSampleComesBack()
{
    QFETCH(QString, how);
    QPoint place;
    QPointer<SampleDock> dock = dockInLesson(u"form8"_s, &place);
    QVERIFY(dock);
    const QPointer<QWidget> sample = dock->sample();
    const QPointer<LessonWindow> lesson = static_cast<LessonWindow *>(dock->window());
    if (how == u"undock") {
        dock->undockButton()->click();
    } else if (how == u"close lesson") {
        QTest::keyClick(lesson->controlList(), Qt::Key_W, Qt::ControlModifier);
    } else {
        dock->showSample();
        QTest::mouseClick(control<QPushButton>(sample, "Command3"), Qt::LeftButton);
    }
    QTRY_VERIFY(!dock);
    if (how == u"close sample") {
        QVERIFY(!sample);
        QVERIFY(!forms().window(u"form8"_s));
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(sample));
        QVERIFY(sample->isWindow());
        QCOMPARE(forms().window(u"form8"_s), sample.data());
        QTRY_COMPARE(sample->frameGeometry().topLeft(), place);
    }
    QCOMPARE(lesson.isNull(), how == u"close lesson");
    if (lesson) {
        QVERIFY(lesson->explanationArea()->isVisible());
        QVERIFY(lesson->controlList()->isVisible());
    }
}

QTEST_MAIN(TestLessonWindow)
// Ctrl+E makes the .cpp editable, keys type into it, and the places follow
// once the typing pauses; Ctrl+Z takes it back, and the text is kept, still
// editable, through closing the lesson and opening it again.
void TestLessonWindow::editedCodeLeadsTheLesson()
{
    LessonWindow *lesson = openWithF1(u"form8"_s);
    QVERIFY(lesson);
    CodeView *view = lesson->cppView();
    const QString file = view->toPlainText();
    QCOMPARE(accessibleName(view), u"ซอร์สโค้ด form8.cpp");
    QVERIFY(lesson->sourcePanel()->editButton()->toolTip().contains(u"Ctrl+E"_s));
    lesson->showPanel(u"places"_s);
    const int before = handlerLineListed(lesson, u"on_Command1_clicked"_s);
    QVERIFY(before > 0);

    QTest::keyClick(lesson->controlList(), Qt::Key_E, Qt::ControlModifier);
    // A button's key presses it as a click shows.
    QTRY_COMPARE(QApplication::focusWidget(), view);
    QVERIFY(!view->isReadOnly());
    QCOMPARE(accessibleName(view), u"ซอร์สโค้ด form8.cpp แก้ไขได้");
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(view, u"// a"_s);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->toPlainText(), u"// a\n    \n"_s + file);
    // The same lines as the keys type, until the typing pauses.
    QCOMPARE(handlerLineListed(lesson, u"on_Command1_clicked"_s), before);
    QTRY_COMPARE(handlerLineListed(lesson, u"on_Command1_clicked"_s), before + 2);
    QCOMPARE(lesson->lesson()->editedCpp(), view->toPlainText());

    for (int presses = 0; presses < 10 && view->toPlainText() != file; ++presses)
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view->toPlainText(), file);
    QTRY_COMPARE(handlerLineListed(lesson, u"on_Command1_clicked"_s), before);
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(view->toPlainText() != file);
    const QString typed = view->toPlainText();

    lesson->close();
    QTRY_VERIFY(!lessonWindow(u"form8"_s));
    lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    QCOMPARE(lesson->cppView()->toPlainText(), typed);
    QVERIFY(!lesson->cppView()->isReadOnly());
    QVERIFY(lesson->sourcePanel()->restoreButton()->isVisible());
    // The header is the collection's alone.
    QVERIFY(lesson->headerView()->isReadOnly());
}

void TestLessonWindow::restoringAsksWhenSomethingWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing typed") << QString() << false;
    QTest::newRow("a comment typed") << u"// b"_s << true;
}

// คืนโค้ดเดิม gives back the file, read-only, after asking whether the
// edited code may go when there is any.
void TestLessonWindow::restoringAsksWhenSomethingWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, asks);
    LessonWindow *lesson = openWithF1(u"form8"_s);
    QVERIFY(lesson);
    CodeView *view = lesson->cppView();
    const QString file = view->toPlainText();
    QToolButton *restore = lesson->sourcePanel()->restoreButton();
    QVERIFY(!restore->isVisible());
    QTest::mouseClick(lesson->sourcePanel()->editButton(), Qt::LeftButton);
    QVERIFY(restore->isVisible());
    QTest::keyClicks(view, typed);

    const QList<ShownBox> boxes = dismissBoxes([&] { QTest::mouseClick(restore, Qt::LeftButton); });
    QCOMPARE(boxes.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(boxes[0].text, u"ทิ้งโค้ดที่แก้ แล้วกลับไปใช้โค้ดเดิมของไฟล์ form8.cpp หรือไม่"_s);
    QCOMPARE(view->toPlainText(), file);
    QVERIFY(view->isReadOnly());
    QVERIFY(!lesson->lesson()->isEditing());
    QVERIFY(!restore->isVisible());
}

#include "tst_lessonwindow.moc"
