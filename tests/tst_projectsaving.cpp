// A sample's project written into a folder: the files it holds and nothing
// else, and each refusal, with what the learner is told.

#include "formregistry.h"
#include "lessonloader.h"
#include "lessonsource.h"
#include "lessonwindow.h"
#include "projectsaving.h"
#include "roweditor.h"
#include "rowpanel.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A file that cannot be opened gives a null string, so a comparison with the expected text fails
// instead of stopping here. The bytes are decoded as UTF-8, which the Thai captions and the README
// need.
QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are listed too, so that a dot file such as .git counts as
    // something the folder holds. Subfolders count as well; only "." and ".." are left out.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                               QDir::Hidden | QDir::System);
    // Sorting here makes the result independent of the order in which QDir lists the folder, so it
    // can be compared with a fixed list.
    names.sort();
    return names;
}

// Kept in the order entries() returns: capital letters sort before small ones, so README.md comes
// before form8.cpp. The list is compared whole, and a missing file fails as surely as an extra
// one.
const QStringList ProjectOf8 = {u"CMakeLists.txt"_s, u"README.md"_s, u"form8.cpp"_s, u"form8.h"_s,
                                u"main.cpp"_s};

} // namespace

// Most of these tests turn form8's lesson source into a list of files with projectFiles(), hand it
// to saveProject() with a folder and the learner's agreement to replace files, and then check both
// the outcome and what is on the disk. Qt Test runs the slots in the order declared and pairs a
// slot with the one of the same name ending in _data.
class ProjectSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheSampleAndNothingElse();
    void readmeNamesTheLinesToChange();
    void refusesAFolderThatHoldsFiles_data();
    void refusesAFolderThatHoldsFiles();
    void replacesOnlyItsOwnFilesWhenAgreed();
    void refusesAFolderThatCannotBeMade();
    void saysWhenTheDiskIsFull();
    void savedFromTheLessonWithItsChanges();
    void saysWhatTheMachineLacks();
};

void ProjectSavingTest::holdsTheSampleAndNothingElse()
{
    const LessonSource source = loadLessonSource(u"form8"_s);
    // The new caption makes this text differ from source.cpp, so the comparison below shows that
    // the text handed over is what gets written. The quotes are part of the search, so only a
    // whole string literal is replaced.
    const QString changed = QString(source.cpp).replace(u"\"คิดเกรด\""_s, u"\"ตัดเกรด\""_s);
    QTemporaryDir temporary;
    // Neither "new" nor "form8" exists yet, so saving has to make both levels of folder.
    const QString folder = temporary.filePath(u"new/form8"_s);
    const SaveOutcome outcome = saveProject(projectFiles(source, changed), folder, false);
    // The scoped enum is compared as an int, so that a failure can print the two values.
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::Saved));
    QVERIFY(outcome.thai.isEmpty());
    QCOMPARE(entries(folder), ProjectOf8);
    // The .cpp as the lesson gave it, the header as the repository holds it.
    QCOMPARE(contents(folder + u"/form8.cpp"_s), changed);
    QCOMPARE(contents(folder + u"/form8.h"_s), source.header);
    const QString main = contents(folder + u"/main.cpp"_s);
    QVERIFY(main.contains(u"#include \"form8.h\""_s));
    QVERIFY(main.contains(u"new form8"_s));
    const QString cmake = contents(folder + u"/CMakeLists.txt"_s);
    // The build file is checked by the fragments a build depends on, not word for word, and the
    // message names the fragment that is missing.
    for (const QString &said :
         {u"find_package(Qt6 REQUIRED COMPONENTS Widgets)"_s,
          u"find_package(ThaiSamples REQUIRED)"_s,
          u"add_executable(form8 main.cpp form8.cpp form8.h)"_s, u"ThaiSamples::platform"_s})
        QVERIFY2(cmake.contains(said), qPrintable(said));
}

void ProjectSavingTest::readmeNamesTheLinesToChange()
{
    const LessonSource source = loadLessonSource(u"form8"_s);
    // The README is taken by its place, so projectFiles() must keep it last in its list, whatever
    // order the folder sorts the names into.
    const QString readme = projectFiles(source, source.cpp).constLast().text;
    QVERIFY(readme.startsWith(u"# form8: โปรแกรมคำนวณเกรด\n"_s));
    QVERIFY(readme.contains(u"cmake -S . -B build && cmake --build build\n./build/form8\n"_s));
    // The table's lines and each handler's, as the reading finds them.
    const QList<TableRow> &rows = source.reading.rows;
    QVERIFY(readme.contains(u"form8.cpp บรรทัด %1–%2: ตารางผังหน้าต่าง"_s.arg(rows.first().lines.first)
                                .arg(rows.last().lines.last)));
    // Only handlers are looked for; places of other kinds are passed over. The numbers are filled
    // in first, and both names go in with one arg() call, so a percent sign in one name could not
    // be taken for the other's marker.
    for (const SourcePlace &place : source.reading.places)
        if (place.kind == PlaceKind::Handler)
            QVERIFY2(
                readme.contains(u"บรรทัด %1–%2: ตัวจัดการเหตุการณ์ %3 ของ %4"_s.arg(place.lines.first)
                                    .arg(place.lines.last)
                                    .arg(place.function, place.control)),
                qPrintable(place.function));
}

void ProjectSavingTest::refusesAFolderThatHoldsFiles_data()
{
    // The third row is a name the project itself writes: without agreement, even that must count
    // as a file already held.
    QTest::addColumn<QString>("held");
    QTest::newRow("a file of its own") << u"notes.txt"_s;
    QTest::newRow("a hidden file") << u".git"_s;
    QTest::newRow("a file of the project") << u"main.cpp"_s;
}

void ProjectSavingTest::refusesAFolderThatHoldsFiles()
{
    QFETCH(QString, held);
    QTemporaryDir folder;
    QFile file(folder.filePath(held));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the learner's own");
    // Closed before saving, so that the words are on the disk when the folder is examined.
    file.close();

    const LessonSource source = loadLessonSource(u"form8"_s);
    const SaveOutcome outcome = saveProject(projectFiles(source, source.cpp), folder.path(), false);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::FolderHoldsFiles));
    QVERIFY2(outcome.thai.contains(u"มีไฟล์อยู่แล้ว"_s), qPrintable(outcome.thai));
    QVERIFY(outcome.thai.contains(folder.path()));
    // The folder must hold exactly the one entry it began with. A refusal that came after some
    // project files had been written would fail here, and the next line shows that the held file
    // kept its words.
    QCOMPARE(entries(folder.path()), QStringList{held});
    QCOMPARE(contents(folder.filePath(held)), u"the learner's own"_s);
}

void ProjectSavingTest::replacesOnlyItsOwnFilesWhenAgreed()
{
    QTemporaryDir folder;
    // One file the project does not write and one that it does. Each QFile closes at the end of
    // its round, which flushes "old" to the disk.
    for (const QString &name : {u"notes.txt"_s, u"main.cpp"_s}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const LessonSource source = loadLessonSource(u"form8"_s);
    // The last argument, true, is the agreement to replace; with false the same folder would be
    // refused, as the test above shows.
    const SaveOutcome outcome = saveProject(projectFiles(source, source.cpp), folder.path(), true);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::Saved));
    QCOMPARE(contents(folder.filePath(u"notes.txt"_s)), u"old"_s);
    QVERIFY(contents(folder.filePath(u"main.cpp"_s)).contains(u"new form8"_s));
    // notes.txt is added at the end because "n" sorts after the "m" of main.cpp, which keeps the
    // expected list in the order of entries().
    QCOMPARE(entries(folder.path()), QStringList(ProjectOf8 + QStringList{u"notes.txt"_s}));
}

// Under a file, no folder can be made, whoever runs the test.
void ProjectSavingTest::refusesAFolderThatCannotBeMade()
{
    QTemporaryDir temporary;
    QFile file(temporary.filePath(u"plain"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const LessonSource source = loadLessonSource(u"form8"_s);
    // First the chosen folder is itself a plain file, then it lies beneath one. Both must end as
    // NotWritable, so a file in the folder's place is not reported as a folder that holds files.
    for (const QString &folder :
         {temporary.filePath(u"plain"_s), temporary.filePath(u"plain/project"_s)}) {
        const SaveOutcome outcome = saveProject(projectFiles(source, source.cpp), folder, false);
        QCOMPARE(int(outcome.result), int(SaveOutcome::Result::NotWritable));
        QVERIFY2(outcome.thai.contains(u"เลือกโฟลเดอร์อื่นที่เขียนได้"_s), qPrintable(outcome.thai));
    }
}

// /dev/full takes nothing, as a full disk: written through a link to it.
void ProjectSavingTest::saysWhenTheDiskIsFull()
{
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("no /dev/full");
    QTemporaryDir folder;
    QVERIFY(QFile::link(u"/dev/full"_s, folder.filePath(u"form8.cpp"_s)));
    const LessonSource source = loadLessonSource(u"form8"_s);
    // Agreement is needed here, because the link already makes the folder one that holds files and
    // would otherwise bring that refusal before the write is tried.
    const SaveOutcome outcome = saveProject(projectFiles(source, source.cpp), folder.path(), true);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::DiskFull));
    QVERIFY2(outcome.thai.startsWith(u"ดิสก์เต็ม"_s), qPrintable(outcome.thai));
}

// The lesson's button, its folder dialog and its boxes, as the learner uses
// them: form8's Command1 given another caption and width in the panel, then
// saved into CHANGED_PROJECT, where the saved projects' test builds it.
void ProjectSavingTest::savedFromTheLessonWithItsChanges()
{
    // The build must define CHANGED_PROJECT as a string literal, since QStringLiteral works on
    // literals alone.
    const QString folder = QStringLiteral(CHANGED_PROJECT) + u"/form8"_s;
    // Files left by an earlier run would make this a folder that already holds files, so it starts
    // empty each time.
    QDir(folder).removeRecursively();
    // A new folder, as the learner makes one in the dialog.
    QVERIFY(QDir().mkpath(folder));
    const auto forms = programForms();
    openForm(u"form8"_s);
    auto *lesson = static_cast<LessonWindow *>(openLessonOf(u"form8"_s));
    QVERIFY(lesson);
    lesson->chooseControl(0);
    // The edits below are meant for Command1, so its place as the table's first row is confirmed
    // before anything is changed.
    QCOMPARE(lesson->source().reading.rows[0].control, u"Command1"_s);
    QTest::mouseClick(lesson->rowPanel()->editButton(), Qt::LeftButton);
    // Each editor is found by its accessible name, the label the learner goes by. Editors that are
    // not line edits are passed over.
    for (const auto &[field, text] :
         {std::pair{u"ข้อความ"_s, u"ตัดเกรด"_s}, std::pair{u"กว้าง (ทวิป)"_s, u"1815"_s}})
        for (QWidget *editor : lesson->rowPanel()->editor()->editors())
            if (auto *line = qobject_cast<QLineEdit *>(editor);
                line && line->accessibleName() == field) {
                retype(line, text);
            }

    // The folder is typed into the dialog; the box that says it is written
    // is closed without opening the folder.
    QString said;
    // The click on the save button returns only when the dialogs are done with, so the answers
    // have to come from a timer that keeps firing inside their event loops. Each tick looks at
    // whichever modal widget is in front.
    QTimer learner;
    learner.setInterval(20);
    connect(&learner, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && dialog->isVisible()) {
            // This is the object name Qt gives the name field in its own file dialog, so the step
            // needs that dialog and not the platform's native one.
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->setText(folder);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
            // The text is taken before the click, because the box is gone by the time it is
            // compared.
            said = box->text();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == u"ปิด"_s)
                    button->click();
        }
    });
    learner.start();
    QTest::mouseClick(lesson->saveButton(), Qt::LeftButton);
    learner.stop();

    QCOMPARE(said, u"บันทึกโปรเจกต์ลงใน %1 แล้ว"_s.arg(folder));
    QCOMPARE(entries(folder), ProjectOf8);
    const QString cpp = contents(folder + u"/form8.cpp"_s);
    QCOMPARE(cpp, lesson->editedCpp());
    const TableRow &row = lesson->source().reading.rows[0];
    const QString rowText = cpp.section(u'\n', row.lines.first - 1, row.lines.last - 1);
    QVERIFY2(rowText.contains(u"\"ตัดเกรด\""_s) && rowText.contains(u"1815"_s), qPrintable(rowText));
    QVERIFY(!rowText.contains(u"คิดเกรด"_s));
    // Nothing but the row changed.
    QCOMPARE(cpp.count(u'\n'), lesson->source().cpp.count(u'\n'));
    closeEveryWindow();
}

// With no compiler and no cmake on the path, the learner is told what to
// install; on this machine, which builds the projects, nothing.
void ProjectSavingTest::saysWhatTheMachineLacks()
{
    // An empty string means nothing is lacking, so this test needs a machine with the build tools
    // installed.
    QCOMPARE(missingBuildTools(), QString());
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    // The whole path is one empty folder, so no tool can be found on it by name.
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    const QString missing = missingBuildTools();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the process with the empty path.
    qputenv("PATH", path);
    QCOMPARE(missing, u"จะสร้างโปรแกรมจากโปรเจกต์นี้ได้ ต้องติดตั้ง cmake, g++ ก่อน ด้วยคำสั่ง "
                      "sudo apt install cmake g++"_s);
}

// The lesson window and its dialogs are widgets, so the test needs the QApplication that this
// macro creates.
QTEST_MAIN(ProjectSavingTest)
#include "tst_projectsaving.moc"
