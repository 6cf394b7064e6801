// What a screen reader is told beyond what Qt tells it: a result a
// handler writes into a label or a read-only box is announced once, as a
// notification, in reading order and with a box's name before its text;
// what a clock writes each tick, a blank text, or a press that changes no
// result is not.

#include "accessibility.h"
#include "form.h"
#include "testsupport.h"
#include "toolkit.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestAnnouncements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultIsAnnouncedOnce_data();
    void resultIsAnnouncedOnce();
    void clockTicksAreNotAnnounced();

private:
    // The text the window last announced, or a null string.
    QString announced() const;

    WindowFixture fixture;
};

void TestAnnouncements::initTestCase()
{
    setUpToolkit();
}

QString TestAnnouncements::announced() const
{
    auto *announcer = fixture.window()->findChild<Announcer *>();
    if (!announcer || !announcer->isVisible())
        return {};
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
    if (iface->role() != QAccessible::Notification)
        qFatal("the announcer is not a notification");
    return iface->text(QAccessible::Name);
}

void TestAnnouncements::resultIsAnnouncedOnce_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed"); // into Text1, Text2, ...
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("announced");

    QTest::newRow("a grade") << u"form8"_s << QStringList{u"85"_s} << 1 << u"Grade = A"_s;
    QTest::newRow("a sum") << u"form9"_s << QStringList{u"12"_s, u"5"_s} << 1 << u"17"_s;
    QTest::newRow("a greeting") << u"form2"_s << QStringList{u"สมชาย"_s} << 1
                                << u"สวัสดีครับ คุณสมชาย"_s;
    QTest::newRow("tax and summary, top to bottom")
        << u"Form11"_s << QStringList{u"ปากกา"_s, u"100"_s} << 1
        << u"ภาษี 7\nสรุปราคารวมภาษี   สินค้า  ปากกา\n ราคารวมภาษี  107  บาท"_s;
    QTest::newRow("a blank grade") << u"form8"_s << QStringList{} << 2 << QString();
    QTest::newRow("no result") << u"form9"_s << QStringList{u"12"_s} << 5 << QString();
}

void TestAnnouncements::resultIsAnnouncedOnce()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(int, button);
    QFETCH(QString, announced);

    fixture.open(form);
    for (qsizetype i = 0; i < typed.size(); ++i)
        commitText(fixture.textBox(int(i) + 1), typed[i]);
    click(fixture.button(button));
    QCOMPARE(this->announced(), announced);
    if (announced.isNull())
        return;
    // Pressed again, the same result is no news.
    fixture.window()->findChild<Announcer *>()->hide();
    click(fixture.button(button));
    QCOMPARE(this->announced(), QString());
}

void TestAnnouncements::clockTicksAreNotAnnounced()
{
    fixture.open(u"form6"_s);
    QTRY_VERIFY(!fixture.label(2)->text().isEmpty());
    QCOMPARE(announced(), QString());
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
