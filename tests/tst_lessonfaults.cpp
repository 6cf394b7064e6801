// The lessons' library missing or broken where the program looks for it.
// This test runs from a folder of its own, whose lib/thai-samples it fills
// with each fault in turn before asking for a lesson as a learner does.

#include "formregistry.h"
#include "lessonloader.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString gradeLesson()
{
    return lessonTitle(QStringLiteral("form8"));
}

QString libraryFolder()
{
    return QCoreApplication::applicationDirPath() + u"/lib/thai-samples"_s;
}

// Puts what the fault names where the loader looks: nothing, a file that is
// no library, a library calling a function the program lacks, one built for
// an older or a newer version of the lessons' interface, or the lessons' own
// library.
bool stage(const QString &what)
{
    QDir(QCoreApplication::applicationDirPath() + u"/lib"_s).removeRecursively();
    if (what == u"nothing")
        return true;
    const QString staged = libraryFolder() + u"/libthai-lessons.so"_s;
    if (!QDir().mkpath(libraryFolder()))
        return false;
    if (what == u"no library") {
        QFile file(staged);
        return file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0;
    }
    const QHash<QString, QString> libraries = {{u"unresolved"_s, UNRESOLVED_LESSONS},
                                               {u"older"_s, OLDER_LESSONS},
                                               {u"newer"_s, NEWER_LESSONS},
                                               {u"lessons"_s, LESSONS_LIBRARY}};
    return QFile::copy(libraries.value(what), staged);
}

QWidget *shownLesson()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == gradeLesson())
            return window;
    return nullptr;
}

} // namespace

class TestLessonFaults : public ProgramSuite
{
    Q_OBJECT

private slots:
    void initTestCase();

    void missingLessonsAreReported_data();
    void missingLessonsAreReported();
    void savingIsRefusedWithoutTheLessons_data();
    void savingIsRefusedWithoutTheLessons();
    // Last: the lessons, once loaded, stay loaded.
    void lessonsInstalledWhileRunningAreFound();

private:
    // Opens the window that asks for the grade window's lesson, by F1 in
    // the sample or by the menu's "ดูบทเรียน", and returns the asking.
    QWidget *openAsking(const QString &how);
    std::function<void()> askForLesson(const QString &how, QWidget *asking);
};

void TestLessonFaults::initTestCase()
{
    // The loader's other folder, the installed layout's, must be empty too.
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() +
                               u"/../lib/thai-samples/libthai-lessons.so"_s));
}

QWidget *TestLessonFaults::openAsking(const QString &how)
{
    Form *window = openForm(how == u"F1" ? u"form8"_s : u"Form_menu"_s);
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    if (how == u"menu")
        control<QPushButton>(window, "Command8")->setFocus();
    return window;
}

std::function<void()> TestLessonFaults::askForLesson(const QString &how, QWidget *asking)
{
    if (how == u"F1")
        return [asking] {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == asking ? focus : asking, Qt::Key_F1);
        };
    return [asking] {
        QTest::keyClick(control<QPushButton>(asking, "Command8"), Qt::Key_F10, Qt::ShiftModifier);
        QMenu *popup = nullptr;
        QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(popup->actions().at(1)->text(), u"ดูบทเรียน");
        // Chosen as a learner does: the menu closes, then its entry acts.
        popup->setActiveAction(popup->actions().at(1));
        QTest::keyClick(popup, Qt::Key_Return);
    };
}

void TestLessonFaults::missingLessonsAreReported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    // The version of the library found, which the box names, if it is one
    // of the lessons' for another version of the program.
    QTest::addColumn<QString>("version");
    const QString missing = uR"(is in neither .*/lib/thai-samples nor .*/lib/thai-samples)"_s;
    const QString notALibrary = uR"(libthai-lessons\.so.*not a valid ELF object)"_s;
    const QString unresolved = uR"(undefined symbol: functionTheProgramLacks)"_s;
    const QString builtFor =
        uR"(libthai-lessons\.so is built for org\.thai-samples\.LessonPlugin/%1, not )"
        uR"(org\.thai-samples\.LessonPlugin/3$)"_s;
    for (const QString &how : {u"F1"_s, u"menu"_s}) {
        QTest::addRow("nothing installed, %s", qPrintable(how))
            << "nothing" << how << missing << QString();
        QTest::addRow("not a library, %s", qPrintable(how))
            << "no library" << how << notALibrary << QString();
        QTest::addRow("a call the program lacks, %s", qPrintable(how))
            << "unresolved" << how << unresolved << QString();
        QTest::addRow("an older version, %s", qPrintable(how))
            << "older" << how << builtFor.arg(2) << u"2"_s;
        QTest::addRow("a newer version, %s", qPrintable(how))
            << "newer" << how << builtFor.arg(4) << u"4"_s;
    }
}

void TestLessonFaults::missingLessonsAreReported()
{
    QFETCH(QString, fault);
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QFETCH(QString, version);
    QVERIFY(stage(fault));
    QWidget *asking = openAsking(how);
    QVERIFY(asking);
    QWidget *focus = QApplication::focusWidget();

    // The reason goes to the log, the learner gets a box in Thai, and the
    // window that asked carries on with its focus where it was.
    const QRegularExpression logged(u"^thai-samples: the lessons cannot be opened: .*"_s + reason);
    QTest::ignoreMessage(QtWarningMsg, logged);
    const QList<ShownBox> boxes = dismissBoxes(askForLesson(how, asking));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].title, u"ไม่พบบทเรียน");
    QVERIFY2(boxes[0].text.contains(u"ติดตั้งแพ็กเกจ thai-samples ใหม่"), qPrintable(boxes[0].text));
    QVERIFY2(boxes[0].text.contains(u"./run.sh"), qPrintable(boxes[0].text));
    const QString versions = u"ไฟล์ที่พบเป็นบทเรียนเวอร์ชัน %1 แต่โปรแกรมนี้ใช้เวอร์ชัน 3"_s.arg(version);
    QVERIFY2(boxes[0].text.contains(u"เวอร์ชัน"_s) == !version.isEmpty(), qPrintable(boxes[0].text));
    QVERIFY2(version.isEmpty() || boxes[0].text.contains(versions), qPrintable(boxes[0].text));
    QVERIFY(!shownLesson());
    QVERIFY(asking->isVisible());
    QCOMPARE(asking->focusWidget(), focus);

    // Asking again tells again: it never turns into a key that does nothing.
    QTest::ignoreMessage(QtWarningMsg, logged);
    QCOMPARE(dismissBoxes(askForLesson(how, asking)).size(), 1);
}

// --save-project's saving is refused, in Thai and in English, and writes
// nothing.
void TestLessonFaults::savingIsRefusedWithoutTheLessons_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("thai");    // what the Thai sentence says of it
    QTest::addColumn<QString>("english"); // and the English one
    QTest::newRow("nothing installed") << "nothing"
                                       << ""
                                       << "is in neither";
    QTest::newRow("an older version")
        << "older"
        << "ไฟล์ที่พบเป็นบทเรียนเวอร์ชัน 2 แต่โปรแกรมนี้ใช้เวอร์ชัน 3"
        << "is built for org.thai-samples.LessonPlugin/2, not org.thai-samples.LessonPlugin/3";
}

void TestLessonFaults::savingIsRefusedWithoutTheLessons()
{
    QFETCH(QString, fault);
    QFETCH(QString, thai);
    QFETCH(QString, english);
    QVERIFY(stage(fault));
    QTemporaryDir work;
    const QString folder = work.path() + u"/project"_s;
    const ProjectSaving saving = saveProjectOf(u"form8"_s, folder, ProjectKind::Platform);
    QCOMPARE(int(saving.result), int(ProjectSaving::Result::Refused));
    QVERIFY2(saving.thai.startsWith(u"ไม่พบบทเรียนของโปรแกรม: เปิดไฟล์ libthai-lessons.so ไม่ได้ "_s),
             qPrintable(saving.thai));
    QVERIFY2(saving.thai.contains(thai), qPrintable(saving.thai));
    QVERIFY2(saving.thai.endsWith(u"ติดตั้งแพ็กเกจ thai-samples ใหม่"_s), qPrintable(saving.thai));
    QVERIFY2(saving.english.startsWith(u"The lessons cannot be loaded: "_s) &&
                 saving.english.contains(english),
             qPrintable(saving.english));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestLessonFaults::lessonsInstalledWhileRunningAreFound()
{
    QVERIFY(stage(u"nothing"_s));
    QWidget *sample = openAsking(u"F1"_s);
    QVERIFY(sample);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"lessons cannot be opened"_s));
    QCOMPARE(dismissBoxes(askForLesson(u"F1"_s, sample)).size(), 1);

    QVERIFY(stage(u"lessons"_s));
    QVERIFY(dismissBoxes(askForLesson(u"F1"_s, sample)).isEmpty());
    QVERIFY(shownLesson());
}

QTEST_MAIN(TestLessonFaults)
#include "tst_lessonfaults.moc"
