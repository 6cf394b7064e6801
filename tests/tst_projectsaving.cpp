// A sample's project written into a folder: the files it holds and nothing
// else, and each refusal, with what the learner is told.

#include "codeview.h"
#include "formregistry.h"
#include "lessonfixture.h"
#include "lessonsource.h"
#include "lessonwindow.h"
#include "projectsaving.h"
#include "roweditor.h"
#include "rowpanel.h"
#include "sourcepanel.h"
#include "testsupport.h"
#include "twinsource.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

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

void put(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(text), text.size());
}

// Every name under the folder with what it holds, a link as where it points:
// what a save that fails, or that writes elsewhere, must leave as it was. A
// long file is told by its size and hash.
QMap<QString, QString> tree(const QString &folder)
{
    QMap<QString, QString> held;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QString &what = held[QDir(folder).relativeFilePath(entry.filePath())];
        if (entry.isSymLink())
            what = u"-> "_s + entry.symLinkTarget();
        else if (entry.isDir())
            what = u"/"_s;
        else if (const QString text = contents(entry.filePath()); text.size() <= 40)
            what = text;
        else
            what =
                u"%1 bytes, %2"_s.arg(text.size())
                    .arg(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
    }
    return held;
}

QString textOf(const QList<ProjectFile> &files, const QString &name)
{
    for (const ProjectFile &file : files)
        if (file.name == name)
            return file.text;
    return {};
}

// A disk of the test's own, small enough to fill: a tmpfs mounted in a mount
// namespace of this process, so that the machine's mounts never hold it.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &at) : m_at(QFile::encodeName(at))
    {
        static const int unshared = ::unshare(CLONE_NEWNS) == 0 ? 0 : errno;
        if (unshared != 0) {
            m_why = u"mounting a disk to fill needs a mount namespace: %1"_s.arg(
                QString::fromLocal8Bit(strerror(unshared)));
            return;
        }
        // Where the root is shared, a mount would reach the machine's too. Where
        // it is no mount point of its own, as in a chroot, this fails; the disk
        // is unmounted when done all the same.
        static const bool privateRoot =
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        Q_UNUSED(privateRoot);
        if (::mount("tmpfs", m_at.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0)
            m_why =
                u"cannot mount a small tmpfs: %1"_s.arg(QString::fromLocal8Bit(strerror(errno)));
    }
    ~SmallDisk()
    {
        if (m_why.isEmpty())
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Why there is no disk; empty when it is mounted.
    QString why() const { return m_why; }
    qint64 free() const { return stat().f_bavail * stat().f_frsize; }
    // What a file of that many bytes takes of the disk.
    qint64 taken(qint64 bytes) const
    {
        const qint64 block = stat().f_frsize;
        return (bytes + block - 1) / block * block;
    }

private:
    struct statvfs stat() const
    {
        struct statvfs disk = {};
        ::statvfs(m_at.constData(), &disk);
        return disk;
    }

    QByteArray m_at;
    QString m_why;
};

// Sets the file's immutable and append-only flags as chattr does (none for
// 0); false where the file system or the user may not.
bool setInodeFlags(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int held = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &held) == 0;
    if (set) {
        held = (held & ~(FS_IMMUTABLE_FL | FS_APPEND_FL)) | flags;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &held) == 0;
    }
    ::close(fd);
    return set;
}

// What a message box said and the button the learner clicked in it.
struct AnsweredBox
{
    QString text;
    QString informativeText;
    QString answer; // empty when it offered none of the answers
};

// Clicks the lesson's save button and plays the learner at what it opens:
// types the folder into the folder dialog and, in each box, clicks the
// button that is one of the answers.
QList<AnsweredBox> saveFromLesson(LessonWindow *lesson, const QString &folder,
                                  const QStringList &answers)
{
    QList<AnsweredBox> boxes;
    QTimer learner;
    learner.setInterval(20);
    QObject::connect(&learner, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && dialog->isVisible()) {
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->setText(folder);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
            boxes.append({box->text(), box->informativeText(), {}});
            for (QAbstractButton *button : box->buttons())
                if (answers.contains(button->text())) {
                    boxes.last().answer = button->text();
                    button->click();
                    return;
                }
            box->reject();
        }
    });
    learner.start();
    QTest::mouseClick(lesson->saveButton(), Qt::LeftButton);
    return boxes;
}

} // namespace

class ProjectSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheSampleAndNothingElse();
    void readmeNamesTheLinesToChange();
    void holdsTheTwinAndItsPictures();
    void refusesAFolderThatHoldsFiles_data();
    void refusesAFolderThatHoldsFiles();
    void replacesOnlyItsOwnFilesWhenAgreed();
    void refusesAFolderThatCannotBeMade();
    void refusesAnEmptyFolderName();
    void replacesALinkNeverWhatItPointsTo_data();
    void replacesALinkNeverWhatItPointsTo();
    void refusesAFolderThatIsALink_data();
    void refusesAFolderThatIsALink();
    void saysWhenTheDiskIsFull_data();
    void saysWhenTheDiskIsFull();
    void leavesAllAsItWasWhenAFileCannotBeReplaced_data();
    void leavesAllAsItWasWhenAFileCannotBeReplaced();
    void savedFromTheLessonWithItsChanges();
    void savedFromTheLessonAsEdited();
    void asksNamingTheFilesItReplaces_data();
    void asksNamingTheFilesItReplaces();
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

// The twin's project, the window written in Qt alone: its two files as the
// library holds them, a main.cpp that shows its class, its pictures byte for
// byte, a CMakeLists.txt that finds Qt 6 Widgets alone, and a README in Thai
// for cmake and Qt Creator that lists what the code does beyond plain Qt.
void ProjectSavingTest::holdsTheTwinAndItsPictures()
{
    const TwinSource twin = loadTwinSource(u"form2"_s);
    QTemporaryDir temporary;
    const QString folder = temporary.filePath(u"form2"_s);
    const SaveOutcome outcome = saveProject(plainQtProjectFiles(twin), folder, false);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::Saved));
    QStringList expected = {u"CMakeLists.txt"_s, u"README.md"_s, u"main.cpp"_s,  u"pencil.png"_s,
                            u"piechart.png"_s,   twin.cppName,   twin.headerName};
    expected.sort();
    QCOMPARE(entries(folder), expected);
    QCOMPARE(contents(folder + u"/"_s + twin.cppName), twin.cpp);
    QCOMPARE(contents(folder + u"/"_s + twin.headerName), twin.header);
    for (const QString &picture : {u"pencil.png"_s, u"piechart.png"_s}) {
        QFile saved(folder + u"/"_s + picture);
        QFile asset(QStringLiteral(THAI_SAMPLES_SOURCE_DIR "/assets/") + picture);
        QVERIFY(saved.open(QIODevice::ReadOnly) && asset.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), asset.readAll());
    }
    const QString main = contents(folder + u"/main.cpp"_s);
    QVERIFY2(main.contains(u"#include \"%1\""_s.arg(twin.headerName)) &&
                 main.contains(twin.className + u" window;"_s),
             qPrintable(main));
    const QString cmake = contents(folder + u"/CMakeLists.txt"_s);
    QVERIFY2(cmake.contains(u"find_package(Qt6 REQUIRED COMPONENTS Widgets)"_s) &&
                 cmake.contains(u"qt_standard_project_setup()"_s) &&
                 cmake.contains(u"FILES pencil.png piechart.png"_s),
             qPrintable(cmake));
    QCOMPARE(cmake.count(u"find_package"_s), 1);
    QVERIFY(!cmake.contains(u"ThaiSamples"_s));
    const QString readme = contents(folder + u"/README.md"_s);
    for (const QString &said : {u"cmake -S . -B build && cmake --build build"_s, u"./build/form2"_s,
                                u"Qt Creator"_s, u"CMakeLists.txt"_s})
        QVERIFY2(readme.contains(said), qPrintable(said));
    for (const TwinDifference &difference : twin.differences)
        QVERIFY2(readme.contains(u"บรรทัด %1: "_s.arg(difference.line) + difference.text),
                 qPrintable(difference.text));
}

void ProjectSavingTest::refusesAFolderThatHoldsFiles_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QStringList>("replaced"); // what saving over it would replace
    QTest::newRow("a file of its own") << u"notes.txt"_s << QStringList();
    QTest::newRow("a hidden file") << u".git"_s << QStringList();
    QTest::newRow("a file of the project") << u"main.cpp"_s << QStringList{u"main.cpp"_s};
}

void ProjectSavingTest::refusesAFolderThatHoldsFiles()
{
    QFETCH(QString, held);
    QFETCH(QStringList, replaced);
    QTemporaryDir folder;
    QFile file(folder.filePath(held));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the learner's own");
    file.close();

    const LessonSource source = loadLessonSource(u"form8"_s);
    const SaveOutcome outcome = saveProject(projectFiles(source, source.cpp), folder.path(), false);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::FolderHoldsFiles));
    QVERIFY2(outcome.thai.contains(u"มีไฟล์อยู่แล้ว"_s), qPrintable(outcome.thai));
    QVERIFY(outcome.thai.contains(folder.path()));
    QStringList named;
    for (const SaveOutcome::Held &file : outcome.replaced)
        named << file.name;
    QCOMPARE(named, replaced);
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

// Not the current folder, where an empty name would lead.
void ProjectSavingTest::refusesAnEmptyFolderName()
{
    const LessonSource source = loadLessonSource(u"form8"_s);
    QTemporaryDir current;
    const QString was = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    const SaveOutcome outcome = saveProject(projectFiles(source, source.cpp), QString(), false);
    QDir::setCurrent(was);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::NoFolder));
    QVERIFY(!outcome.thai.isEmpty() && !outcome.english.isEmpty());
    QCOMPARE(entries(current.path()), QStringList());
}

void ProjectSavingTest::replacesALinkNeverWhatItPointsTo_data()
{
    QTest::addColumn<QString>("name");   // the project's file that is a link
    QTest::addColumn<QString>("target"); // where it points, under "outside"
    QTest::newRow("to a file outside") << u"form8.cpp"_s << u"theirs.cpp"_s;
    QTest::newRow("to a folder outside") << u"CMakeLists.txt"_s << u"theirs"_s;
    QTest::newRow("to a file yet to be made") << u"main.cpp"_s << u"missing.cpp"_s;
    QTest::newRow("to a device that takes nothing") << u"form8.h"_s << u"/dev/full"_s;
}

// The learner is asked first, told it is a link; agreed, the link itself
// becomes the project's file, and nothing outside the folder changes.
void ProjectSavingTest::replacesALinkNeverWhatItPointsTo()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    QTemporaryDir temporary;
    const QString outside = temporary.filePath(u"outside"_s);
    const QString folder = temporary.filePath(u"project"_s);
    QVERIFY(QDir().mkpath(outside + u"/theirs"_s) && QDir().mkpath(folder));
    put(outside + u"/theirs.cpp"_s, "theirs");
    put(outside + u"/theirs/keep.txt"_s, "theirs");
    target = QDir(outside).filePath(target);
    QVERIFY(QFile::link(target, QDir(folder).filePath(name)));
    const auto untouched = tree(outside);

    const LessonSource source = loadLessonSource(u"form8"_s);
    const QList<ProjectFile> files = projectFiles(source, source.cpp);
    const SaveOutcome asked = saveProject(files, folder, false);
    QCOMPARE(int(asked.result), int(SaveOutcome::Result::FolderHoldsFiles));
    QCOMPARE(asked.replaced.size(), 1);
    QCOMPARE(asked.replaced[0].name, name);
    QCOMPARE(asked.replaced[0].linkTarget, target);

    const SaveOutcome outcome = saveProject(files, folder, true);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::Saved));
    QCOMPARE(tree(outside), untouched);
    QCOMPARE(entries(folder), ProjectOf8);
    QVERIFY(!QFileInfo(QDir(folder).filePath(name)).isSymLink());
    QCOMPARE(contents(QDir(folder).filePath(name)), textOf(files, name));
}

void ProjectSavingTest::refusesAFolderThatIsALink_data()
{
    QTest::addColumn<QString>("chosen"); // the folder as it is named
    QTest::addColumn<QString>("target"); // where the link "project" points, under "outside"
    QTest::newRow("to a folder outside") << u"project"_s << u"theirs"_s;
    QTest::newRow("to a folder yet to be made") << u"project"_s << u"missing"_s;
    QTest::newRow("named with a slash at its end") << u"project/"_s << u"theirs"_s;
}

// The learner named the link, not where it points: saved there, the project
// would land outside the folder named. The box names both.
void ProjectSavingTest::refusesAFolderThatIsALink()
{
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    QTemporaryDir temporary;
    const QString outside = temporary.filePath(u"outside"_s);
    QVERIFY(QDir().mkpath(outside + u"/theirs"_s));
    put(outside + u"/theirs/keep.txt"_s, "theirs");
    target = QDir(outside).filePath(target);
    QVERIFY(QFile::link(target, temporary.filePath(u"project"_s)));
    const auto untouched = tree(temporary.path());

    const LessonSource source = loadLessonSource(u"form8"_s);
    const SaveOutcome outcome =
        saveProject(projectFiles(source, source.cpp), temporary.filePath(chosen), false);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::NotWritable));
    for (const QString &named : {temporary.filePath(u"project"_s), target})
        QVERIFY2(outcome.thai.contains(named) && outcome.english.contains(named),
                 qPrintable(outcome.thai));
    QCOMPARE(tree(temporary.path()), untouched);
}

void ProjectSavingTest::saysWhenTheDiskIsFull_data()
{
    QTest::addColumn<int>("roomFor");  // how many of the project's files fit
    QTest::addColumn<bool>("earlier"); // the folder holds an earlier save
    QTest::addColumn<bool>("plainQt"); // form2's twin's project, with its pictures
    QTest::newRow("no room for the first file") << 0 << false << false;
    QTest::newRow("room for the .cpp and the .h") << 2 << false << false;
    QTest::newRow("room for all but README.md") << 4 << false << false;
    QTest::newRow("over an earlier save") << 4 << true << false;
    QTest::newRow("plain Qt: room for one picture") << 5 << false << true;
}

// A full disk leaves the folder as it was, says so, and once there is room
// the same save goes through.
void ProjectSavingTest::saysWhenTheDiskIsFull()
{
    QFETCH(int, roomFor);
    QFETCH(bool, earlier);
    QFETCH(bool, plainQt);
    QTemporaryDir temporary;
    const SmallDisk disk(temporary.path());
    if (!disk.why().isEmpty())
        QSKIP(qPrintable(disk.why()));
    const LessonSource source = loadLessonSource(u"form8"_s);
    const QList<ProjectFile> files = plainQt ? plainQtProjectFiles(loadTwinSource(u"form2"_s))
                                             : projectFiles(source, source.cpp);
    const auto bytesOf = [](const ProjectFile &file) {
        return file.bytes.isEmpty() ? file.text.toUtf8() : file.bytes;
    };
    const QString folder = temporary.filePath(u"project"_s);
    if (earlier) {
        QVERIFY(QDir().mkpath(folder));
        for (const ProjectFile &file : files)
            put(QDir(folder).filePath(file.name), "old");
    }
    qint64 room = 0;
    for (int i = 0; i < roomFor; ++i)
        room += disk.taken(bytesOf(files[i]).size());
    const QString ballast = temporary.filePath(u"ballast"_s);
    put(ballast, QByteArray(disk.free() - room, 'x'));
    QCOMPARE(disk.free(), room);
    const auto before = tree(temporary.path());

    SaveOutcome outcome = saveProject(files, folder, earlier);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::DiskFull));
    QVERIFY2(outcome.thai.startsWith(u"ดิสก์เต็ม"_s), qPrintable(outcome.thai));
    QVERIFY2(outcome.english.startsWith(u"The disk is full"_s), qPrintable(outcome.english));
    QCOMPARE(tree(temporary.path()), before);

    QVERIFY(QFile::remove(ballast));
    outcome = saveProject(files, folder, earlier);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::Saved));
    QCOMPARE(entries(folder).size(), files.size());
    for (const ProjectFile &file : files) {
        QFile saved(QDir(folder).filePath(file.name));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytesOf(file));
    }
}

void ProjectSavingTest::leavesAllAsItWasWhenAFileCannotBeReplaced_data()
{
    QTest::addColumn<QString>("readme"); // what stands where README.md would go
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("a read-only file") << u"read-only"_s;
    QTest::newRow("an immutable file") << u"immutable"_s;
    QTest::newRow("an append-only file") << u"append-only"_s;
}

// Over an earlier save, agreed: README.md, the last file written, cannot be
// replaced; the box names it, and the files before it stay as they were.
void ProjectSavingTest::leavesAllAsItWasWhenAFileCannotBeReplaced()
{
    QFETCH(QString, readme);
    QTemporaryDir folder;
    const LessonSource source = loadLessonSource(u"form8"_s);
    const QList<ProjectFile> files = projectFiles(source, source.cpp);
    for (const ProjectFile &file : files.first(files.size() - 1))
        put(folder.filePath(file.name), "old");
    put(folder.filePath(u"notes.txt"_s), "mine");
    const QString path = folder.filePath(u"README.md"_s);
    if (readme == u"folder"_s)
        QVERIFY(QDir().mkdir(path));
    else
        put(path, "old");
    const auto unflag = qScopeGuard([&] { setInodeFlags(path, 0); });
    if (readme == u"read-only"_s) {
        // Root writes over any file whatever its permissions say.
        if (geteuid() == 0)
            QSKIP("as root a read-only file can be written over");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    }
    if ((readme == u"immutable"_s && !setInodeFlags(path, FS_IMMUTABLE_FL)) ||
        (readme == u"append-only"_s && !setInodeFlags(path, FS_APPEND_FL)))
        QSKIP("this file system or user cannot make a file immutable or append-only");
    const auto before = tree(folder.path());

    const SaveOutcome outcome = saveProject(files, folder.path(), true);
    QCOMPARE(int(outcome.result), int(SaveOutcome::Result::NotWritable));
    QVERIFY2(outcome.thai.contains(path) && outcome.english.contains(path),
             qPrintable(outcome.thai));
    QCOMPARE(tree(folder.path()), before);
}

// The lesson's button, its folder dialog and its boxes, as the learner uses
// them: form8's Command1 given another caption and width in the panel, then
// saved into CHANGED_PROJECT, where the saved projects' test builds it.
void ProjectSavingTest::savedFromTheLessonWithItsChanges()
{
    const QString folder = QStringLiteral(CHANGED_PROJECT) + u"/form8"_s;
    QDir(folder).removeRecursively();
    // A new folder, as the learner makes one in the dialog.
    QVERIFY(QDir().mkpath(folder));
    const auto forms = programForms();
    LessonFixture fixture;
    fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    lesson->chooseControl(0);
    QCOMPARE(lesson->source().reading.rows[0].control, u"Command1"_s);
    lesson->showPanel(u"row"_s);
    QTest::mouseClick(lesson->rowPanel()->editButton(), Qt::LeftButton);
    for (const auto &[field, text] :
         {std::pair{u"ข้อความ"_s, u"ตัดเกรด"_s}, std::pair{u"กว้าง (ทวิป)"_s, u"1815"_s}})
        for (QWidget *editor : lesson->rowPanel()->editor()->editors())
            if (auto *line = qobject_cast<QLineEdit *>(editor);
                line && line->accessibleName() == field) {
                retype(line, text);
            }

    // The folder is typed into the dialog; the box that says it is written
    // is closed without opening the folder.
    const QList<AnsweredBox> boxes = saveFromLesson(lesson, folder, {u"ปิด"_s});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, u"บันทึกโปรเจกต์ลงใน %1 แล้ว"_s.arg(folder));
    QCOMPARE(entries(folder), ProjectOf8);
    const QString cpp = contents(folder + u"/form8.cpp"_s);
    QCOMPARE(cpp, lesson->editedCpp());
    const TableRow &row = lesson->source().reading.rows[0];
    const QString rowText = cpp.section(u'\n', row.lines.first - 1, row.lines.last - 1);
    QVERIFY2(rowText.contains(u"\"ตัดเกรด\""_s) && rowText.contains(u"1815"_s), qPrintable(rowText));
    QVERIFY(!rowText.contains(u"คิดเกรด"_s));
    // Nothing but the row changed.
    QCOMPARE(cpp.count(u'\n'), lesson->source().cpp.count(u'\n'));
}

// The .cpp as the learner typed it, saved before the typing paused, and the
// README naming the handlers' lines in it.
void ProjectSavingTest::savedFromTheLessonAsEdited()
{
    QTemporaryDir parent;
    const QString folder = parent.path() + u"/form8"_s;
    QVERIFY(QDir().mkpath(folder));
    const auto forms = programForms();
    LessonFixture fixture;
    fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    QPlainTextEdit *view = lesson->cppView();
    QTest::mouseClick(lesson->sourcePanel()->editButton(), Qt::LeftButton);
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(view, u"// mine"_s);
    QTest::keyClick(view, Qt::Key_Return);

    const QList<AnsweredBox> boxes = saveFromLesson(lesson, folder, {u"ปิด"_s});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(contents(folder + u"/form8.cpp"_s), view->toPlainText());
    QVERIFY(view->toPlainText().startsWith(u"// mine\n"_s));
    int handler = 0;
    for (const SourcePlace &place : lesson->source().reading.places)
        if (place.kind == PlaceKind::Handler && place.function == u"on_Command1_clicked")
            handler = place.lines.first;
    QVERIFY(handler > 0);
    const QString readme = contents(folder + u"/README.md"_s);
    QVERIFY2(readme.contains(u"form8.cpp บรรทัด %1"_s.arg(handler)), qPrintable(readme));
}

void ProjectSavingTest::asksNamingTheFilesItReplaces_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("kept") << u"ยกเลิก"_s;
    QTest::newRow("replaced") << u"เขียนทับ"_s;
}

// A folder holding the learner's README.md, a note of theirs and a link
// where form8.cpp goes: the question names the two files it would replace,
// the link as a link, so the learner can keep them.
void ProjectSavingTest::asksNamingTheFilesItReplaces()
{
    QFETCH(QString, answer);
    QTemporaryDir temporary;
    const QString outside = temporary.filePath(u"outside"_s);
    const QString folder = temporary.filePath(u"project"_s);
    QVERIFY(QDir().mkpath(outside) && QDir().mkpath(folder));
    put(outside + u"/theirs.cpp"_s, "theirs");
    put(folder + u"/README.md"_s, "the learner's own");
    put(folder + u"/notes.txt"_s, "the learner's own");
    QVERIFY(QFile::link(outside + u"/theirs.cpp"_s, folder + u"/form8.cpp"_s));
    const auto before = tree(temporary.path());

    const auto forms = programForms();
    LessonFixture fixture;
    fixture.openSample(u"form8"_s);
    LessonWindow *lesson = fixture.openLesson(u"form8"_s);
    QVERIFY(lesson);
    const QList<AnsweredBox> boxes = saveFromLesson(lesson, folder, {answer, u"ปิด"_s});
    const QList<ProjectFile> files = projectFiles(lesson->source(), lesson->editedCpp());
    fixture.close();

    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes[0].answer, answer);
    const QStringList named =
        boxes[0].informativeText.split(u'\n').filter(QRegularExpression(u"^• "_s));
    QCOMPARE(named.size(), 2);
    QVERIFY2(named[0].startsWith(u"• form8.cpp "_s) &&
                 named[0].contains(outside + u"/theirs.cpp"_s),
             qPrintable(named[0]));
    QCOMPARE(named[1], u"• README.md"_s);
    if (answer == u"ยกเลิก"_s) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(tree(temporary.path()), before);
        return;
    }
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].text, u"บันทึกโปรเจกต์ลงใน %1 แล้ว"_s.arg(folder));
    QCOMPARE(contents(outside + u"/theirs.cpp"_s), u"theirs"_s);
    QVERIFY(!QFileInfo(folder + u"/form8.cpp"_s).isSymLink());
    QCOMPARE(contents(folder + u"/form8.cpp"_s), textOf(files, u"form8.cpp"_s));
    QCOMPARE(contents(folder + u"/README.md"_s), textOf(files, u"README.md"_s));
    QCOMPARE(contents(folder + u"/notes.txt"_s), u"the learner's own"_s);
}

// With no compiler and no cmake on the path, the learner is told what to
// install; on this machine, which builds the projects, nothing.
void ProjectSavingTest::saysWhatTheMachineLacks()
{
    QCOMPARE(missingBuildTools(ProjectKind::Platform), QString());
    QCOMPARE(missingBuildTools(ProjectKind::PlainQt), QString());
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    const QString missing = missingBuildTools(ProjectKind::Platform);
    qputenv("PATH", path);
    QCOMPARE(missing, u"จะสร้างโปรแกรมจากโปรเจกต์นี้ได้ ต้องติดตั้ง cmake, g++ ก่อน ด้วยคำสั่ง "
                      "sudo apt install cmake g++"_s);
}

// The lesson window and its dialogs are widgets, so the test needs the QApplication that this
// macro creates.
QTEST_MAIN(ProjectSavingTest)
#include "tst_projectsaving.moc"
