#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

const QString Missing = QStringLiteral("กรุณากรอกข้อมูลให้ครบ");
const QString WarningTitle = QStringLiteral(" คำเตือน ");

QString summary(const QString &name, const QString &total)
{
    return QStringLiteral("  สินค้า  ") + name + QStringLiteral("\n ราคารวมภาษี  ") + total +
           QStringLiteral("  บาท");
}

} // namespace

class TestForm11 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void landscapeCoversAllButTheRightmostColumn();
    void resultBoxesAreReadOnly();

    void tax_data();
    void tax();
    void computingTwiceRepeatsNothing();

    void missingEntryWarns_data();
    void missingEntryWarns();
    void resetThenComputeWarnsAboutTheName();
    void overflowingTotalStillShowsTheTax();

private:
    QPushButton *button(const char *name) const { return control<QPushButton>(window, name); }
    QString summaryText() const { return text4->toPlainText(); }
    void compute(const QString &name, const QString &price);
    QWidget *focusAfterTheBox() const;

    std::unique_ptr<FormRegistry> forms;
    Form *window = nullptr;
    QLineEdit *text1 = nullptr;
    QLineEdit *text2 = nullptr;
    QLineEdit *text3 = nullptr;
    QPlainTextEdit *text4 = nullptr;
};

void TestForm11::init()
{
    forms = programForms();
    window = openForm("Form11");
    QVERIFY(QTest::qWaitForWindowActive(window));
    text1 = control<QLineEdit>(window, "Text1");
    text2 = control<QLineEdit>(window, "Text2");
    text3 = control<QLineEdit>(window, "Text3");
    text4 = control<QPlainTextEdit>(window, "Text4");
}

void TestForm11::cleanup()
{
    forms.reset();
}

void TestForm11::compute(const QString &name, const QString &price)
{
    text1->clear();
    text2->clear();
    typeText(text1, name);
    typeText(text2, price);
    click(button("Command1"));
}

// The offscreen platform has no window manager to hand the activation back
// to the window once its message box has closed, so the test does it.
QWidget *TestForm11::focusAfterTheBox() const
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return QApplication::focusWidget();
}

void TestForm11::landscapeCoversAllButTheRightmostColumn()
{
    const QImage picture(":/pictures/landscape.png");
    QCOMPARE(picture.size(), QSize(400, 400));
    const QImage shown = window->grab().toImage();
    QCOMPARE(shown.size(), QSize(401, 400));

    // Corners and edges that no control covers.
    for (const QPoint &at : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 399), QPoint(399, 399),
                             QPoint(200, 10), QPoint(10, 200)})
        QCOMPARE(shown.pixelColor(at), picture.pixelColor(at));
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    for (int y : {0, 200, 399})
        QCOMPARE(shown.pixelColor(400, y), highlight);
}

void TestForm11::resultBoxesAreReadOnly()
{
    compute("Pen", "250");
    typeText(text3, "9");
    text4->setFocus();
    typeText(text4, "9");
    QTest::keyClick(text4, Qt::Key_Backspace);
    QCOMPARE(text3->text(), QStringLiteral("17.5"));
    QCOMPARE(summaryText(), summary("Pen", "267.5"));
}

void TestForm11::tax_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("taxShown");
    QTest::addColumn<QString>("totalShown");

    QTest::newRow("Pen 250") << "Pen"
                             << "250"
                             << "17.5"
                             << "267.5";
    QTest::newRow("1000") << "Pen"
                          << "1000"
                          << "70"
                          << "1070";
    QTest::newRow("59.5 not rounded") << "Pen"
                                      << "59.5"
                                      << "4.165"
                                      << "63.665";
    QTest::newRow("-250") << "Pen"
                          << "-250"
                          << "-17.5"
                          << "-267.5";
    QTest::newRow("abc is 0") << "Pen"
                              << "abc"
                              << "0"
                              << "0";
    QTest::newRow("12abc is 12") << "Pen"
                                 << "12abc"
                                 << "0.84"
                                 << "12.84";
    QTest::newRow("Thai name") << "ปากกา"
                               << "100"
                               << "7"
                               << "107";
    QTest::newRow("name of blanks") << "   "
                                    << "100"
                                    << "7"
                                    << "107";
}

void TestForm11::tax()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(QString, taxShown);
    QFETCH(QString, totalShown);

    typeText(text1, name);
    typeText(text2, price);
    QPushButton *compute = button("Command1");
    const QList<ShownBox> boxes = dismissBoxes([&] { click(compute); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(text3->text(), taxShown);
    QCOMPARE(summaryText(), summary(name, totalShown));
    QCOMPARE(text1->text(), name);
    QCOMPARE(text2->text(), price);
    QCOMPARE(QApplication::focusWidget(), compute);
}

void TestForm11::computingTwiceRepeatsNothing()
{
    compute("Pen", "250");
    click(button("Command1"));
    QCOMPARE(text3->text(), QStringLiteral("17.5"));
    QCOMPARE(summaryText(), summary("Pen", "267.5"));
}

void TestForm11::missingEntryWarns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("focused");

    QTest::newRow("both empty") << ""
                                << ""
                                << "Text1";
    QTest::newRow("name empty") << ""
                                << "250"
                                << "Text1";
    QTest::newRow("price empty") << "Pen"
                                 << ""
                                 << "Text2";
}

void TestForm11::missingEntryWarns()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(QString, focused);

    compute("Book", "100");
    text1->setText(name);
    text2->setText(price);
    const QList<ShownBox> boxes = dismissBoxes([&] { click(button("Command1")); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].title, WarningTitle);
    QCOMPARE(boxes[0].text, Missing);
    QCOMPARE(boxes[0].buttons.size(), 1);
    QCOMPARE(focusAfterTheBox(), control<QLineEdit>(window, focused.toUtf8()));
    // Nothing was computed.
    QCOMPARE(text3->text(), QStringLiteral("7"));
    QCOMPARE(summaryText(), summary("Book", "107"));
    QCOMPARE(text2->text(), price);
}

void TestForm11::resetThenComputeWarnsAboutTheName()
{
    compute("Pen", "250");
    click(button("Command2"));
    for (const QString &text : {text1->text(), text2->text(), text3->text(), summaryText()})
        QCOMPARE(text, QString());
    QCOMPARE(QApplication::focusWidget(), text1);

    const QList<ShownBox> boxes = dismissBoxes([&] { click(button("Command1")); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, WarningTitle);
    QCOMPARE(focusAfterTheBox(), text1);
    QCOMPARE(text3->text(), QString());
}

// The tax is shown before the total is computed. tst_windows checks the
// error box and what the window shows and computes after it.
void TestForm11::overflowingTotalStillShowsTheTax()
{
    // The tax is in range, the total is not.
    QCOMPARE(dismissBoxes([&] { compute("Pen", "1.7e308"); }).size(), 1);
    QCOMPARE(text3->text(), QStringLiteral("1.19E+307"));
}

QTEST_MAIN(TestForm11)
#include "tst_Form11.moc"
