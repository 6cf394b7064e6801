// The lesson's text drawn from text laid out once: the list entries drawn
// by StaticTextDelegate must look as the style draws them, and a title
// drawn larger by a scale must be as large as the larger size of its face.

#include "formregistry.h"
#include "lessonfixture.h"
#include "lessonwindow.h"
#include "proselabel.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"
#include "testsupport.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

// The face of the lesson's prose and lists.
QFont lessonFace()
{
    QFont font(QStringLiteral("Loma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QStringList Entries = {QStringLiteral("Command1  ปุ่ม \"คิดเกรด\""),
                             QStringLiteral("Text1  กล่องข้อความ"), QStringLiteral("Shape1  รูปทรง")};

std::unique_ptr<QListWidget> list(bool laidOutOnce, int width, bool wrapped)
{
    auto view = std::make_unique<QListWidget>();
    view->setUniformItemSizes(!wrapped);
    view->setWordWrap(wrapped);
    // Wrapped to the list's width, an entry never needs a scroll bar; the
    // style's own measure asks for one a few pixels wide.
    if (wrapped)
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (laidOutOnce)
        view->setItemDelegate(new StaticTextDelegate(view.get()));
    view->setFont(lessonFace());
    view->addItems(Entries);
    view->resize(width, 120);
    return view;
}

// The ink of the widget's text: the rows and columns whose pixels are not
// the background's colour.
QRect inkOf(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class TestLessonText : public QObject
{
    Q_OBJECT

private slots:
    void entriesLookAsTheStyleDrawsThem_data();
    void entriesLookAsTheStyleDrawsThem();
    void scaledTitleIsAsLargeAsTheLargerSize();
    void lessonTitleIsTheProseFaceAtOneAndAHalf();
    void explanationWrapsToItsWidth_data();
    void explanationWrapsToItsWidth();
    void explanationScrollsToItsEnd_data();
    void explanationScrollsToItsEnd();
};

void TestLessonText::entriesLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("none chosen") << 300 << -1 << false << false;
    QTest::newRow("Thai entry chosen") << 300 << 1 << false << false;
    QTest::newRow("disabled") << 300 << 0 << true << false;
    // Too narrow for the entries: the style cuts them short.
    QTest::newRow("cut short") << 90 << 1 << false << false;
    // Or, in a list that wraps, each goes on over as many lines as it needs.
    QTest::newRow("wrapped, wide enough") << 300 << 1 << false << true;
    QTest::newRow("wrapped") << 90 << 1 << false << true;
}

void TestLessonText::entriesLookAsTheStyleDrawsThem()
{
    QFETCH(int, width);
    QFETCH(int, selected);
    QFETCH(bool, disabled);
    QFETCH(bool, wrapped);
    QImage drawn[2];
    for (const bool laidOutOnce : {false, true}) {
        auto view = list(laidOutOnce, width, wrapped);
        view->setCurrentRow(qMax(0, selected), selected < 0 ? QItemSelectionModel::NoUpdate
                                                            : QItemSelectionModel::ClearAndSelect);
        view->setEnabled(!disabled);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        drawn[laidOutOnce] = view->grab().toImage();
    }
    QVERIFY(!inkOf(drawn[false]).isEmpty());
    QCOMPARE(drawn[true], drawn[false]);
}

void TestLessonText::scaledTitleIsAsLargeAsTheLargerSize()
{
    const QString title = QStringLiteral("โปรแกรมคำนวณเกรด");
    StaticTextLabel scaled(title, nullptr);
    scaled.setFont(lessonFace());
    scaled.setTextScale(1.5);
    StaticTextLabel larger(title, nullptr);
    QFont largerFace = lessonFace();
    largerFace.setPointSizeF(largerFace.pointSizeF() * 1.5);
    larger.setFont(largerFace);
    StaticTextLabel plain(title, nullptr);
    plain.setFont(lessonFace());

    for (StaticTextLabel *label : {&scaled, &larger, &plain})
        label->resize(label->sizeHint());
    const QRect scaledInk = inkOf(scaled.grab().toImage());
    const QRect largerInk = inkOf(larger.grab().toImage());
    const QRect plainInk = inkOf(plain.grab().toImage());
    // One and a half times the source's text, as the face at one and a half
    // times its size draws it; that size is rounded to whole pixels, the
    // scale is not, so they may differ by a few per cent, and the ink by a
    // pixel.
    auto near = [](int measured, double expected) {
        return qAbs(measured - expected) <= qMax(1.0, 0.03 * expected);
    };
    for (auto [measured, expected] :
         {std::pair{scaledInk.width(), 1.5 * plainInk.width()},
          {scaledInk.height(), 1.5 * plainInk.height()},
          {scaledInk.width(), double(largerInk.width())},
          {scaledInk.height(), double(largerInk.height())},
          {scaled.sizeHint().width(), double(larger.sizeHint().width())},
          {scaled.sizeHint().height(), double(larger.sizeHint().height())}})
        QVERIFY2(near(measured, expected),
                 qPrintable(QStringLiteral("%1 against %2").arg(measured).arg(expected)));
}

// The lesson's title is drawn from the prose's size scaled, and must come
// out as the face set at one and a half times that size does.
void TestLessonText::lessonTitleIsTheProseFaceAtOneAndAHalf()
{
    const auto forms = programForms();
    LessonFixture fixture;
    LessonWindow *lesson = fixture.openLesson(QStringLiteral("form8"));
    QVERIFY(lesson);
    QLabel *title = lesson->titleLabel();
    StaticTextLabel larger(title->text(), nullptr);
    QFont largerFace = lessonFace();
    largerFace.setPointSizeF(largerFace.pointSizeF() * 1.5);
    larger.setFont(largerFace);
    title->resize(title->sizeHint());
    larger.resize(larger.sizeHint());
    // Its height and width may each round up a pixel more.
    QVERIFY(qAbs(title->sizeHint().height() - larger.sizeHint().height()) <= 1);
    QVERIFY(qAbs(title->sizeHint().width() - larger.sizeHint().width()) <= 1);
    const QRect titleInk = inkOf(title->grab().toImage());
    const QRect largerInk = inkOf(larger.grab().toImage());
    QVERIFY(!largerInk.isEmpty());
    QVERIFY2(qAbs(titleInk.left() - largerInk.left()) <= 1 &&
                 qAbs(titleInk.right() - largerInk.right()) <= 1 &&
                 qAbs(titleInk.top() - largerInk.top()) <= 1 &&
                 qAbs(titleInk.bottom() - largerInk.bottom()) <= 1,
             qPrintable(QStringLiteral("ink at %1,%2 %3x%4 against %5,%6 %7x%8")
                            .arg(titleInk.x())
                            .arg(titleInk.y())
                            .arg(titleInk.width())
                            .arg(titleInk.height())
                            .arg(largerInk.x())
                            .arg(largerInk.y())
                            .arg(largerInk.width())
                            .arg(largerInk.height())));
}

void TestLessonText::explanationWrapsToItsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 160;
    QTest::newRow("half a lesson") << 320;
    QTest::newRow("a lesson's width") << 900;
}

// Each line fits the label, no text is lost or broken inside a letter and
// its marks, and what is drawn stays inside the height the layout gets.
void TestLessonText::explanationWrapsToItsWidth()
{
    QFETCH(int, width);
    const QList<LessonParagraph> paragraphs = {
        {u"แนวคิด: ตัวกรองการพิมพ์ filterTyping ส่งทุกตัวอักษรที่พิมพ์ลงในกล่องข้อความ Text1 "
         u"ให้ keepScoreCharacters ดูก่อนที่ตัวอักษรจะเข้าไปในกล่อง"_s},
        {u"ลองทำ"_s},
        {u"พิมพ์ 85 แล้วคลิกปุ่ม \"คิดเกรด\" ป้าย Label3 แสดง \"Grade = A\""_s, true},
        {u"ข้อความที่ยาวมากโดยไม่มีช่องว่างเลยแม้แต่ช่องเดียวจนกว่าจะถึงที่สุดของย่อหน้านี้"_s, true},
    };
    ProseLabel label(paragraphs, nullptr);
    label.setFont(lessonFace());
    label.resize(width, label.heightForWidth(width));
    const QStringList lines = label.lines();

    QString all;
    for (const LessonParagraph &paragraph : paragraphs)
        all += paragraph.text;
    all.remove(u' ');
    QCOMPARE(lines.join(QString()).remove(u' '), all);
    const QFontMetricsF metrics(label.font());
    for (const QString &line : lines) {
        QVERIFY2(!line.isEmpty() && !line.front().isMark(), qPrintable(line));
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
    }
    QVERIFY(lines.size() >= paragraphs.size());
    if (width < 900)
        QVERIFY(lines.size() > paragraphs.size());

    const QRect ink = inkOf(label.grab().toImage());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.right() < width && ink.bottom() < label.height(),
             qPrintable(u"ink %1 in %2x%3"_s.arg(ink.right()).arg(width).arg(label.height())));
}

void TestLessonText::explanationScrollsToItsEnd_data()
{
    QTest::addColumn<bool>("newFont");
    QTest::newRow("in the font it was built with") << false;
    QTest::newRow("after a new font") << true;
}

// A long explanation in its pane, moved under another font as a window's
// page is when it moves: its pane scrolls as far as its last line.
void TestLessonText::explanationScrollsToItsEnd()
{
    QFETCH(bool, newFont);
    QList<LessonParagraph> paragraphs;
    for (int i = 0; i < 6; ++i)
        paragraphs.append({u"แนวคิด: ตัวกรองการพิมพ์ filterTyping ส่งทุกตัวอักษรที่พิมพ์ลงใน"
                           u"กล่องข้อความ Text1 ให้ keepScoreCharacters ดูก่อน"_s});
    paragraphs.append({u"ลองทำ"_s});
    paragraphs.append({u"พิมพ์ 85 แล้วคลิกปุ่ม \"คิดเกรด\""_s, true});
    QWidget window;
    window.setFont(lessonFace());
    auto *prose = new ProseLabel(paragraphs, nullptr);
    auto *area = new ProseArea(prose, &window);
    area->setGeometry(0, 0, 300, 160);
    window.resize(300, 160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (newFont) {
        QFont larger = lessonFace();
        larger.setPointSize(14);
        window.setFont(larger);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QRect shown(prose->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
    const QRect end = prose->sectionRect(u"ลองทำ"_s);
    QVERIFY2(shown.contains(end),
             qPrintable(u"the end at %1..%2, the pane shows %3..%4"_s.arg(end.top())
                            .arg(end.bottom())
                            .arg(shown.top())
                            .arg(shown.bottom())));
}

QTEST_MAIN(TestLessonText)
#include "tst_lessontext.moc"
