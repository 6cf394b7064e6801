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

// The twelve lines for n written as shownN, each product as it is shown.
QString table(const QString &shownN, const QStringList &products)
{
    QString text;
    for (int i = 1; i <= 12; ++i)
        text += shownN + " x " + QString::number(i) + " => " + products[i - 1] + "\n";
    return text;
}

QString table(int n)
{
    QStringList products;
    for (int i = 1; i <= 12; ++i)
        products << QString::number(n * i);
    return table(QString::number(n), products);
}

} // namespace

class TestForm10 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableBoxIsReadOnly();

    void multiplicationTable_data();
    void multiplicationTable();
    void computingTwiceShowsOneTable();
    void editingAfterAComputeLeavesTheTable();
    void clearEmptiesBothBoxes();
    void overflowKeepsTheLinesAlreadyWritten();

private:
    QPushButton *button(const char *name) const { return control<QPushButton>(window, name); }
    QString tableText() const { return text2->toPlainText(); }

    std::unique_ptr<FormRegistry> forms;
    Form *window = nullptr;
    QLineEdit *text1 = nullptr;
    QPlainTextEdit *text2 = nullptr;
};

void TestForm10::init()
{
    forms = programForms();
    window = openForm("form10");
    QVERIFY(QTest::qWaitForWindowActive(window));
    text1 = control<QLineEdit>(window, "Text1");
    text2 = control<QPlainTextEdit>(window, "Text2");
}

void TestForm10::cleanup()
{
    forms.reset();
}

void TestForm10::tableBoxIsReadOnly()
{
    QTest::keyClicks(text1, "3");
    click(button("Command2"));
    text2->setFocus();
    QTest::keyClicks(text2, "99");
    QTest::keyClick(text2, Qt::Key_Backspace);
    QCOMPARE(tableText(), table(3));
}

void TestForm10::multiplicationTable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("7") << "7" << table(7);
    QTest::newRow("empty") << "" << table(0);
    QTest::newRow("2.5") << "2.5"
                         << table("2.5", {"2.5", "5", "7.5", "10", "12.5", "15", "17.5", "20",
                                          "22.5", "25", "27.5", "30"});
    QTest::newRow("-3") << "-3" << table(-3);
    QTest::newRow("abc") << "abc" << table(0);
    QTest::newRow("12abc") << "12abc" << table(12);
    QTest::newRow("007") << "007" << table(7);
}

void TestForm10::multiplicationTable()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    QTest::keyClicks(text1, typed);
    QPushButton *compute = button("Command2");
    const QList<ShownBox> boxes = dismissBoxes([&] { click(compute); });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(tableText(), expected);
    QCOMPARE(text2->document()->blockCount(), 13); // twelve lines and the empty one after
    QCOMPARE(text1->text(), typed);
    QCOMPARE(QApplication::focusWidget(), compute);
}

void TestForm10::computingTwiceShowsOneTable()
{
    QTest::keyClicks(text1, "7");
    click(button("Command2"));
    click(button("Command2"));
    QCOMPARE(tableText(), table(7));
}

void TestForm10::editingAfterAComputeLeavesTheTable()
{
    QTest::keyClicks(text1, "7");
    click(button("Command2"));
    text1->setFocus();
    QTest::keyClicks(text1, "5");
    QCOMPARE(tableText(), table(7));
    click(button("Command2"));
    QCOMPARE(tableText(), table(75));
}

void TestForm10::clearEmptiesBothBoxes()
{
    QTest::keyClicks(text1, "7");
    click(button("Command2"));

    click(button("Command1"));
    QCOMPARE(text1->text(), QString());
    QCOMPARE(tableText(), QString());
    QCOMPARE(QApplication::focusWidget(), text1);

    click(button("Command2"));
    QCOMPARE(tableText(), table(0));
}

// tst_windows checks the error box and what the window computes after it.
void TestForm10::overflowKeepsTheLinesAlreadyWritten()
{
    QTest::keyClicks(text1, "2");
    click(button("Command2"));
    text1->setText("2e307"); // 9 x 2e307 is beyond the range of a Number

    QCOMPARE(dismissBoxes([&] { click(button("Command2")); }).size(), 1);

    const QStringList lines = tableText().split("\n");
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.first(), QStringLiteral("2E+307 x 1 => 2E+307"));
    QCOMPARE(lines[7], QStringLiteral("2E+307 x 8 => 1.6E+308"));
    QCOMPARE(lines.last(), QString());
}

QTEST_MAIN(TestForm10)
#include "tst_form10.moc"
