#include <QtTest>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/pictures.h"

using namespace talven;

namespace {

// The three colours of the relation pictures, recognised loosely so that
// shading and anti-aliased edges still count.
bool isGreen(QRgb c) { return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 30; }
// Cannot overlap with tan: red above 150 and green below 80 lie at least 72 apart, while tan needs
// a gap under 70.
bool isRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80; }
// Red, green and blue must fall in that order with limited gaps. For example (200, 160, 100)
// passes with gaps of 100 and 40, while a strong red such as (220, 60, 40) fails because red
// exceeds green by 160.
bool isTan(QRgb c)
{
    return qRed(c) > 120 && qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) && qRed(c) - qBlue(c) > 60
           && qRed(c) - qGreen(c) < 70;
}
// The limit on red keeps white out. A greenish cyan such as (0, 200, 160) also passes the green
// test, so one pixel can be counted under both colours.
bool isCyan(QRgb c) { return qRed(c) < 100 && qGreen(c) > 120 && qBlue(c) > 150; }

struct Colours {
    int green = 0, red = 0, tan = 0, cyan = 0;
};

// Both row bounds are inclusive, and a negative last row means the bottom of the image. A caller
// giving explicit rows must keep them inside the image, since they are not clamped.
Colours countColours(const QImage &image, int firstRow = 0, int lastRow = -1)
{
    // Straight alpha keeps the true colour of partly covered pixels. A red of 220 at alpha 128
    // still reads 220 here, but premultiplied it would be about 110 and miss the threshold of 150.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (lastRow < 0)
        lastRow = argb.height() - 1;
    Colours counts;
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // Pixels less than half covered are background or faint edges and count for no colour.
            if (qAlpha(c) < 128)
                continue;
            counts.green += isGreen(c);
            counts.red += isRed(c);
            counts.tan += isTan(c);
            counts.cyan += isCyan(c);
        }
    return counts;
}

// One entry point for every kind of picture, so tables can mix them.
QPixmap picture(const QString &kind, int index, QSize size, qreal dpr)
{
    if (kind == QLatin1String("relation"))
        return relationPicture(index, size, dpr);
    if (kind == QLatin1String("logo"))
        return logoFrame(index, size, dpr);
    // Any other kind ends up here, and the index is ignored because there is a single notebook
    // picture.
    return notebookPicture(size, dpr);
}

// The largest difference of any channel of any pixel, colours weighted by
// their coverage (premultiplied); 256 for images of different sizes.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage first = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // Four bytes per pixel, counted from the width so that only pixel data is compared.
    const qsizetype rowBytes = qsizetype(first.width()) * 4;
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        const uchar *p = first.constScanLine(y);
        const uchar *q = second.constScanLine(y);
        for (qsizetype i = 0; i < rowBytes; ++i)
            largest = std::max(largest, std::abs(int(p[i]) - int(q[i])));
    }
    return largest;
}

// The relations whose picture must contain red: 3 to 8, and 16 up to the last one, 30. The colour
// test relies on this both ways, so a new relation with motion must be added here.
bool isMotion(int relation) { return (relation >= 3 && relation <= 8) || relation >= 16; }

}  // namespace

// Qt Test runs the private slots in the order declared and pairs each with the _data slot of the
// same name, so the two must be renamed together.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void matchesArt_data();
    void matchesArt();
    void unknownPicture_data();
    void unknownPicture();
    void relationColours_data();
    void relationColours();
    void inFrontOfAndBehind_data();
    void inFrontOfAndBehind();
    void logoFramesDiffer();
    void lettering_data();
    void lettering();
    void notebookHasRuledLines();
    void outOfRangeGivesNull_data();
    void outOfRangeGivesNull();
    void devicePixelRatio_data();
    void devicePixelRatio();
    void highDensityIsRenderedNotScaled();
    void windowIconSizes();
};

// Each picture against its art: the vector file in the source tree drawn
// directly at the same size and scale. Replayed, the same shapes may be
// anti-aliased a level or so apart on an edge; anything missing or misplaced
// (a gradient, a transform, a stroke) differs by far more.
void TestPictures::matchesArt_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QSizeF>("viewBox");
    const QString dir = QStringLiteral(TALVEN_ART_DIR "/");
    const QSizeF relationBox(73, 50);
    const QSizeF square(32, 32);
    // Relations count from 0 to 30 and their file names are padded to two digits, so 7 reads
    // relation07.svg. Logo frames count from 1.
    for (int r = 0; r < 31; ++r)
        QTest::addRow("relation %d", r)
            << relationPictureResource(r)
            << dir + QStringLiteral("relation%1.svg").arg(r, 2, 10, QLatin1Char('0'))
            << relationBox;
    for (int f = 1; f <= 3; ++f)
        QTest::addRow("logo frame %d", f)
            << logoFrameResource(f) << dir + QStringLiteral("logo%1.svg").arg(f) << square;
    QTest::newRow("green logo") << windowIconResource() << dir + "logo-green.svg" << square;
    QTest::newRow("notebook") << notebookResource() << dir + "notebook.svg" << square;
}

void TestPictures::matchesArt()
{
    QFETCH(QString, resource);
    QFETCH(QString, art);
    QFETCH(QSizeF, viewBox);
    QSvgRenderer renderer(art);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), viewBox));
    // The recorded picture must report the same size as the view box of its art, otherwise the two
    // would be scaled differently below.
    QCOMPARE(pictureSize(resource), viewBox);
    // The art's own size, twice it, and a size of another shape and scale.
    const std::pair<QSizeF, qreal> sizes[] = {
        {viewBox, 1.0}, {viewBox * 2, 1.0}, {QSizeF(41, 29), 1.5}, {QSizeF(250, 90), 1.0}};
    for (const auto &[size, dpr] : sizes) {
        // Rounded to whole pixels: 41 by 29 at 1.5 is 61.5 by 43.5, which becomes 62 by 44. Both
        // drawings fill this same rectangle, so they must also stretch alike when its shape
        // differs from the view box.
        const QSize deviceSize = (size * dpr).toSize();
        QImage expected(deviceSize, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        }
        QImage shown(deviceSize, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        {
            QPainter painter(&shown);
            painter.setRenderHint(QPainter::Antialiasing);
            QVERIFY(paintPicture(&painter, resource, QRectF(QPointF(0, 0), QSizeF(deviceSize))));
        }
        QVERIFY2(largestDifference(shown, expected) <= 3,
                 qPrintable(QStringLiteral("%1 by %2 at scale %3: differs by %4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(dpr)
                                .arg(largestDifference(shown, expected))));
    }
}

// Anything that is not a recorded picture draws nothing and has no size.
void TestPictures::unknownPicture_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("empty") << QString();
    // One past the last relation, 30.
    QTest::newRow("missing") << QStringLiteral(":/pictures/relation31.qpic");
    // A real file, but SVG art instead of a recorded picture.
    QTest::newRow("not a picture") << QStringLiteral(TALVEN_ART_DIR "/relation00.svg");
}

void TestPictures::unknownPicture()
{
    QFETCH(QString, resource);
    QCOMPARE(pictureSize(resource), QSizeF());
    QImage blank(16, 16, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QImage image = blank.copy();
    QPainter painter(&image);
    QVERIFY(!paintPicture(&painter, resource, QRectF(0, 0, 16, 16)));
    // The painter shares its scope with the image, so it is ended explicitly before the pixels are
    // compared.
    painter.end();
    QCOMPARE(image, blank);
}

void TestPictures::relationColours_data()
{
    QTest::addColumn<int>("relation");
    for (int r = 0; r < 31; ++r)
        QTest::addRow("relation %d%s", r, isMotion(r) ? ", with motion" : "") << r;
}

void TestPictures::relationColours()
{
    QFETCH(int, relation);
    const QImage image = relationPicture(relation, QSize(146, 100)).toImage();
    QCOMPARE(image.size(), QSize(146, 100));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));  // drawn on white
    const Colours counts = countColours(image);
    QVERIFY2(counts.green > 100, "the thing located is a green ball");
    QVERIFY2(counts.tan > 100, "the landmark is tan");
    // Checked in both directions: a single red pixel fails a relation without motion, and a
    // missing one fails a relation with it.
    QCOMPARE(counts.red > 0, isMotion(relation));
}

void TestPictures::inFrontOfAndBehind_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("ballInFront");
    QTest::newRow("in front of") << 10 << true;
    QTest::newRow("behind") << 15 << false;
    QTest::newRow("to in front of") << 17 << true;
    QTest::newRow("to behind") << 23 << false;
    QTest::newRow("from in front of") << 25 << true;
    QTest::newRow("from behind") << 30 << false;
}

// Ball and bar share the centre of these pictures: whichever is drawn last,
// nearer to the viewer, shows there.
void TestPictures::inFrontOfAndBehind()
{
    QFETCH(int, relation);
    QFETCH(bool, ballInFront);
    const QImage image = relationPicture(relation, QSize(146, 100)).toImage();
    // The pictures are drawn at twice their 73 by 50 box, so this is the point (36.5, 26) of the
    // art. The points tested below lie ten pixels, or five units, above and below it.
    const QRgb centre = image.pixel(73, 52);
    QCOMPARE(isGreen(centre), ballInFront);
    // No colour passes both tests, as green needs green above red and tan the reverse. Together
    // the two checks say which shape is on top and rule out a third colour.
    QCOMPARE(isTan(centre), !ballInFront);
    // Behind the bar the ball still shows above and below it.
    QVERIFY(isGreen(image.pixel(73, 42)));
    QVERIFY(isGreen(image.pixel(73, 62)));
}

void TestPictures::logoFramesDiffer()
{
    QImage frames[3];
    for (int f = 0; f < 3; ++f) {
        frames[f] = logoFrame(f + 1, QSize(64, 64)).toImage();
        // With equal sizes established, the inequalities below can only come from the drawing
        // itself.
        QCOMPARE(frames[f].size(), QSize(64, 64));
    }
    QVERIFY(frames[0] != frames[1]);
    QVERIFY(frames[1] != frames[2]);
    // Needed as well, because two neighbouring differences would still allow the first and last
    // frames to be equal.
    QVERIFY(frames[0] != frames[2]);
}

void TestPictures::lettering_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("green");
    for (int f = 1; f <= 3; ++f)
        QTest::addRow("logo frame %d", f) << logoFrame(f, QSize(64, 64)).toImage() << false;
    QTest::newRow("window icon") << windowIcon().pixmap(QSize(64, 64)).toImage() << true;
}

// The word mark fills the top and bottom quarter; the mosaic lies between.
void TestPictures::lettering()
{
    QFETCH(QImage, image);
    QFETCH(bool, green);
    QCOMPARE(image.size(), QSize(64, 64));
    // Of 64 rows, a quarter is 16: rows 0 to 15 and 48 to 63.
    for (const auto &[first, last] : {std::pair{0, 15}, std::pair{48, 63}}) {
        const Colours letters = countColours(image, first, last);
        // The sum accepts either colour; the next two checks then demand that the letters use the
        // expected one and contain no pixel of the other.
        QVERIFY(letters.red + letters.green > 100);
        QCOMPARE(letters.green > 0, green);
        QCOMPARE(letters.red > 0, !green);
    }
    // The middle 16 rows, leaving eight rows of margin on each side so that the lettering cannot
    // supply the colours.
    const Colours mosaic = countColours(image, 24, 39);
    QVERIFY(mosaic.red > 0 && mosaic.green > 0 && mosaic.cyan > 0);
}

void TestPictures::notebookHasRuledLines()
{
    const Colours counts = countColours(notebookPicture(QSize(64, 64)).toImage());
    QVERIFY(counts.cyan > 50);
}

// Each row has exactly one bad argument, so a null result can be put down to that argument. The
// indexes sit just outside the valid ranges, 0 to 30 for relations and 1 to 3 for logo frames.
void TestPictures::outOfRangeGivesNull_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("relation -1") << "relation" << -1 << QSize(73, 50) << 1.0;
    QTest::newRow("relation 31") << "relation" << 31 << QSize(73, 50) << 1.0;
    QTest::newRow("logo frame 0") << "logo" << 0 << QSize(32, 32) << 1.0;
    QTest::newRow("logo frame 4") << "logo" << 4 << QSize(32, 32) << 1.0;
    QTest::newRow("empty size") << "relation" << 0 << QSize(0, 50) << 1.0;
    // A default QSize is -1 by -1, unlike the row above, where only the width is zero.
    QTest::newRow("invalid size") << "notebook" << 0 << QSize() << 1.0;
    QTest::newRow("zero scale") << "logo" << 1 << QSize(32, 32) << 0.0;
    QTest::newRow("negative scale") << "notebook" << 0 << QSize(32, 32) << -2.0;
}

void TestPictures::outOfRangeGivesNull()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QVERIFY(picture(kind, index, size, dpr).isNull());
}

void TestPictures::devicePixelRatio_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("deviceSize");
    QTest::newRow("relation at 1") << "relation" << 0 << QSize(73, 50) << 1.0 << QSize(73, 50);
    QTest::newRow("relation at 2") << "relation" << 30 << QSize(73, 50) << 2.0 << QSize(146, 100);
    // Fractional device sizes round to the nearest pixel, halves upward: 74 by 51 at 1.5 is 111 by
    // 76.5, giving 111 by 77.
    QTest::newRow("relation at 1.5") << "relation" << 12 << QSize(74, 51) << 1.5 << QSize(111, 77);
    QTest::newRow("logo at 2") << "logo" << 2 << QSize(73, 57) << 2.0 << QSize(146, 114);
    QTest::newRow("notebook at 2") << "notebook" << 0 << QSize(24, 24) << 2.0 << QSize(48, 48);
}

void TestPictures::devicePixelRatio()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(QSize, deviceSize);
    const QPixmap pixmap = picture(kind, index, size, dpr);
    // The size of a pixmap is in device pixels, not in the logical units that were asked for.
    QCOMPARE(pixmap.size(), deviceSize);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    // Asking again gives the same picture, also when it comes from the cache.
    QCOMPARE(picture(kind, index, size, dpr).toImage(), pixmap.toImage());
}

// At scale 2 the picture is drawn with twice the detail, exactly as if it
// had been asked for at twice the size, not blown up from the small one.
void TestPictures::highDensityIsRenderedNotScaled()
{
    QImage dense = relationPicture(21, QSize(73, 50), 2.0).toImage();
    // QCOMPARE on images also compares their pixel ratios, so the ratio is levelled to leave only
    // the pixels to differ.
    dense.setDevicePixelRatio(1.0);
    const QImage large = relationPicture(21, QSize(146, 100), 1.0).toImage();
    QCOMPARE(dense, large);
    // Scaled to the same 146 by 100, so a mismatch in size cannot be what makes the next check
    // pass.
    const QImage blownUp = relationPicture(21, QSize(73, 50), 1.0).toImage().scaled(146, 100);
    QVERIFY(dense != blownUp);
}

void TestPictures::windowIconSizes()
{
    const QIcon icon = windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(countColours(icon.pixmap(QSize(16, 16)).toImage()).green > 0);
    // A large size is drawn at that size, not scaled up from a small one.
    const QPixmap large = icon.pixmap(QSize(256, 256));
    QCOMPARE(large.size(), QSize(256, 256));
    QImage direct(256, 256, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::transparent);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(TALVEN_ART_DIR "/logo-green.svg")).render(&painter);
    }
    QCOMPARE(large.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), direct);
    // The window system asks for every size at the screen's scale; at an
    // extreme one the icon stays within what a window icon can hold.
    const QPixmap extreme = icon.pixmap(QSize(48, 48), 100.0);
    QVERIFY(!extreme.isNull());
    QVERIFY2(extreme.width() <= 512 && extreme.height() <= 512,
             qPrintable(QStringLiteral("%1x%2").arg(extreme.width()).arg(extreme.height())));
}

// Creates the application object that pixmaps need, then runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
