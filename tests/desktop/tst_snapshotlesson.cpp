// The snapshot tool's picture of a lesson after actions on its window: Thai
// typed into a text box reaches the window, and a click whose handler opens
// a message box finishes, the box drawn over the window.

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Long enough for a loaded machine; the tool takes a second or two.
constexpr int ToolTimeoutMs = 60000;

// What thai-snapshot --lesson wrote with those arguments (FORM CONTROL
// ACTION...), or a null picture when it failed or did not finish in time.
QImage lessonPicture(const QStringList &arguments)
{
    QTemporaryDir folder;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(SNAPSHOT),
               QStringList{QStringLiteral("--lesson"), folder.path()} + arguments);
    if (!tool.waitForFinished(ToolTimeoutMs)) {
        qWarning("thai-snapshot %s did not finish", qPrintable(arguments.join(u' ')));
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return QImage(folder.filePath(arguments.first() + QStringLiteral("-lesson.png")));
}

// The window's side of a lesson picture: the columns left of the first one
// that is all background, the gap before the lesson.
QImage windowSide(const QImage &picture)
{
    const QColor background(0x50, 0x50, 0x50);
    for (int x = 0; x < picture.width(); ++x) {
        int y = 0;
        while (y < picture.height() && picture.pixelColor(x, y) == background)
            ++y;
        if (y == picture.height())
            return picture.copy(0, 0, x, picture.height());
    }
    return picture;
}

// The pure red pixels, which a critical message box's icon is painted with
// and the calculator is not.
int redPixels(const QImage &image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red() >= 200 && pixel.green() <= 40 && pixel.blue() <= 40;
        }
    return red;
}

} // namespace

class TestSnapshotLesson : public QObject
{
    Q_OBJECT

private slots:
    void typedThaiReachesTheWindow();
    void boxOfAClickIsDrawn();
};

void TestSnapshotLesson::typedThaiReachesTheWindow()
{
    const QImage typed = lessonPicture({"form1", "Text1", "type:Text1=สมชาย"});
    const QImage untouched = lessonPicture({"form1", "Text1"});
    QVERIFY(!typed.isNull());
    QVERIFY(!untouched.isNull());
    QVERIFY(windowSide(typed) != windowSide(untouched));
}

// Dividing by an empty box: the error box, with its red icon, is drawn over
// the calculator, and closed, so that the tool ends.
void TestSnapshotLesson::boxOfAClickIsDrawn()
{
    const QImage clicked = lessonPicture({"form9", "Command4", "type:Text1=10", "click:Command4"});
    const QImage typed = lessonPicture({"form9", "Command4", "type:Text1=10"});
    QVERIFY(!clicked.isNull());
    QVERIFY(!typed.isNull());
    // The icon's disc is some hundreds of pixels at scale 1.
    QCOMPARE_GE(redPixels(windowSide(clicked)), 200);
    QCOMPARE(redPixels(windowSide(typed)), 0);
}

QTEST_GUILESS_MAIN(TestSnapshotLesson)
#include "tst_snapshotlesson.moc"
