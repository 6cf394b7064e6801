// Where the focus starts in each sample window and where Tab takes it.

#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QApplication>
#include <QTest>

class FocusTest : public QObject
{
    Q_OBJECT

private slots:
    void focusStartsAtLowestTabIndexAndTabCycles_data();
    void focusStartsAtLowestTabIndexAndTabCycles();
};

void FocusTest::focusStartsAtLowestTabIndexAndTabCycles_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("cycle"); // the first control and each Tab after it

    QTest::newRow("form1") << "form1" << QStringList{"Text1", "Text2", "Command1", "Text1"};
    QTest::newRow("form2") << "form2" << QStringList{"Text1", "Command1", "Command2", "Text1"};
    // The option buttons form one group, which Qt makes a single Tab stop.
    QTest::newRow("form3") << "form3" << QStringList{"Check1", "Check2", "Option1", "Check1"};
    QTest::newRow("form4") << "form4" << QStringList{"Check1", "Check2", "Check1"};
    QTest::newRow("form5") << "form5" << QStringList{"List1", "Combo1", "List1"};
    QTest::newRow("form6") << "form6" << QStringList{"form6", "form6"};
    QTest::newRow("form7") << "form7" << QStringList{"Command1", "Command1"};
    // The grade button is reached last, the clear button of form10 before
    // the compute button beside it.
    QTest::newRow("form8") << "form8"
                           << QStringList{"Text1", "Command2", "Command3", "Command1", "Text1"};
    QTest::newRow("form9") << "form9" << QStringList{"Text1",    "Text2",    "Command1",
                                                     "Command2", "Command3", "Command4",
                                                     "Command5", "Command6", "Text1"};
    QTest::newRow("form10") << "form10" << QStringList{"Text1", "Command1", "Command2",
                                                       "Text2", "Command3", "Text1"};
    QTest::newRow("Form11") << "Form11" << QStringList{"Text1", "Text2",    "Command1", "Text3",
                                                       "Text4", "Command2", "Command3", "Text1"};
}

void FocusTest::focusStartsAtLowestTabIndexAndTabCycles()
{
    QFETCH(QString, form);
    QFETCH(QStringList, cycle);

    const auto forms = programForms();
    Form *window = openForm(form);
    QVERIFY(QTest::qWaitForWindowActive(window));

    QWidget *first = QApplication::focusWidget();
    QCOMPARE(first ? first->objectName() : window->objectName(), cycle.first());
    QCOMPARE(tabWalk(window, cycle.size() - 1), cycle.mid(1));
}

QTEST_MAIN(FocusTest)
#include "tst_focus.moc"
