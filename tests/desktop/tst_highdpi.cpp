// Runs under QT_SCALE_FACTOR=2, as on a high-density screen: every window is
// drawn with twice the pixels of its designed size and keeps its layout,
// and pictures are drawn at their designed size, neither halved nor cut.

#include "fixturepicture.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

const QColor Fill(0xFF, 0xD7, 0x00);
const QColor Border(0x00, 0x30, 0xC0);
const QColor PictureBorder(0xC0, 0x10, 0x20);

// clang-format off
Layout fixtureLayout(const char *background, const char *picture)
{
    return {
        {"Pictures", "รูปภาพ", System, System, 4500, 3000, {}, background},
        {
            {"Command1", Kind::CommandButton, "", 2400, 1500, 900, 750, {}, {}, {.picture = picture, .accessibleName = "แสดงรูป"}, 0},
        },
    };
}
// clang-format on

class Pictures : public Form
{
public:
    Pictures(const char *background, const char *picture) : Form(fixtureLayout(background, picture))
    {}
};

// The smallest rectangle, in the image's pixels, that holds every pixel
// close to the colour.
QRect extentOf(const QImage &image, const QColor &colour)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <
                24)
                extent |= QRect(x, y, 1, 1);
        }
    return extent;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backgroundAtDesignedSize();
    void buttonPictureAtDesignedSize();
    void everyWindowDrawnAtTwiceItsSize_data();
    void everyWindowDrawnAtTwiceItsSize();

private:
    FixturePicture m_background{QSize(40, 30), Fill, Border};
    FixturePicture m_picture{QSize(32, 24), Qt::white, PictureBorder};
};

void TestHighDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHighDpi::backgroundAtDesignedSize()
{
    FormRegistry forms;
    forms.add("Pictures", [this] { return new Pictures(m_background.path(), m_picture.path()); });
    Form *window = openForm("Pictures");
    QCOMPARE(window->size(), QSize(300, 200));
    const QImage image = window->grab().toImage();
    QCOMPARE(image.size(), QSize(600, 400));
    // Its border frames 40 by 30 designed pixels from the top-left corner.
    QCOMPARE(extentOf(image, Border), QRect(0, 0, 80, 60));
    QCOMPARE(image.pixelColor(40, 30), Fill);
}

void TestHighDpi::buttonPictureAtDesignedSize()
{
    FormRegistry forms;
    forms.add("Pictures", [this] { return new Pictures(m_background.path(), m_picture.path()); });
    Form *window = openForm("Pictures");
    auto *button = control<QToolButton>(window, "Command1");
    QCOMPARE(button->geometry(), QRect(160, 100, 60, 50));
    QCOMPARE(button->iconSize(), QSize(32, 24));
    const QImage image = button->grab().toImage();
    QCOMPARE(image.size(), QSize(120, 100));
    // 32 by 24 designed pixels, whatever the smoothing at its edges.
    const QRect extent = extentOf(image, PictureBorder);
    QVERIFY2(qAbs(extent.width() - 64) <= 2 && qAbs(extent.height() - 48) <= 2,
             qPrintable(QStringLiteral("picture drawn %1 by %2 pixels")
                            .arg(extent.width())
                            .arg(extent.height())));
}

void TestHighDpi::everyWindowDrawnAtTwiceItsSize_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : programForms()->names())
        QTest::newRow(qPrintable(form)) << form;
}

// The designed size in layout pixels stays, and every pixel of it doubles.
void TestHighDpi::everyWindowDrawnAtTwiceItsSize()
{
    QFETCH(QString, form);
    FormRegistry forms;
    addForms(forms);
    Form *window = openForm(form);
    const QPixmap grab = window->grab();
    QCOMPARE(grab.devicePixelRatio(), 2.0);
    QCOMPARE(grab.size(), window->size() * 2);
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty() || !child->isVisible())
            continue;
        QCOMPARE(child->grab().size(), child->size() * 2);
    }
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
