// Each sample beside its twin, the same window written in Qt alone: the
// same controls (kind, object name, caption, place, size, font, colours),
// the same tab order and focus at opening, and, driven by the same steps,
// the same texts, checks, focus and message boxes after every step.

#include "handwrittencheck.h"
#include "testsupport.h"
#include "toolkit.h"
#include "twinregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// The texts a control shows, its checks and its picks, in one line; a time
// of the clocks as hh:mm:ss, as the two windows may read the clock a second
// apart.
QString shownBy(const QObject *control)
{
    // The parts become one line with " | " between them. An empty label in bold gives an empty
    // part and then bold, which is why form6 expects "Label2:  | bold" with two blanks after the
    // colon.
    QStringList parts;
    // QAbstractButton covers push buttons, check boxes and radio buttons at once; isCheckable
    // keeps the word checked or unchecked off plain push buttons. A control of a kind not listed
    // here shows only its font marks, so a new kind needs a branch before its contents are
    // compared.
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        parts << button->text();
        if (button->isCheckable())
            parts << (button->isChecked() ? u"checked"_s : u"unchecked"_s);
    } else if (auto *label = qobject_cast<const QLabel *>(control)) {
        parts << label->text();
    } else if (auto *line = qobject_cast<const QLineEdit *>(control)) {
        parts << line->text();
    } else if (auto *box = qobject_cast<const QPlainTextEdit *>(control)) {
        parts << box->toPlainText();
    } else if (auto *combo = qobject_cast<const QComboBox *>(control)) {
        // The text and the index are both kept, as an editable box can hold text that is not its
        // chosen entry: after free text the line reads "ธันวาคม | -1".
        parts << combo->currentText() << QString::number(combo->currentIndex());
    } else if (auto *list = qobject_cast<const QListWidget *>(control)) {
        // The current row and the selection are separate: a list can have a current row with
        // nothing selected, and then the line is just "0", as when form5 opens.
        parts << QString::number(list->currentRow());
        for (const QListWidgetItem *item : list->selectedItems())
            parts << item->text();
    } else if (auto *frame = qobject_cast<const QGroupBox *>(control)) {
        parts << frame->title();
    }
    if (auto *widget = qobject_cast<const QWidget *>(control)) {
        const QFont font = widget->font();
        if (font.bold())
            parts << u"bold"_s;
        if (font.italic())
            parts << u"italic"_s;
    }
    // Compiled once for the whole run. It asks for two digits in each place between word
    // boundaries, so a row that expects hh:mm:ss also shows that a full time was written and not
    // some other text.
    static const QRegularExpression time(u"\\b\\d\\d:\\d\\d:\\d\\d\\b"_s);
    return parts.join(u" | ").replace(time, u"hh:mm:ss"_s);
}

// What the window shows, a line for each control by name, then its focus;
// "closed" once it has closed.
QStringList shownIn(const QWidget *window)
{
    // The sample in sameBehaviour is held by a QPointer, which turns null if the window is deleted
    // on closing, while the twin stays alive and is only hidden. Both give the same one line, so
    // the two can be compared after a closing step.
    if (!window || !window->isVisible())
        return {u"closed"_s};
    QStringList shown;
    QList<QObject *> controls = window->findChildren<QObject *>();
    // Sorting by name makes the lines independent of the order in which each window built its
    // controls. It also puts neighbours together, so a row may expect several lines at once, such
    // as Label1 followed by Label2.
    std::sort(controls.begin(), controls.end(),
              [](auto *a, auto *b) { return a->objectName() < b->objectName(); });
    // Nameless objects and Qt's own inner parts, whose names begin with qt_, are left out: they
    // may differ between the windows without a learner seeing it. Timers show nothing.
    for (const QObject *control : controls)
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_") &&
            !qobject_cast<const QTimer *>(control))
            shown << control->objectName() + u": "_s + shownBy(control);
    // QWidget::focusWidget tells which child holds this window's focus even while the other window
    // is the active one; QApplication::focusWidget could speak for one window only. An inner part
    // of a combo box is counted as the combo box itself.
    QWidget *focus = window->focusWidget();
    if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
        focus = focus->parentWidget();
    shown << u"focus: "_s + (focus ? focus->objectName() : QString());
    return shown;
}

// One line for each box, as title | text | icon number | buttons; no boxes give an empty string.
// Title and text go into the pattern in one call, so a %2 within a title is not filled with the
// text.
QString boxesText(const QList<ShownBox> &boxes)
{
    QStringList texts;
    for (const ShownBox &box : boxes)
        texts << u"%1 | %2 | icon %3 | %4"_s.arg(box.title, box.text)
                     .arg(int(box.icon))
                     .arg(box.buttons.join(u", "));
    return texts.join(u"\n");
}

// One step a learner takes, as a row writes it:
//   type NAME TEXT     key presses carrying the text's characters
//   commit NAME TEXT   the text committed whole, as an input method does
//   key NAME KEYS      a key sequence, such as Ctrl+V
//   paste TEXT         the text put on the clipboard
//   click NAME         a mouse click on the control (on its item N: NAME N)
//   pick NAME N        a combo box's entry N chosen from its list
//   press NAME KEY C   one key press carrying the character C, as a keyboard
//                      sends some that QTest sends without (Delete, U+007F)
//   tick NAME          the timer's next tick, now
void take(QWidget *window, const QString &step)
{
    // Everything after the second blank belongs to the text, blanks included. "type Text1   นิด "
    // has three blanks after the name: the first parts the words, the other two and the last one
    // are typed.
    const QString verb = step.section(u' ', 0, 0);
    const QString name = step.section(u' ', 1, 1);
    const QString rest = step.section(u' ', 2);
    // paste names no control, so it is handled before the search for one, and its text starts
    // after the first blank: "paste  80" puts " 80" on the clipboard. Both windows share the
    // clipboard, so each sets it anew when it takes the step.
    if (verb == u"paste") {
        QGuiApplication::clipboard()->setText(step.section(u' ', 1));
        return;
    }
    QObject *target = window->findChild<QObject *>(name);
    QVERIFY2(target, qPrintable(u"no control "_s + name + u" in "_s + window->objectName()));
    auto *widget = qobject_cast<QWidget *>(target);
    if (verb == u"tick") {
        QVERIFY(nextTick(qobject_cast<QTimer *>(target)));
    } else if (verb == u"type") {
        typeText(widget, rest);
    } else if (verb == u"commit") {
        commitText(widget, rest);
    } else if (verb == u"key") {
        QTest::keySequence(widget, QKeySequence(rest));
    } else if (verb == u"press") {
        // In a press step the word after the control's name gives the key, and what follows the
        // next blank is the text the event carries. QKeySequence reads the key's name, so rows can
        // use short names such as Del and Backtab.
        const Qt::Key key = QKeySequence(rest.section(u' ', 0, 0))[0].key();
        QTest::sendKeyEvent(QTest::Click, widget, key, rest.section(u' ', 1), Qt::NoModifier);
    } else if (verb == u"pick") {
        auto *combo = qobject_cast<QComboBox *>(widget);
        QVERIFY(combo);
        // The list is opened before visualRect is asked, so that the entries have their places.
        // The rectangle is in the viewport's coordinates, so the click goes to the viewport.
        // Entries count from 0: "pick Combo1 3" takes the fourth.
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        const QRect item = view->visualRect(view->model()->index(rest.toInt(), 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    } else if (verb == u"click") {
        // A list takes the click on the item given by its number, from 0: "click List1 3" picks
        // the fourth day. As with the combo box, the place is one in the viewport.
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            const QRect item = list->visualItemRect(list->item(rest.toInt()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            // Check boxes and radio buttons answer only on their mark and caption, which the
            // middle of a wide control can miss, so they do not get the plain click below.
            clickCheckable(static_cast<QAbstractButton *>(widget));
        } else {
            QTest::mouseClick(widget, Qt::LeftButton);
        }
    } else {
        // A misspelt verb fails the row; otherwise both windows would do nothing and still agree.
        QFAIL(qPrintable(u"unknown step: "_s + step));
    }
}

// The focus visits, Tab after Tab, from the control that has it as the
// window opens.
QStringList tabOrderOf(QWidget *window, int controls)
{
    // Keyboard focus belongs to the active window, so the walk can start only once this one is
    // active. The list begins with the control that has the focus at opening, which makes the
    // comparison cover that as well; no focus gives an empty name.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {u"not active"_s};
    QWidget *first = QApplication::focusWidget();
    return QStringList{first ? first->objectName() : QString()} + tabWalk(window, controls);
}

} // namespace

// Three tests compare a sample with its twin: how it is built and its tab order, how it is drawn,
// and how it answers steps. The first two run for each entry of samples(), so a new sample joins
// them by being in that list; sameBehaviour needs rows written for it. Samples are opened through
// fixture, while twins belong to the test that makes them.
class TestTwins : public WindowSuite
{
    Q_OBJECT

private slots:
    // The program's own toolkit, as it starts with: the twins' message
    // boxes are to show its Thai.
    void initTestCase() { setUpToolkit(); }
    void sameWindow_data();
    void sameWindow();
    void samePicture_data() { sameWindow_data(); }
    void samePicture();
    void sameBehaviour_data();
    void sameBehaviour();
};

void TestTwins::sameWindow_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

void TestTwins::sameWindow()
{
    QFETCH(QString, form);
    Form *sample = fixture.open(form);
    const std::unique_ptr<QWidget> twin(newTwin(form));
    QVERIFY(twin);
    const QString difference = differenceFromProgram(form, sample, twin.get());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    twin->show();
    QVERIFY(QTest::qWaitForWindowExposed(twin.get()));
    // The count takes in every widget inside the sample, inner parts included, so it is no smaller
    // than the number of Tab stops there. The same number goes to both walks, and each walk
    // activates its own window first, so the order in which the two are evaluated does not matter.
    const int controls = sample->findChildren<QWidget *>().size();
    QCOMPARE(tabOrderOf(twin.get(), controls), tabOrderOf(sample, controls));
}

// Each window drawn as it opens, active, before any clock has ticked.
void TestTwins::samePicture()
{
    QFETCH(QString, form);
    const QImage sample = fixture.open(form)->grab().toImage();
    // The sample is drawn and closed before the twin is made, so only one of them wants to be
    // active; a window without the focus could be drawn otherwise.
    fixture.close();
    const std::unique_ptr<QWidget> twin(newTwin(form));
    twin->show();
    twin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(twin.get()));
    const QImage drawn = twin->grab().toImage();
    // Images are equal only with the same size and the same pixels. On a difference both pictures
    // are saved in a twins folder in the temporary directory, such as form1-sample.png beside
    // form1-twin.png; later runs write over them.
    if (drawn != sample) {
        const QString folder = QDir::temp().filePath(u"twins"_s);
        QDir().mkpath(folder);
        sample.save(folder + u"/"_s + form + u"-sample.png"_s);
        drawn.save(folder + u"/"_s + form + u"-twin.png"_s);
        QFAIL(qPrintable(u"the twin is drawn otherwise: see "_s + folder));
    }
}

// The text in shows is searched for in the control lines, the focus line and the boxes, joined by
// line feeds. A \n at its end pins the end of the line: "Label2: \n" means an empty label, and
// "Grade = A\n" allows nothing after the A. An empty list of steps tests the window as it opens.
void TestTwins::sameBehaviour_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    // What the sample shows once every step is taken, in a control's line
    // or a message box's: what the steps are there to bring about.
    QTest::addColumn<QString>("shows");

    // form1
    QTest::newRow("form1 greeting")
        << u"form1"_s
        << QStringList{u"type Text1 สมชาย"_s, u"type Text2 ใจดี"_s, u"click Command1"_s}
        << u"ยินดีต้อนรับ คุณสมชาย  ใจดี | icon 0 | ตกลง"_s;
    // Three blanks stand before the bar: the greeting puts two between first and last name even
    // when both are empty, and the separator adds one.
    QTest::newRow("form1 empty boxes")
        << u"form1"_s << QStringList{u"click Command1"_s} << u"| ยินดีต้อนรับ คุณ   |"_s;
    QTest::newRow("form1 blanks kept")
        << u"form1"_s << QStringList{u"type Text1  สม ชาย "_s, u"click Command1"_s}
        << u"Text1:  สม ชาย "_s;

    // form2
    QTest::newRow("form2 opens with its caption")
        << u"form2"_s << QStringList{} << u"Label2: Label2\n"_s;
    QTest::newRow("form2 greeting")
        << u"form2"_s << QStringList{u"type Text1 สมหญิง รักเรียน"_s, u"click Command1"_s}
        << u"Label2: สวัสดีครับ คุณสมหญิง รักเรียน\n"_s;
    QTest::newRow("form2 no name")
        << u"form2"_s << QStringList{u"click Command1"_s} << u"Label2: สวัสดีครับ คุณ\n"_s;
    QTest::newRow("form2 blanks kept")
        << u"form2"_s << QStringList{u"type Text1   นิด "_s, u"click Command1"_s}
        << u"Label2: สวัสดีครับ คุณ  นิด \n"_s;
    // A greeting replaces the last one, so the second click changes nothing. The second type step
    // adds to what the box holds: แดง and ดี become แดงดี.
    QTest::newRow("form2 greeting written over")
        << u"form2"_s
        << QStringList{u"type Text1 แดง"_s, u"click Command1"_s, u"click Command1"_s,
                       u"type Text1 ดี"_s, u"click Command1"_s}
        << u"Label2: สวัสดีครับ คุณแดงดี\n"_s;
    QTest::newRow("form2 start again from the caption")
        << u"form2"_s << QStringList{u"click Command2"_s} << u"Label2: \n"_s;
    QTest::newRow("form2 start again after a greeting")
        << u"form2"_s
        << QStringList{u"type Text1 แดง"_s, u"click Command1"_s, u"click Command2"_s,
                       u"click Command2"_s}
        << u"Label2: \nText1: \n"_s;
    QTest::newRow("form2 picture button takes the focus")
        << u"form2"_s << QStringList{u"click Command2"_s} << u"focus: Command2"_s;

    // form3
    QTest::newRow("form3 bold option")
        << u"form3"_s << QStringList{u"click Option1"_s} << u"Label1: ทดสอบการแสดงผล | bold\n"_s;
    QTest::newRow("form3 italic option")
        << u"form3"_s << QStringList{u"click Option2"_s} << u"Label1: ทดสอบการแสดงผล | italic\n"_s;
    // The options exclude each other: the label takes the style of the last one chosen and drops
    // the first, so bold and italic do not appear together, unlike with the check boxes of form4.
    QTest::newRow("form3 bold then italic")
        << u"form3"_s << QStringList{u"click Option1"_s, u"click Option2"_s}
        << u"Label1: ทดสอบการแสดงผล | italic\n"_s;
    QTest::newRow("form3 italic then bold")
        << u"form3"_s << QStringList{u"click Option2"_s, u"click Option1"_s}
        << u"Label1: ทดสอบการแสดงผล | bold\n"_s;
    QTest::newRow("form3 chosen option clicked again")
        << u"form3"_s << QStringList{u"click Option2"_s, u"click Option2"_s}
        << u"Option2: ตัวเอียง | checked | italic\n"_s;
    QTest::newRow("form3 check boxes change nothing")
        << u"form3"_s << QStringList{u"click Check1"_s, u"click Check2"_s, u"click Check1"_s}
        << u"Label1: ทดสอบการแสดงผล\n"_s;
    // Check1 is clicked once and Check2 twice, so they end as checked and unchecked; bold and
    // italic on their lines are their own fonts. The label stays italic from Option2, as the check
    // boxes do not reach it.
    QTest::newRow("form3 check boxes after italic")
        << u"form3"_s
        << QStringList{u"click Option2"_s, u"click Check1"_s, u"click Check2"_s, u"click Check2"_s}
        << u"Check1: ตัวหนา | checked | bold\nCheck2: ตัวเอียง | unchecked | italic\n"
           u"Label1: ทดสอบการแสดงผล | italic\n"_s;

    // form4
    QTest::newRow("form4 bold") << u"form4"_s << QStringList{u"click Check1"_s}
                                << u"Label1: ตัวอย่างการแสดงผล | bold\n"_s;
    QTest::newRow("form4 italic") << u"form4"_s << QStringList{u"click Check2"_s}
                                  << u"Label1: ตัวอย่างการแสดงผล | italic\n"_s;
    QTest::newRow("form4 bold and italic")
        << u"form4"_s << QStringList{u"click Check1"_s, u"click Check2"_s}
        << u"Label1: ตัวอย่างการแสดงผล | bold | italic\n"_s;
    // In form4 each check box stands for one style of its own. Clearing one takes away only that
    // style, so italic must outlive bold.
    QTest::newRow("form4 bold cleared")
        << u"form4"_s << QStringList{u"click Check1"_s, u"click Check2"_s, u"click Check1"_s}
        << u"Label1: ตัวอย่างการแสดงผล | italic\n"_s;
    QTest::newRow("form4 italic cleared")
        << u"form4"_s << QStringList{u"click Check2"_s, u"click Check1"_s, u"click Check2"_s}
        << u"Label1: ตัวอย่างการแสดงผล | bold\n"_s;
    QTest::newRow("form4 both cleared")
        << u"form4"_s
        << QStringList{u"click Check1"_s, u"click Check2"_s, u"click Check1"_s, u"click Check2"_s}
        << u"Label1: ตัวอย่างการแสดงผล\n"_s;

    // form5
    QTest::newRow("form5 opens with the prompt")
        << u"form5"_s << QStringList{}
        << u"Combo1: กรุณาเลือก | -1\nLabel1: \nLabel2: \nList1: 0\n"_s;
    QTest::newRow("form5 day") << u"form5"_s << QStringList{u"click List1 3"_s}
                               << u"Combo1: กรุณาเลือก | -1\nLabel1: พฤหัสบดี\nLabel2: \n"_s;
    QTest::newRow("form5 another day")
        << u"form5"_s << QStringList{u"click List1 3"_s, u"click List1 1"_s}
        << u"Label1: อังคาร\n"_s;
    QTest::newRow("form5 day by keys")
        << u"form5"_s << QStringList{u"click List1 0"_s, u"key List1 End"_s}
        << u"Label1: อาทิตย์\n"_s;
    // The box opens at index -1, so four presses of Down reach 3 and Up goes back to 2, มีนาคม.
    // Label2 follows without the list being opened.
    QTest::newRow("form5 month by keys")
        << u"form5"_s
        << QStringList{u"key Combo1 Down"_s, u"key Combo1 Down"_s, u"key Combo1 Down"_s,
                       u"key Combo1 Down"_s, u"key Combo1 Up"_s}
        << u"Combo1: มีนาคม | 2\nLabel1: \nLabel2: มีนาคม\n"_s;
    QTest::newRow("form5 month picked") << u"form5"_s << QStringList{u"pick Combo1 3"_s}
                                        << u"Combo1: เมษายน | 3\nLabel1: \nLabel2: เมษายน\n"_s;
    QTest::newRow("form5 free text typed")
        << u"form5"_s
        << QStringList{u"click Combo1"_s, u"key Combo1 Ctrl+A"_s, u"type Combo1 ธันวาคม"_s,
                       u"key Combo1 Return"_s, u"key Combo1 Tab"_s}
        << u"Combo1: ธันวาคม | -1\nLabel1: \nLabel2: \n"_s;
    // The typed month is one the list has, at index 2, yet the index stays -1 and Label2 empty:
    // only a choice from the list counts. The Return key must not turn the text into a choice
    // either.
    QTest::newRow("form5 month typed")
        << u"form5"_s
        << QStringList{u"click Combo1"_s, u"key Combo1 Ctrl+A"_s, u"type Combo1 มีนาคม"_s,
                       u"key Combo1 Return"_s, u"key Combo1 Tab"_s}
        << u"Combo1: มีนาคม | -1\nLabel1: \nLabel2: \n"_s;
    // An editable QComboBox completes typed text by default, which could turn มี into a whole
    // month; here the text must stay as typed.
    QTest::newRow("form5 part of a month typed")
        << u"form5"_s
        << QStringList{u"click Combo1"_s, u"key Combo1 Ctrl+A"_s, u"type Combo1 มี"_s,
                       u"key Combo1 Return"_s, u"key Combo1 Tab"_s}
        << u"Combo1: มี | -1\nLabel1: \nLabel2: \n"_s;
    // Down chose มกราคม at index 0. Typing over it changes only the text shown, so the line has
    // the new month with the old index 0, and Label2 keeps มกราคม.
    QTest::newRow("form5 month typed after a pick")
        << u"form5"_s
        << QStringList{u"key Combo1 Down"_s,   u"click Combo1"_s,      u"key Combo1 Ctrl+A"_s,
                       u"type Combo1 มีนาคม"_s, u"key Combo1 Return"_s, u"key Combo1 Tab"_s}
        << u"Combo1: มีนาคม | 0\nLabel1: \nLabel2: มกราคม\n"_s;

    // form6
    QTest::newRow("form6 empty until the first tick")
        << u"form6"_s << QStringList{} << u"Label2:  | bold"_s;
    QTest::newRow("form6 tick writes the time")
        << u"form6"_s << QStringList{u"tick Timer1"_s} << u"Label2: hh:mm:ss | bold"_s;

    // form7
    QTest::newRow("form7 question box")
        << u"form7"_s << QStringList{u"click Command1"_s}
        << u"ยืนยัน |  คุณต้องการออกจากโปรแกรมใช่หรือไม่ | icon 4 | ตกลง"_s;
    QTest::newRow("form7 window stays")
        << u"form7"_s << QStringList{u"click Command1"_s, u"click Command1"_s}
        << u"Command1: คลิกเลย !!!"_s;

    // form8
    // Each threshold from both sides; a score is rounded, a half to the even
    // neighbour, before it is graded.
    QTest::newRow("form8 101 too high")
        << u"form8"_s << QStringList{u"type Text1 101"_s, u"click Command1"_s}
        << u"Label3: กรุณากรอกคะแนน 0 -100 \n"_s;
    // 100 is the highest score that is graded; 101 gets a request instead. The rows after this go
    // down in pairs around each limit: 80, 70, 60 and 50 are the lowest scores for A, B, C and D,
    // and whatever is below 50 but at least 1 is E.
    QTest::newRow("form8 100 is A")
        << u"form8"_s << QStringList{u"type Text1 100"_s, u"click Command1"_s}
        << u"Label3: Grade = A\n"_s;
    QTest::newRow("form8 80 is A")
        << u"form8"_s << QStringList{u"type Text1 80"_s, u"click Command1"_s}
        << u"Label3: Grade = A\n"_s;
    QTest::newRow("form8 79 is B")
        << u"form8"_s << QStringList{u"type Text1 79"_s, u"click Command1"_s}
        << u"Label3: Grade = B\n"_s;
    QTest::newRow("form8 70 is B")
        << u"form8"_s << QStringList{u"type Text1 70"_s, u"click Command1"_s}
        << u"Label3: Grade = B\n"_s;
    QTest::newRow("form8 69 is C")
        << u"form8"_s << QStringList{u"type Text1 69"_s, u"click Command1"_s}
        << u"Label3: Grade = C\n"_s;
    QTest::newRow("form8 60 is C")
        << u"form8"_s << QStringList{u"type Text1 60"_s, u"click Command1"_s}
        << u"Label3: Grade = C\n"_s;
    QTest::newRow("form8 59 is D")
        << u"form8"_s << QStringList{u"type Text1 59"_s, u"click Command1"_s}
        << u"Label3: Grade = D\n"_s;
    QTest::newRow("form8 50 is D")
        << u"form8"_s << QStringList{u"type Text1 50"_s, u"click Command1"_s}
        << u"Label3: Grade = D\n"_s;
    QTest::newRow("form8 49 is E")
        << u"form8"_s << QStringList{u"type Text1 49"_s, u"click Command1"_s}
        << u"Label3: Grade = E\n"_s;
    QTest::newRow("form8 1 is E") << u"form8"_s
                                  << QStringList{u"type Text1 1"_s, u"click Command1"_s}
                                  << u"Label3: Grade = E\n"_s;
    QTest::newRow("form8 leading zeros")
        << u"form8"_s << QStringList{u"type Text1 007"_s, u"click Command1"_s}
        << u"Label3: Grade = E\n"_s;
    QTest::newRow("form8 point last")
        << u"form8"_s << QStringList{u"type Text1 5."_s, u"click Command1"_s}
        << u"Label3: Grade = E\n"_s;
    QTest::newRow("form8 0 not graded")
        << u"form8"_s << QStringList{u"type Text1 0"_s, u"click Command1"_s}
        << u"Label3: กรุณากรอกคะแนนใหม่ !! \n"_s;
    // 0.5 lies midway between 0 and 1 and goes to the even one, 0, which is not graded. 0.6 in the
    // next row goes to 1 and gets an E, so the rounding must come before the test for 0.
    QTest::newRow("form8 0.5 rounds to even 0")
        << u"form8"_s << QStringList{u"type Text1 0.5"_s, u"click Command1"_s}
        << u"Label3: กรุณากรอกคะแนนใหม่ !! \n"_s;
    QTest::newRow("form8 0.6 rounds to 1")
        << u"form8"_s << QStringList{u"type Text1 0.6"_s, u"click Command1"_s}
        << u"Label3: Grade = E\n"_s;
    // This text ends in a blank, while the one for a refused key further down has none; the line
    // feed at the end of each expected text tells the two apart.
    QTest::newRow("form8 empty box")
        << u"form8"_s << QStringList{u"click Command1"_s} << u"Label3: กรุณากรอกตัวเลข \n"_s;
    // A point alone passes the check made while typing but is no number when Command1 reads it, so
    // the failure comes as a message box and not in Label3.
    QTest::newRow("form8 lone point")
        << u"form8"_s << QStringList{u"type Text1 ."_s, u"click Command1"_s}
        << u"เกิดข้อผิดพลาด | ข้อความที่กรอกไม่ใช่ตัวเลข | icon 3 | ตกลง"_s;
    QTest::newRow("form8 error keeps the grade")
        << u"form8"_s
        << QStringList{u"type Text1 75"_s,       u"click Command1"_s, u"key Text1 Backspace"_s,
                       u"key Text1 Backspace"_s, u"type Text1 ."_s,   u"click Command1"_s}
        << u"Label3: Grade = B\n"_s;
    // Typing: digits, points, Backspace and Enter go in; any other character
    // is refused with a message, a key or an input method's commit alike.
    QTest::newRow("form8 Latin letter")
        << u"form8"_s << QStringList{u"type Text1 1a"_s} << u"Label3: กรุณากรอกตัวเลข\n"_s;
    QTest::newRow("form8 Thai letter")
        << u"form8"_s << QStringList{u"type Text1 1ก"_s} << u"Text1: 1\n"_s;
    QTest::newRow("form8 blank") << u"form8"_s << QStringList{u"type Text1 1 "_s}
                                 << u"Label3: กรุณากรอกตัวเลข\n"_s;
    QTest::newRow("form8 minus") << u"form8"_s << QStringList{u"type Text1 -"_s}
                                 << u"Label3: กรุณากรอกตัวเลข\n"_s;
    QTest::newRow("form8 comma") << u"form8"_s << QStringList{u"type Text1 1,"_s}
                                 << u"Text1: 1\n"_s;
    QTest::newRow("form8 Escape") << u"form8"_s
                                  << QStringList{u"type Text1 1"_s, u"key Text1 Esc"_s}
                                  << u"Label3: กรุณากรอกตัวเลข\n"_s;
    // Ctrl+V arrives as a key press that carries a character, so it is refused with the message,
    // like a letter. Shift+Ins further down carries none and does paste.
    QTest::newRow("form8 Ctrl+V") << u"form8"_s << QStringList{u"paste 12"_s, u"key Text1 Ctrl+V"_s}
                                  << u"Label3: กรุณากรอกตัวเลข\n"_s;
    QTest::newRow("form8 points") << u"form8"_s << QStringList{u"type Text1 .1."_s}
                                  << u"Text1: .1.\n"_s;
    QTest::newRow("form8 Backspace")
        << u"form8"_s << QStringList{u"type Text1 12"_s, u"key Text1 Backspace"_s}
        << u"Text1: 1\n"_s;
    QTest::newRow("form8 Enter computes nothing")
        << u"form8"_s << QStringList{u"type Text1 75"_s, u"key Text1 Return"_s} << u"Label3: \n"_s;
    // On a keyboard Delete comes with U+007F, which is neither digit nor point; it must pass all
    // the same. Home puts the caret before the 1, so 2 is left of 12.
    QTest::newRow("form8 Delete") << u"form8"_s
                                  << QStringList{u"type Text1 12"_s, u"key Text1 Home"_s,
                                                 u"press Text1 Del \x7f"_s}
                                  << u"Text1: 2\n"_s;
    QTest::newRow("form8 Shift+Tab moves back")
        << u"form8"_s << QStringList{u"press Text1 Backtab \t"_s} << u"focus: Command1"_s;
    QTest::newRow("form8 Tab moves on")
        << u"form8"_s << QStringList{u"key Text1 Tab"_s} << u"Label3: \nLabel4"_s;
    QTest::newRow("form8 fourth digit")
        << u"form8"_s << QStringList{u"type Text1 1234"_s} << u"Label3: \nLabel4"_s;
    // A letter in the fourth place brings the message, while a fourth digit, in the row above,
    // brings none: what is refused depends on the character and not on how much has been typed.
    QTest::newRow("form8 fourth letter")
        << u"form8"_s << QStringList{u"type Text1 123a"_s} << u"Label3: กรุณากรอกตัวเลข\n"_s;
    QTest::newRow("form8 committed Thai")
        << u"form8"_s << QStringList{u"type Text1 5"_s, u"commit Text1 กข"_s}
        << u"Label3: กรุณากรอกตัวเลข\n"_s;
    // Text committed whole is sifted character by character: the letter goes, 7 and 5 stay, where
    // refusing the commit as a whole would leave the box empty.
    QTest::newRow("form8 commit keeps its digits")
        << u"form8"_s << QStringList{u"commit Text1 7ก5"_s} << u"Text1: 75\n"_s;
    QTest::newRow("form8 refusal focuses the box")
        << u"form8"_s << QStringList{u"type Text1 75"_s, u"click Command1"_s, u"type Text1 x"_s}
        << u"focus: Text1"_s;
    QTest::newRow("form8 digits after a refusal")
        << u"form8"_s << QStringList{u"click Command1"_s, u"type Text1 x75"_s}
        << u"Label3: กรุณากรอกตัวเลข\n"_s;
    // Shift+Insert types no character: what it pastes is not filtered.
    QTest::newRow("form8 pasted letters")
        << u"form8"_s << QStringList{u"paste abc"_s, u"key Text1 Shift+Ins"_s, u"click Command1"_s}
        << u"เกิดข้อผิดพลาด | ข้อความที่กรอกไม่ใช่ตัวเลข | icon 3 | ตกลง"_s;
    // Number readers such as strtod take "inf" for infinity, so it has to be turned away by itself
    // and get the same box as letters.
    QTest::newRow("form8 pasted infinity")
        << u"form8"_s << QStringList{u"paste inf"_s, u"key Text1 Shift+Ins"_s, u"click Command1"_s}
        << u"เกิดข้อผิดพลาด | ข้อความที่กรอกไม่ใช่ตัวเลข | icon 3 | ตกลง"_s;
    // 9e9 is a number, but outside -32768 to 32767, the range of a 16-bit integer, so it gets
    // another message than text does. It is pasted because the letter e would be refused as a key.
    QTest::newRow("form8 pasted 9e9")
        << u"form8"_s << QStringList{u"paste 9e9"_s, u"key Text1 Shift+Ins"_s, u"click Command1"_s}
        << u"ตัวเลขที่กรอกเกินขอบเขตที่รับได้ (-32768 ถึง 32767) | icon 3"_s;
    QTest::newRow("form8 pasted blanks around")
        << u"form8"_s << QStringList{u"paste  80"_s, u"key Text1 Shift+Ins"_s, u"click Command1"_s}
        << u"Label3: Grade = A\n"_s;
    QTest::newRow("form8 pasted negative")
        << u"form8"_s << QStringList{u"paste -5"_s, u"key Text1 Shift+Ins"_s, u"click Command1"_s}
        << u"Label3: กรุณากรอกคะแนนใหม่ !! \n"_s;
    // Two blanks after the colon: one belongs to the line's form, the other is what Command2
    // writes, so the label is not quite empty.
    QTest::newRow("form8 start again")
        << u"form8"_s << QStringList{u"type Text1 75"_s, u"click Command1"_s, u"click Command2"_s}
        << u"Label3:  \n"_s;
    QTest::newRow("form8 Command3 closes")
        << u"form8"_s << QStringList{u"click Command3"_s} << u"closed"_s;

    // form9
    // Each row ticks the clock first, which also stops it: the two clocks
    // cannot show different times between the steps.
    QTest::newRow("form9 clock") << u"form9"_s << QStringList{u"tick Timer1"_s}
                                 << u"Label3: hh:mm:ss"_s;
    QTest::newRow("form9 12 + 5") << u"form9"_s
                                  << QStringList{u"tick Timer1"_s, u"type Text1 12"_s,
                                                 u"type Text2 5"_s, u"click Command1"_s}
                                  << u"Label4: 17\n"_s;
    QTest::newRow("form9 12 - 5") << u"form9"_s
                                  << QStringList{u"tick Timer1"_s, u"type Text1 12"_s,
                                                 u"type Text2 5"_s, u"click Command2"_s}
                                  << u"Label4: 7\n"_s;
    QTest::newRow("form9 12 x 5") << u"form9"_s
                                  << QStringList{u"tick Timer1"_s, u"type Text1 12"_s,
                                                 u"type Text2 5"_s, u"click Command3"_s}
                                  << u"Label4: 60\n"_s;
    // A quotient has two decimals, so 12 / 5 gives 2.40, while sums, differences and products show
    // only the digits they need, as 2.5 x 4 gives 10.
    QTest::newRow("form9 12 / 5") << u"form9"_s
                                  << QStringList{u"tick Timer1"_s, u"type Text1 12"_s,
                                                 u"type Text2 5"_s, u"click Command4"_s}
                                  << u"Label4: 2.40\n"_s;
    QTest::newRow("form9 5 - 12") << u"form9"_s
                                  << QStringList{u"tick Timer1"_s, u"type Text1 5"_s,
                                                 u"type Text2 12"_s, u"click Command2"_s}
                                  << u"Label4: -7\n"_s;
    QTest::newRow("form9 5 / 12") << u"form9"_s
                                  << QStringList{u"tick Timer1"_s, u"type Text1 5"_s,
                                                 u"type Text2 12"_s, u"click Command4"_s}
                                  << u"Label4: 0.42\n"_s;
    QTest::newRow("form9 -7 / 2") << u"form9"_s
                                  << QStringList{u"tick Timer1"_s, u"type Text1 -7"_s,
                                                 u"type Text2 2"_s, u"click Command4"_s}
                                  << u"Label4: -3.50\n"_s;
    QTest::newRow("form9 2.5 x 4") << u"form9"_s
                                   << QStringList{u"tick Timer1"_s, u"type Text1 2.5"_s,
                                                  u"type Text2 4"_s, u"click Command3"_s}
                                   << u"Label4: 10\n"_s;
    QTest::newRow("form9 empty boxes")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"click Command3"_s} << u"Label4: 0\n"_s;
    // Reading stops at the first character that cannot go on with the number, so 12abc is 12 and,
    // in the next row, abc is 0; neither is an error.
    QTest::newRow("form9 12abc + 5") << u"form9"_s
                                     << QStringList{u"tick Timer1"_s, u"type Text1 12abc"_s,
                                                    u"type Text2 5"_s, u"click Command1"_s}
                                     << u"Label4: 17\n"_s;
    QTest::newRow("form9 abc + 5") << u"form9"_s
                                   << QStringList{u"tick Timer1"_s, u"type Text1 abc"_s,
                                                  u"type Text2 5"_s, u"click Command1"_s}
                                   << u"Label4: 5\n"_s;
    QTest::newRow("form9 15 digits")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 123456789012345"_s, u"type Text2 5"_s,
                       u"click Command2"_s}
        << u"Label4: 123456789012340\n"_s;
    // The result is kept to 15 significant digits: 123456789012345683 becomes
    // 1.23456789012346E+17. With 15 digits, as in the row above, the number is still written
    // plain.
    QTest::newRow("form9 exponent form")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 123456789012345678"_s, u"type Text2 5"_s,
                       u"click Command1"_s}
        << u"Label4: 1.23456789012346E+17\n"_s;
    QTest::newRow("form9 negative exponent form")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 -123456789012345678"_s, u"type Text2 5"_s,
                       u"click Command2"_s}
        << u"Label4: -1.23456789012346E+17\n"_s;
    // Blanks inside the number are skipped and not taken as its end, so 1 and 2 join to 12, and in
    // the next row a sign may stand apart from its digit. The empty Text2 counts as 0.
    QTest::newRow("form9 blanks inside")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 1 2"_s, u"click Command1"_s}
        << u"Label4: 12\n"_s;
    QTest::newRow("form9 blank after sign")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 - 4"_s, u"click Command1"_s}
        << u"Label4: -4\n"_s;
    QTest::newRow("form9 plus sign")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 +2.5"_s, u"click Command1"_s}
        << u"Label4: 2.5\n"_s;
    QTest::newRow("form9 leading zeros")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 007"_s, u"click Command1"_s}
        << u"Label4: 7\n"_s;
    QTest::newRow("form9 point first")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 .5"_s, u"click Command1"_s}
        << u"Label4: 0.5\n"_s;
    QTest::newRow("form9 point last")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 5."_s, u"click Command1"_s}
        << u"Label4: 5\n"_s;
    QTest::newRow("form9 lone point")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 ."_s, u"click Command1"_s}
        << u"Label4: 0\n"_s;
    QTest::newRow("form9 second point ends it")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 1.2.3"_s, u"click Command1"_s}
        << u"Label4: 1.2\n"_s;
    QTest::newRow("form9 comma is no point")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 1,5"_s, u"click Command1"_s}
        << u"Label4: 1\n"_s;
    QTest::newRow("form9 exponent")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 1.5e3"_s, u"click Command1"_s}
        << u"Label4: 1500\n"_s;
    // An e without digits after it is no exponent: reading falls back to the 3 before it. With
    // digits, as in the row above, 1.5e3 is 1500.
    QTest::newRow("form9 exponent without digits")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 3e"_s, u"click Command1"_s}
        << u"Label4: 3\n"_s;
    QTest::newRow("form9 Thai digits are no digits")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 ๑๒"_s, u"click Command1"_s}
        << u"Label4: 0\n"_s;
    // A number too small for a double becomes 0 with no error, while one too large, such as 1e309
    // below, brings the message box.
    QTest::newRow("form9 underflow to zero")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 1e-400"_s, u"click Command1"_s}
        << u"Label4: 0\n"_s;
    // In doubles the sum is 0.30000000000000004; rounded to 15 significant digits it is 0.3 again.
    QTest::newRow("form9 0.1 + 0.2") << u"form9"_s
                                     << QStringList{u"tick Timer1"_s, u"type Text1 0.1"_s,
                                                    u"type Text2 0.2"_s, u"click Command1"_s}
                                     << u"Label4: 0.3\n"_s;
    QTest::newRow("form9 15 significant digits")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 2"_s, u"type Text2 0.3333333333333333"_s,
                       u"click Command3"_s}
        << u"Label4: 0.666666666666667\n"_s;
    // -0 x 5 is negative zero in a double, so the sign has to be dropped when the result is
    // written.
    QTest::newRow("form9 negative zero")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 -0"_s, u"type Text2 5"_s, u"click Command3"_s}
        << u"Label4: 0\n"_s;
    QTest::newRow("form9 1E+15") << u"form9"_s
                                 << QStringList{u"tick Timer1"_s, u"type Text1 1e15"_s,
                                                u"click Command1"_s}
                                 << u"Label4: 1E+15\n"_s;
    // The form is chosen after rounding: to 15 digits the number becomes 1000000000000000, which
    // has 16 places, so it is written as 1E+15 like the row above.
    QTest::newRow("form9 rounds to 1E+15")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 999999999999999.9"_s, u"click Command1"_s}
        << u"Label4: 1E+15\n"_s;
    QTest::newRow("form9 1E-05 plain")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 0.00001"_s, u"click Command1"_s}
        << u"Label4: 0.00001\n"_s;
    // The plain form ends between 0.00001 and 0.000001. Exponents have at least two digits, so it
    // is 1E-06, and three where needed, as in 1.5E+307.
    QTest::newRow("form9 1E-06") << u"form9"_s
                                 << QStringList{u"tick Timer1"_s, u"type Text1 0.000001"_s,
                                                u"click Command1"_s}
                                 << u"Label4: 1E-06\n"_s;
    QTest::newRow("form9 small with digits")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 1.25e-7"_s, u"click Command1"_s}
        << u"Label4: 1.25E-07\n"_s;
    QTest::newRow("form9 large") << u"form9"_s
                                 << QStringList{u"tick Timer1"_s, u"type Text1 1.5e307"_s,
                                                u"click Command1"_s}
                                 << u"Label4: 1.5E+307\n"_s;
    QTest::newRow("form9 1 / 3") << u"form9"_s
                                 << QStringList{u"tick Timer1"_s, u"type Text1 1"_s,
                                                u"type Text2 3"_s, u"click Command4"_s}
                                 << u"Label4: 0.33\n"_s;
    QTest::newRow("form9 2 / 3") << u"form9"_s
                                 << QStringList{u"tick Timer1"_s, u"type Text1 2"_s,
                                                u"type Text2 3"_s, u"click Command4"_s}
                                 << u"Label4: 0.67\n"_s;
    // 1 / 8 is exactly 0.125, a true half; rounding to the even digit would give 0.12. The next
    // row wants the same for -0.125, away from zero on the other side.
    QTest::newRow("form9 half away from zero")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 1"_s, u"type Text2 8"_s, u"click Command4"_s}
        << u"Label4: 0.13\n"_s;
    QTest::newRow("form9 negative half away from zero")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 -1"_s, u"type Text2 8"_s, u"click Command4"_s}
        << u"Label4: -0.13\n"_s;
    // The double nearest to 1.005 lies just below it, so rounding its binary value would give
    // 1.00. The expected 1.01 is what rounding the decimal digits gives.
    QTest::newRow("form9 decimal half") << u"form9"_s
                                        << QStringList{u"tick Timer1"_s, u"type Text1 1.005"_s,
                                                       u"type Text2 1"_s, u"click Command4"_s}
                                        << u"Label4: 1.01\n"_s;
    QTest::newRow("form9 carry into a new digit")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 9.995"_s, u"type Text2 1"_s,
                       u"click Command4"_s}
        << u"Label4: 10.00\n"_s;
    QTest::newRow("form9 negative rounding to zero")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 -0.001"_s, u"type Text2 1"_s,
                       u"click Command4"_s}
        << u"Label4: 0.00\n"_s;
    QTest::newRow("form9 large quotient")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 150000000000000000"_s, u"type Text2 1"_s,
                       u"click Command4"_s}
        << u"Label4: 150000000000000000.00\n"_s;
    // The quotient is rounded to 15 significant digits, 123456789012346, then filled with zeros up
    // to the point; it gets no exponent, unlike a sum of this size.
    QTest::newRow("form9 quotient past 15 digits")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 123456789012345678"_s, u"type Text2 1"_s,
                       u"click Command4"_s}
        << u"Label4: 123456789012346000.00\n"_s;
    // The text is a 1 with 307 zeros, a point and two decimals, 311 characters in all: a quotient
    // is written out in full even near the edge of the range, so whatever holds it needs that
    // room.
    QTest::newRow("form9 quotient near the largest")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 1e307"_s, u"type Text2 1"_s,
                       u"click Command4"_s}
        << u"Label4: 1"_s + QString(307, u'0') + u".00\n"_s;
    QTest::newRow("form9 a quotient then a sum")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 7"_s, u"type Text2 2"_s, u"click Command4"_s,
                       u"click Command1"_s}
        << u"Label4: 9\n"_s;
    QTest::newRow("form9 clear") << u"form9"_s
                                 << QStringList{u"tick Timer1"_s, u"type Text1 12"_s,
                                                u"type Text2 5"_s, u"click Command1"_s,
                                                u"click Command5"_s}
                                 << u"Label4: \nLabel5"_s;
    QTest::newRow("form9 clear focuses Text1")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 12"_s, u"type Text2 5"_s, u"click Command1"_s,
                       u"click Command5"_s}
        << u"focus: Text1"_s;
    QTest::newRow("form9 clear then divide")
        << u"form9"_s << QStringList{u"tick Timer1"_s,    u"type Text1 12"_s,  u"type Text2 5"_s,
                                     u"click Command1"_s, u"click Command5"_s, u"click Command4"_s}
        << u"เกิดข้อผิดพลาด | หารด้วยศูนย์ไม่ได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 5 / 0") << u"form9"_s
                                 << QStringList{u"tick Timer1"_s, u"type Text1 5"_s,
                                                u"type Text2 0"_s, u"click Command4"_s}
                                 << u"เกิดข้อผิดพลาด | หารด้วยศูนย์ไม่ได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 5 / empty")
        << u"form9"_s << QStringList{u"tick Timer1"_s, u"type Text1 5"_s, u"click Command4"_s}
        << u"เกิดข้อผิดพลาด | หารด้วยศูนย์ไม่ได้ | icon 3 | ตกลง"_s;
    // A double ends near 1.8e308, so 2e308 cannot be held and would be infinity; the rows that
    // follow ask the same of the other three operations.
    QTest::newRow("form9 sum overflows")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 1e308"_s, u"type Text2 1e308"_s,
                       u"click Command1"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 difference overflows")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 -1e308"_s, u"type Text2 1e308"_s,
                       u"click Command2"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 product overflows")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 1e308"_s, u"type Text2 10"_s,
                       u"click Command3"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 quotient overflows")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 1e308"_s, u"type Text2 1e-10"_s,
                       u"click Command4"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 typed number overflows")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 1e309"_s, u"type Text2 5"_s,
                       u"click Command1"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    // The dividend's overflow is reported first, so the message is about the range although the
    // divisor is 0. Testing the divisor for 0 before that would show the other message.
    QTest::newRow("form9 typed dividend overflows before dividing by 0")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 1e309"_s, u"type Text2 0"_s,
                       u"click Command4"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 typed divisor overflows")
        << u"form9"_s
        << QStringList{u"tick Timer1"_s, u"type Text1 5"_s, u"type Text2 1e309"_s,
                       u"click Command4"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form9 failure keeps the result")
        << u"form9"_s << QStringList{u"tick Timer1"_s,    u"type Text1 12"_s,    u"type Text2 12"_s,
                                     u"click Command1"_s, u"key Text2 Ctrl+A"_s, u"type Text2 0"_s,
                                     u"click Command4"_s}
        << u"Label4: 24\n"_s;
    QTest::newRow("form9 exit") << u"form9"_s << QStringList{u"tick Timer1"_s, u"click Command6"_s}
                                << u"closed"_s;

    // form10
    QTest::newRow("form10 7") << u"form10"_s << QStringList{u"type Text1 7"_s, u"click Command2"_s}
                              << u"7 x 12 => 84\n"_s;
    QTest::newRow("form10 empty") << u"form10"_s << QStringList{u"click Command2"_s}
                                  << u"0 x 12 => 0\n"_s;
    QTest::newRow("form10 2.5") << u"form10"_s
                                << QStringList{u"type Text1 2.5"_s, u"click Command2"_s}
                                << u"2.5 x 3 => 7.5\n"_s;
    QTest::newRow("form10 -3") << u"form10"_s
                               << QStringList{u"type Text1 -3"_s, u"click Command2"_s}
                               << u"-3 x 12 => -36\n"_s;
    QTest::newRow("form10 abc") << u"form10"_s
                                << QStringList{u"type Text1 abc"_s, u"click Command2"_s}
                                << u"0 x 1 => 0\n"_s;
    QTest::newRow("form10 12abc") << u"form10"_s
                                  << QStringList{u"type Text1 12abc"_s, u"click Command2"_s}
                                  << u"12 x 12 => 144\n"_s;
    QTest::newRow("form10 007") << u"form10"_s
                                << QStringList{u"type Text1 007"_s, u"click Command2"_s}
                                << u"7 x 1 => 7\n"_s;
    QTest::newRow("form10 0.00001")
        << u"form10"_s << QStringList{u"type Text1 0.00001"_s, u"click Command2"_s}
        << u"0.00001 x 3 => 0.00003\n"_s;
    QTest::newRow("form10 1E+15") << u"form10"_s
                                  << QStringList{u"type Text1 1e15"_s, u"click Command2"_s}
                                  << u"1E+15 x 2 => 2E+15\n"_s;
    // 2e307 x 8 = 1.6e308 still fits a double, while x 9 = 1.8e308 is just over the largest, about
    // 1.797e308. The lines before the failure stay in the box; the message box for the same steps
    // is tested further down.
    QTest::newRow("form10 overflow keeps the lines written")
        << u"form10"_s << QStringList{u"type Text1 2e307"_s, u"click Command2"_s}
        << u"2E+307 x 8 => 1.6E+308\n"_s;
    QTest::newRow("form10 computing twice shows one table")
        << u"form10"_s << QStringList{u"type Text1 7"_s, u"click Command2"_s, u"click Command2"_s}
        << u"Text2: 7 x 1 => 7\n"_s;
    QTest::newRow("form10 table box is read-only")
        << u"form10"_s
        << QStringList{u"type Text1 3"_s, u"click Command2"_s, u"click Text2"_s, u"type Text2 99"_s,
                       u"key Text2 Backspace"_s}
        << u"3 x 12 => 36\n"_s;
    QTest::newRow("form10 editing after a table")
        << u"form10"_s
        << QStringList{u"type Text1 7"_s, u"click Command2"_s, u"type Text1 5"_s,
                       u"click Command2"_s}
        << u"75 x 12 => 900\n"_s;
    QTest::newRow("form10 clear") << u"form10"_s
                                  << QStringList{u"type Text1 7"_s, u"click Command2"_s,
                                                 u"click Command1"_s}
                                  << u"Text2: \nfocus: Text1"_s;
    QTest::newRow("form10 clear then compute")
        << u"form10"_s
        << QStringList{u"type Text1 7"_s, u"click Command2"_s, u"click Command1"_s,
                       u"click Command2"_s}
        << u"0 x 12 => 0\n"_s;
    QTest::newRow("form10 product overflows")
        << u"form10"_s << QStringList{u"type Text1 2e307"_s, u"click Command2"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("form10 typed number overflows")
        << u"form10"_s << QStringList{u"type Text1 1e309"_s, u"click Command2"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    // Unlike form9, which keeps its last result, the old table is gone after the failure: Text2
    // must not go on showing the lines for 2.
    QTest::newRow("form10 a failure after a table")
        << u"form10"_s
        << QStringList{u"type Text1 2"_s, u"click Command2"_s, u"key Text1 Ctrl+A"_s,
                       u"type Text1 1e309"_s, u"click Command2"_s}
        << u"Text2: \n"_s;
    QTest::newRow("form10 close") << u"form10"_s << QStringList{u"click Command3"_s} << u"closed"_s;

    // Form11
    QTest::newRow("Form11 Pen 250")
        << u"Form11"_s << QStringList{u"type Text1 Pen"_s, u"type Text2 250"_s, u"click Command1"_s}
        << u"Text3: 17.5\nText4:   สินค้า  Pen\n ราคารวมภาษี  267.5  บาท"_s;
    // 7 percent of 1000 is 70 and the total 1070. Text4 holds two lines, so the line feed after
    // Pen belongs to the control's own text and does not start another control's line.
    QTest::newRow("Form11 1000") << u"Form11"_s
                                 << QStringList{u"type Text1 Pen"_s, u"type Text2 1000"_s,
                                                u"click Command1"_s}
                                 << u"Text3: 70\nText4:   สินค้า  Pen\n ราคารวมภาษี  1070  บาท"_s;
    // 59.5 x 0.07 = 4.165: the tax keeps all its decimals and is not rounded to two, as the total
    // 63.665 shows too.
    QTest::newRow("Form11 59.5 not rounded")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s, u"type Text2 59.5"_s, u"click Command1"_s}
        << u"Text3: 4.165\nText4:   สินค้า  Pen\n ราคารวมภาษี  63.665  บาท"_s;
    QTest::newRow("Form11 -250") << u"Form11"_s
                                 << QStringList{u"type Text1 Pen"_s, u"type Text2 -250"_s,
                                                u"click Command1"_s}
                                 << u"Text3: -17.5\nText4:   สินค้า  Pen\n ราคารวมภาษี  -267.5  บาท"_s;
    QTest::newRow("Form11 abc is 0")
        << u"Form11"_s << QStringList{u"type Text1 Pen"_s, u"type Text2 abc"_s, u"click Command1"_s}
        << u"Text3: 0\nText4:   สินค้า  Pen\n ราคารวมภาษี  0  บาท"_s;
    QTest::newRow("Form11 12abc is 12")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s, u"type Text2 12abc"_s, u"click Command1"_s}
        << u"Text3: 0.84\nText4:   สินค้า  Pen\n ราคารวมภาษี  12.84  บาท"_s;
    QTest::newRow("Form11 a tax below 1E-04")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s, u"type Text2 0.001"_s, u"click Command1"_s}
        << u"Text3: 0.00007\n"_s;
    QTest::newRow("Form11 Thai name")
        << u"Form11"_s
        << QStringList{u"type Text1 ปากกา"_s, u"type Text2 100"_s, u"click Command1"_s}
        << u"Text3: 7\nText4:   สินค้า  ปากกา\n ราคารวมภาษี  107  บาท"_s;
    // Four blanks follow Text1 in the step: one parts the words, three are typed. With the two
    // that the result puts before the product's name they make five. Blanks count as a name, so no
    // warning comes.
    QTest::newRow("Form11 name of blanks")
        << u"Form11"_s << QStringList{u"type Text1    "_s, u"type Text2 100"_s, u"click Command1"_s}
        << u"Text4:   สินค้า     \n ราคารวมภาษี  107  บาท"_s;
    // The tax is written before the total fails: 1.7e308 x 0.07 = 1.19e307 fits a double, but the
    // sum 1.819e308 does not, and by then Text3 has its number.
    QTest::newRow("Form11 total overflows")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s, u"type Text2 1.7e308"_s, u"click Command1"_s}
        << u"Text3: 1.19E+307\n"_s;
    QTest::newRow("Form11 typed price overflows")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s, u"type Text2 1e309"_s, u"click Command1"_s}
        << u"เกิดข้อผิดพลาด | ตัวเลขมีค่าเกินขอบเขตที่คำนวณได้ | icon 3 | ตกลง"_s;
    QTest::newRow("Form11 both empty") << u"Form11"_s << QStringList{u"click Command1"_s}
                                       << u" คำเตือน  | กรุณากรอกข้อมูลให้ครบ | icon 2 | ตกลง"_s;
    QTest::newRow("Form11 name empty")
        << u"Form11"_s << QStringList{u"type Text2 250"_s, u"click Command1"_s}
        << u"focus: Text1"_s;
    QTest::newRow("Form11 price empty")
        << u"Form11"_s << QStringList{u"type Text1 Pen"_s, u"click Command1"_s}
        << u"focus: Text2"_s;
    QTest::newRow("Form11 computing twice repeats nothing")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s, u"type Text2 250"_s, u"click Command1"_s,
                       u"click Command1"_s}
        << u"Text3: 17.5\nText4:   สินค้า  Pen\n ราคารวมภาษี  267.5  บาท"_s;
    // The warning comes before anything is worked out, so both results still speak of Book, whose
    // name has just been deleted.
    QTest::newRow("Form11 a warning computes nothing")
        << u"Form11"_s
        << QStringList{u"type Text1 Book"_s,  u"type Text2 100"_s,      u"click Command1"_s,
                       u"key Text1 Ctrl+A"_s, u"key Text1 Backspace"_s, u"click Command1"_s}
        << u"Text3: 7\nText4:   สินค้า  Book\n ราคารวมภาษี  107  บาท"_s;
    QTest::newRow("Form11 result boxes are read-only")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s,     u"type Text2 250"_s, u"click Command1"_s,
                       u"type Text3 9"_s,       u"click Text4"_s,    u"type Text4 9"_s,
                       u"key Text4 Backspace"_s}
        << u"Text3: 17.5\nText4:   สินค้า  Pen\n ราคารวมภาษี  267.5  บาท"_s;
    QTest::newRow("Form11 restart") << u"Form11"_s
                                    << QStringList{u"type Text1 Pen"_s, u"type Text2 250"_s,
                                                   u"click Command1"_s, u"click Command2"_s}
                                    << u"Text1: \nText2: \nText3: \nText4: \nfocus: Text1"_s;
    QTest::newRow("Form11 restart then compute warns")
        << u"Form11"_s
        << QStringList{u"type Text1 Pen"_s, u"type Text2 250"_s, u"click Command1"_s,
                       u"click Command2"_s, u"click Command1"_s}
        << u" คำเตือน  | กรุณากรอกข้อมูลให้ครบ | icon 2 | ตกลง"_s;
    QTest::newRow("Form11 close") << u"Form11"_s << QStringList{u"click Command3"_s} << u"closed"_s;
}

void TestTwins::sameBehaviour()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QString, shows);
    // Held weakly, as a sample may be deleted when a step closes it. A closing step has to be the
    // last in its row: take looks for its control inside the window. The twin belongs to the
    // unique_ptr, so a twin must not delete itself on closing.
    const QPointer<QWidget> sample = fixture.open(form);
    const std::unique_ptr<QWidget> twin(newTwin(form));
    QVERIFY(twin);
    twin->show();
    QVERIFY(QTest::qWaitForWindowExposed(twin.get()));
    QCOMPARE(shownIn(twin.get()), shownIn(sample));

    QStringList boxes;
    for (const QString &step : steps) {
        // A message box would hold the step until it is closed, so each step runs inside
        // dismissBoxes, which gives back the boxes shown. Sample and twin both take the step
        // before anything is compared, so the first step that tells them apart is the one that
        // fails.
        const QList<ShownBox> fromSample = dismissBoxes([&] { take(sample, step); });
        const QList<ShownBox> fromTwin = dismissBoxes([&] { take(twin.get(), step); });
        QCOMPARE(boxesText(fromTwin), boxesText(fromSample));
        QCOMPARE(shownIn(twin.get()), shownIn(sample));
        boxes << boxesText(fromSample);
    }
    // The final state of the controls and the boxes of all steps go into one text, so a row may
    // look for a box from an early step. The sample alone is enough, as the checks above have
    // shown the twin the same. Without this check, steps that do nothing in either window would
    // pass.
    const QString seen = (shownIn(sample) + boxes).join(u'\n');
    QVERIFY2(seen.contains(shows), qPrintable(seen));
}

QTEST_MAIN(TestTwins)
#include "tst_twins.moc"
