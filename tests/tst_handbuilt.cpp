// Each sample window built by hand from the Qt statements its lesson shows,
// row by row, against the window the program builds from its table:
// control by control, the same kind, caption, items, place, size, font,
// colours and word wrap.

#include "handbuiltwindows.h"
#include "handwrittencheck.h"
#include "testsupport.h"

#include <QComboBox>
#include <QTest>

namespace {

// Entries that a window's constructor adds to a combo box once its table
// has built it belong to no row: the box built by hand takes them over,
// keeping its text, where the entries it has are the first of the program's.
void takeOverAddedEntries(const QWidget *program, QWidget *byHand)
{
    for (const QComboBox *box : program->findChildren<QComboBox *>()) {
        auto *built = byHand->findChild<QComboBox *>(box->objectName());
        if (!built || built->count() > box->count())
            continue;
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        const QStringList own = entries.first(built->count());
        bool prefix = true;
        for (int i = 0; i < built->count(); ++i)
            prefix = prefix && built->itemText(i) == own[i];
        if (!prefix)
            continue;
        const int current = built->currentIndex();
        const QString text = built->currentText();
        built->addItems(entries.mid(built->count()));
        built->setCurrentIndex(current);
        if (built->isEditable())
            built->setEditText(text);
    }
}

} // namespace

class TestHandBuilt : public WindowSuite
{
    Q_OBJECT

private slots:
    void sameAsTheTablesWindow_data();
    void sameAsTheTablesWindow();
};

void TestHandBuilt::sameAsTheTablesWindow_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

void TestHandBuilt::sameAsTheTablesWindow()
{
    QFETCH(QString, form);
    const Form *program = fixture.open(form);
    const std::unique_ptr<QWidget> byHand(buildFromStatements(form));
    QVERIFY(byHand);
    // The window's own row is not a control's: its size and its colours
    // come from the program's window.
    byHand->resize(program->size());
    byHand->setPalette(program->palette());
    takeOverAddedEntries(program, byHand.get());
    const QString difference = differenceFromProgram(form, program, byHand.get());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestHandBuilt)
#include "tst_handbuilt.moc"
