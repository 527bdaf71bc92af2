// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and clips of the source tree, checked against the map data and the region
// tables: what the exercises rely on, sizes and formats, and that the generator makes the
// very same bytes again.

#include "Geometry.h"
#include "LabelRaster.h"
#include "MapData.h"
#include "RegionTables.h"
#include "toolkit/FloodFill.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

using namespace artwork;

namespace {

// ORVESSA_SOURCE_DIR has to be a string literal set by the build, because QStringLiteral needs its
// text at compile time. Paths start from here, so the working directory of the test does not
// matter.
const QString Source = QStringLiteral(ORVESSA_SOURCE_DIR);

QString sourcePath(const QString &relative)
{
    return Source + QLatin1Char('/') + relative;
}

// A file that cannot be opened reads as an empty array, just like an empty file, so the failure
// shows in the caller's check of signature, size or content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The conversion brings palette and true-colour files to one form, so pixel values compare
// directly with qRgb(), which has alpha 255. A picture that fails to load stays null.
QImage picture(const QString &relative)
{
    return QImage(sourcePath(relative)).convertToFormat(QImage::Format_ARGB32);
}

// The alpha is part of each QRgb, so transparent counts as a colour too: an icon with 15 opaque
// colours and one transparent entry gives 16.
QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

QString regionName(int i)
{
    return QString::fromUtf8(regions::Catalogue[i].name);
}

// Tags each row with the region's name, so a failure says which region it was. The column name
// must stay the one the test functions fetch with QFETCH.
void addRegionRows()
{
    QTest::addColumn<int>("region");
    for (int i = 0; i < regions::Count; ++i)
        QTest::newRow(regions::Catalogue[i].name) << i;
}

// The three regions narrower than a button anywhere.
bool tooNarrowForAButton(int region)
{
    // Compared by name, so the spelling must match the catalogue, straight apostrophe included; a
    // name that no longer matched would put its region under the strict rule in
    // buttonsStandInsideTheirRegions.
    const QString name = regionName(region);
    return name == QLatin1String("Liguria") || name == QLatin1String("Molise") || name == QLatin1String("Valle d'Aosta");
}

} // namespace

// The map and its raster are built once in initTestCase and only read afterwards, so the tests can
// run in any order or alone. If initTestCase fails, Qt Test runs none of the others, and m_raster
// is never used while null. Most picture checks walk the pixels and ask the raster what each one
// belongs to.
class TestAssets : public QObject
{
    Q_OBJECT

private:
    // Indexed like regions::Catalogue; initTestCase proves the two orders equal. Declared before
    // m_raster, so it is destroyed after it.
    MapData m_map;
    // Held by pointer because it can be built only after the map is loaded. Its labels below Land
    // are region indexes; Land and Sea mark the rest.
    std::unique_ptr<LabelRaster> m_raster;

private slots:
    void initTestCase()
    {
        QString error;
        // The QVERIFY and QCOMPARE macros return at the first failure, so the order counts: the
        // map must load, then its size is checked, and only then are the names indexed.
        QVERIFY2(loadMap(sourcePath(QStringLiteral("data/orvessa-map.json")), m_map, error), qPrintable(error));
        QCOMPARE(int(m_map.regions.size()), regions::Count);
        for (int i = 0; i < regions::Count; ++i)
            QCOMPARE(m_map.names[i], regionName(i));
        m_raster = std::make_unique<LabelRaster>(m_map);
    }

    // Compares in one direction, from what the generator made to the source tree; the count at the
    // end covers the other direction.
    void generatorMakesTheCommittedFilesAgain()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess generator;
        // The output goes to a temporary folder, deleted with its contents when out goes out of
        // scope, so the source tree is never the target of this run.
        generator.start(QStringLiteral(ORVESSA_ASSETGEN), {QStringLiteral("--source"), Source, QStringLiteral("--out"), out.path()});
        // Also false when the program could not be started at all; the limit is two minutes.
        QVERIFY(generator.waitForFinished(120000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());

        const QByteArray provenance = readAll(sourcePath(QStringLiteral("assets/PROVENANCE.md")));
        // The loop sees only files that were made, so one the generator stopped making would go
        // unnoticed without this list: 9 + 2 + 20 * 3 + 5 + 8 + 1 = 85 files. Adding or dropping
        // an asset means changing that sum.
        QStringList made;
        QDirIterator files(out.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The generator lays its files out as the source tree does, so one relative path finds
            // both copies.
            const QString relative = QDir(out.path()).relativeFilePath(path);
            made << relative;
            QVERIFY2(readAll(path) == readAll(sourcePath(relative)), qPrintable(relative + " differs from the committed file"));
            // Only the bare file name is looked for, without its folder.
            QVERIFY2(provenance.contains(QFileInfo(relative).fileName().toUtf8()),
                     qPrintable(relative + " is not listed in assets/PROVENANCE.md"));
        }
        // Nine built-in pictures, cursor and toolbox image, twenty region pictures with their
        // 2x and 3x companions, five clips, the desktop icon at eight sizes and as SVG.
        QCOMPARE(made.size(), 9 + 2 + regions::Count * 3 + 5 + 8 + 1);
    }

    void picturesHaveTheirFormatAndSize_data()
    {
        QTest::addColumn<QString>("path");
        // The first bytes of the file. In the PNG row the escape \x89 ends before the P, which is
        // no hexadecimal digit.
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxColours");
        QTest::newRow("outline map") << "orvessa/pictures/outline-map.gif" << QByteArray("GIF89a") << QSize(358, 423) << 4;
        QTest::newRow("silhouette") << "orvessa/pictures/silhouette.bmp" << QByteArray("BM") << QSize(358, 423) << 2;
        QTest::newRow("coloured map") << "orvessa/pictures/coloured-map.bmp" << QByteArray("BM") << QSize(358, 423) << 0;
        QTest::newRow("small map") << "orvessa/pictures/small-map.gif" << QByteArray("GIF89a") << QSize(110, 130) << 256;
        QTest::newRow("flag 32") << "orvessa/pictures/flag-32.gif" << QByteArray("GIF89a") << QSize(32, 32) << 16;
        QTest::newRow("flag 16") << "orvessa/pictures/flag-16.gif" << QByteArray("GIF89a") << QSize(16, 16) << 16;
        QTest::newRow("waving") << "orvessa/pictures/waving-32.gif" << QByteArray("GIF89a") << QSize(32, 32) << 16;
        QTest::newRow("happy face") << "orvessa/pictures/face-happy-32.gif" << QByteArray("GIF89a") << QSize(32, 32) << 16;
        QTest::newRow("sad face") << "orvessa/pictures/face-sad-32.gif" << QByteArray("GIF89a") << QSize(32, 32) << 16;
        QTest::newRow("cursor") << "GiocoPuzzle/resources/cursor.png" << QByteArray("\x89PNG") << QSize(32, 32) << 16;
        QTest::newRow("toolbox") << "GiocoPuzzle/resources/toolbox.bmp" << QByteArray("BM") << QSize(16, 15) << 16;
    }
    void picturesHaveTheirFormatAndSize()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, signature);
        QFETCH(QSize, size);
        QFETCH(int, maxColours);
        // Checked on the raw bytes, because QImage can recognise a format from the content and
        // would also load a picture saved in another format under this name.
        QVERIFY(readAll(sourcePath(path)).startsWith(signature));
        const QImage image = picture(path);
        QCOMPARE(image.size(), size);
        if (maxColours > 0)   // 0: a true-colour picture
            QVERIFY(coloursOf(image).size() <= maxColours);
    }

    // The depth is read from the file header, since picture() turns everything into 32 bits and
    // hides it.
    void bitmapsHaveTheirColourDepth_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("bitsPerPixel");
        QTest::newRow("silhouette") << "orvessa/pictures/silhouette.bmp" << 24;
        QTest::newRow("coloured map") << "orvessa/pictures/coloured-map.bmp" << 24;
        QTest::newRow("toolbox") << "GiocoPuzzle/resources/toolbox.bmp" << 4;
    }
    void bitmapsHaveTheirColourDepth()
    {
        QFETCH(QString, path);
        QFETCH(int, bitsPerPixel);
        const QByteArray bytes = readAll(sourcePath(path));
        // Guards the read below, which needs bytes 28 and 29.
        QVERIFY(bytes.size() > 30);
        // The file header of a BMP takes 14 bytes and the bit count stands 14 bytes into the next
        // header, hence offset 28, low byte first.
        QCOMPARE(int(qFromLittleEndian<quint16>(bytes.constData() + 28)), bitsPerPixel);
    }

    void iconsAreTransparentAroundTheFigure_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"flag-32.gif", "flag-16.gif", "waving-32.gif", "face-happy-32.gif", "face-sad-32.gif"})
            QTest::newRow(name) << QStringLiteral("orvessa/pictures/") + QLatin1String(name);
        QTest::newRow("cursor") << QStringLiteral("GiocoPuzzle/resources/cursor.png");
    }
    void iconsAreTransparentAroundTheFigure()
    {
        QFETCH(QString, path);
        const QImage image = picture(path);
        // The bottom right corner stands for the surroundings: it must be fully transparent.
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        // Counts different opaque colours, not pixels, so a figure in a single colour fails
        // however large it is.
        int opaque = 0;
        for (const QRgb colour : coloursOf(image))
            opaque += qAlpha(colour) == 255 ? 1 : 0;
        QVERIFY(opaque >= 3);   // a drawing, not a blot
    }

    // Pins the tip to pixel (3, 1) by asking for an opaque pixel there and transparent ones around
    // it. If the drawing moves, the hot spot has to move with it.
    void cursorPointsWithItsTipAtTheHotSpot()
    {
        const QImage cursor = picture(QStringLiteral("GiocoPuzzle/resources/cursor.png"));
        QVERIFY(qAlpha(cursor.pixel(3, 1)) == 255);                    // the tip
        QCOMPARE(qAlpha(cursor.pixel(2, 0)), 0);                        // nothing above or left of it
        QCOMPARE(qAlpha(cursor.pixel(4, 0)), 0);
        QCOMPARE(qAlpha(cursor.pixel(2, 1)), 0);
        QCOMPARE(cursor.pixel(5, 10), qRgb(255, 255, 255));            // white body
        QVERIFY(coloursOf(cursor).contains(qRgb(0, 0, 0)));            // its shadow
        QVERIFY(coloursOf(cursor).contains(qRgb(128, 128, 128)));      // its rim
    }

    void outlineMapShowsTheMapInItsFourColours()
    {
        const QImage map = picture(QStringLiteral("orvessa/pictures/outline-map.gif"));
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        const QRgb sea = qRgb(132, 255, 255), land = qRgb(192, 192, 192);
        // Equal sets mean that each of the four colours occurs and no fifth does, not even a
        // blended shade along a line.
        QCOMPARE(coloursOf(map), (QSet<QRgb>{white, black, sea, land}));
        for (int y = 0; y < map.height(); ++y) {
            for (int x = 0; x < map.width(); ++x) {
                const int label = m_raster->label(x, y);
                // What a pixel may show besides black follows from its label: sea, neighbouring
                // land, or white for a region still to be painted.
                const QRgb own = label == Sea ? sea : label == Land ? land : white;
                const QRgb pixel = map.pixel(x, y);
                QVERIFY2(pixel == own || pixel == black, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
                // Without a black rim here a flood fill would run out over the picture's edge on a
                // larger surface, as fillPointPaintsItsWholeRegionAndNothingElse tries.
                if (label < Land && (x == 0 || y == 0 || x == map.width() - 1 || y == map.height() - 1))
                    QCOMPARE(pixel, black);   // regions are closed at the picture's edge too
            }
        }
    }

    void silhouetteShowsTheCountryInBlack()
    {
        const QImage silhouette = picture(QStringLiteral("orvessa/pictures/silhouette.bmp"));
        // Not pure white: the green part is 248.
        const QRgb background = qRgb(255, 248, 255);
        QCOMPARE(coloursOf(silhouette), (QSet<QRgb>{qRgb(0, 0, 0), background}));
        // Counts the black pixels outside the regions. The bounds of 500 and 5000 compare with 358
        // * 423 = 151434 pixels in all, so lines pass and large filled areas do not.
        int coast = 0;
        for (int y = 0; y < silhouette.height(); ++y) {
            for (int x = 0; x < silhouette.width(); ++x) {
                if (m_raster->isRegion(x, y))
                    QCOMPARE(silhouette.pixel(x, y), qRgb(0, 0, 0));
                else if (silhouette.pixel(x, y) != background)
                    ++coast;
            }
        }
        QVERIFY(coast > 500);   // the neighbouring coasts are drawn, as lines
        QVERIFY(coast < 5000);
    }

    void colouredMapGivesNeighboursDifferentColours()
    {
        const QImage map = picture(QStringLiteral("orvessa/pictures/coloured-map.bmp"));
        QList<QRgb> flat;   // the colour of each region at its fill point
        for (int i = 0; i < regions::Count; ++i)
            flat << map.pixel(regions::Catalogue[i].fillX, regions::Catalogue[i].fillY);
        // Starting b at a + 1 takes each pair once, 190 pairs for 20 regions; only pairs that
        // touch must differ, so distant regions may share a colour.
        for (int a = 0; a < regions::Count; ++a)
            for (int b = a + 1; b < regions::Count; ++b)
                if (m_raster->touches(a, b))
                    QVERIFY2(flat[a] != flat[b], qPrintable(regionName(a) + " and " + regionName(b) + " look alike"));

        // One sample each for sea and land; the label checks below prove that the two points
        // really lie there, in case the map data changes.
        const QRgb sea = map.pixel(150, 300);
        const QRgb land = map.pixel(10, 10);
        QCOMPARE(m_raster->label(150, 300), int(Sea));
        QCOMPARE(m_raster->label(10, 10), int(Land));
        // Tests the hue by margins instead of exact values, so the shades can be adjusted a little
        // without touching the test.
        QVERIFY(qBlue(sea) > qRed(sea) + 100 && qBlue(sea) > qGreen(sea));                    // blue
        QVERIFY(qRed(land) < 64 && qGreen(land) < 160 && qAbs(qGreen(land) - qBlue(land)) < 20); // dark teal
    }

    void smallMapIsTheColouredMapReduced()
    {
        // Reduced here in the same way the small map should look; the two can't be equal, as the
        // GIF has at most 256 colours.
        const QImage large = picture(QStringLiteral("orvessa/pictures/coloured-map.bmp"))
                                 .scaled(110, 130, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage small = picture(QStringLiteral("orvessa/pictures/small-map.gif"));
        int far = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                const QRgb a = large.pixel(x, y), b = small.pixel(x, y);
                // The sum of the three channel differences, at most 765, is compared with 120, and
                // only then is 1 or 0 added. Differences of 40, 40 and 40 still pass; 41, 40 and
                // 40 count as far.
                far += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 120 ? 1 : 0;
            }
        }
        // One pixel in twenty may be far off: 110 * 130 / 20 = 715, so 714 pass and 715 fail.
        QVERIFY2(far < small.width() * small.height() / 20, qPrintable(QString::number(far)));
    }

    void fillPointPaintsItsWholeRegionAndNothingElse_data() { addRegionRows(); }
    void fillPointPaintsItsWholeRegionAndNothingElse()
    {
        QFETCH(int, region);
        const QImage map = picture(QStringLiteral("orvessa/pictures/outline-map.gif"));
        // A larger surface without any lines around the map: the outlines alone must hold.
        QImage surface(map.width() + 10, map.height() + 10, QImage::Format_RGB32);
        surface.fill(Qt::white);
        // The unnamed painter is destroyed at the end of this statement, so it has let go of the
        // surface before the fill works on it.
        QPainter(&surface).drawImage(0, 0, map);
        const QPoint start(regions::Catalogue[region].fillX, regions::Catalogue[region].fillY);
        QCOMPARE(m_raster->label(start.x(), start.y()), region);
        // The fill must start on white; on an outline it would not reach the region's inside.
        QCOMPARE(map.pixel(start), qRgb(255, 255, 255));

        // A colour the outline map does not contain, so each pixel of this colour was put there by
        // the fill.
        const QColor paint(250, 10, 200);
        const int painted = toolkit::floodFill(surface, start, paint);
        // A region may consist of several polygons, such as islands; the fill can reach only the
        // one that holds its start.
        const int part = m_raster->polygon(start.x(), start.y());
        int whiteOfPart = 0;
        int whiteOfRegion = 0;
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                // Asked before each label() call, because the surface is 10 pixels wider and
                // higher than the map.
                const bool onMap = m_raster->contains(x, y);
                if (surface.pixel(x, y) == paint.rgb())
                    QVERIFY2(onMap && m_raster->label(x, y) == region, qPrintable(QStringLiteral("strayed to %1, %2").arg(x).arg(y)));
                // Reads the untouched map, not the surface, where the fill has already replaced
                // the white.
                if (onMap && m_raster->label(x, y) == region && map.pixel(x, y) == qRgb(255, 255, 255)) {
                    ++whiteOfRegion;
                    whiteOfPart += m_raster->polygon(x, y) == part ? 1 : 0;
                }
            }
        }
        QCOMPARE(painted, whiteOfPart);                 // the whole mainland (or main island)
        // In whole numbers: of 1000 white pixels at least 990 must be painted. The next check
        // counts the outline pixels as well, hence its lower share of 80 percent.
        QVERIFY(painted >= whiteOfRegion * 99 / 100);   // only small islands stay white
        QVERIFY(painted > m_raster->pixelCount(region) * 80 / 100);   // the outlines are thin
    }

    // Two rows for each region, one for its button as a region and one for its capital's, so 40
    // rows in all.
    void buttonsStandInsideTheirRegions_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        for (int i = 0; i < regions::Count; ++i) {
            QTest::addRow("%s region", regions::Catalogue[i].name) << i << int(regions::RegionButtons[i].left)
                                                                   << int(regions::RegionButtons[i].top);
            QTest::addRow("%s capital", regions::Catalogue[i].name) << i << int(regions::CapitalButtons[i].left)
                                                                    << int(regions::CapitalButtons[i].top);
        }
    }
    void buttonsStandInsideTheirRegions()
    {
        QFETCH(int, region);
        QFETCH(int, left);
        QFETCH(int, top);
        // 15 twips make one pixel at 96 dpi. The division is done in floating point, so a button
        // that starts between two pixels is not rounded.
        const double side = regions::ButtonSizeTwips / 15.0;
        const QRectF button(left / 15.0, top / 15.0, side, side);
        // The part of the button's area that the region's polygons leave uncovered, in square
        // pixels.
        const double outside = side * side - coveredArea(m_map.regions[region], button);
        QVERIFY(containsPoint(m_map.regions[region], button.center()));
        // The narrow regions may leave up to a quarter of the button outside, though its centre
        // must still be inside. For the others 1e-6 only absorbs rounding in the area sums.
        if (tooNarrowForAButton(region))
            QVERIFY2(outside < side * side / 4, qPrintable(QString::number(outside)));
        else
            QVERIFY2(outside < 1e-6, qPrintable(QString::number(outside)));
    }

    void regionPictureCoversItsRegionOnTheSilhouette_data() { addRegionRows(); }
    void regionPictureCoversItsRegionOnTheSilhouette()
    {
        QFETCH(int, region);
        const QString path = QStringLiteral("assets/") + regionName(region) + QStringLiteral(".gif");
        QVERIFY(readAll(sourcePath(path)).startsWith("GIF89a"));
        const QImage piece = picture(path);
        QVERIFY(!piece.isNull());
        const QImage silhouette = picture(QStringLiteral("orvessa/pictures/silhouette.bmp"));
        const regions::TwipsRect &zone = regions::DropZones[region];
        // The picture's top left corner on the map, in whole pixels; a zone at 150 twips starts at
        // pixel 10.
        const QPoint corner(zone.left / 15, zone.top / 15);

        // First direction: each pixel of the region is black on the silhouette and hidden by an
        // opaque pixel of the piece, so no black is left once the piece is in place.
        for (int y = 0; y < silhouette.height(); ++y) {
            for (int x = 0; x < silhouette.width(); ++x) {
                if (m_raster->label(x, y) != region)
                    continue;
                QCOMPARE(silhouette.pixel(x, y), qRgb(0, 0, 0));
                const QPoint at = QPoint(x, y) - corner;
                // The rect is tested first, because pixel() is not valid outside the picture.
                QVERIFY2(piece.rect().contains(at) && qAlpha(piece.pixel(at)) == 255,
                         qPrintable(QStringLiteral("%1, %2 stays black").arg(x).arg(y)));
            }
        }
        // Second direction: outside the region the piece must be transparent, or it would cover
        // its neighbours. With the loop above, the opaque shape is exactly the region.
        for (int y = 0; y < piece.height(); ++y) {
            for (int x = 0; x < piece.width(); ++x) {
                const QPoint at = QPoint(x, y) + corner;
                if (!m_raster->contains(at.x(), at.y()) || m_raster->label(at.x(), at.y()) != region)
                    QCOMPARE(qAlpha(piece.pixel(x, y)), 0);   // transparent off the region
            }
        }
    }

    void clipsArePlainShortWaves_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void clipsArePlainShortWaves()
    {
        QFETCH(QString, name);
        const QByteArray wav = readAll(sourcePath(QStringLiteral("assets/suoni/") + name));
        QVERIFY(wav.size() > 44);
        // Reads by byte offset into the file; qFromLittleEndian accepts unaligned addresses and
        // works on any host byte order.
        auto u16 = [&wav](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        auto u32 = [&wav](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // The RIFF length leaves out its own 8 bytes of tag and size.
        QCOMPARE(u32(4), quint32(wav.size() - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);
        QCOMPARE(u16(20), quint16(1));       // PCM
        QCOMPARE(u16(22), quint16(1));       // mono
        QCOMPARE(u32(24), 22050u);
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const int samples = int(u32(40)) / 2;
        // With 2 bytes a sample the data must fill the file to its end, so no further chunk may
        // follow: 11025 samples, half a second, make 44 + 22050 = 22094 bytes.
        QCOMPARE(44 + 2 * samples, int(wav.size()));
        QVERIFY(samples < 22050);            // under a second
        // 22050 / 5 = 4410 samples, a fifth of a second at least.
        QVERIFY(samples > 22050 / 5);

        // Reinterprets the 16 bits as signed, since samples swing around zero.
        auto sample = [&](int i) { return qint16(u16(44 + 2 * i)); };
        int peak = 0;
        // Widened to int before qAbs, as the absolute value of -32768 does not fit in 16 bits.
        for (int i = 0; i < samples; ++i)
            peak = qMax(peak, qAbs(int(sample(i))));
        QVERIFY(peak > 8000);                // clearly heard
        QVERIFY(peak < 32000);               // never clipped
        QVERIFY(qAbs(int(sample(0))) < 100);  // faded in and out: no click
        QVERIFY(qAbs(int(sample(samples - 1))) < 100);
    }

    void clipsForARightAnswerAreFourDifferentTunes()
    {
        QSet<QByteArray> tunes;
        for (int n = 1; n <= 4; ++n)
            tunes.insert(readAll(sourcePath(QStringLiteral("assets/suoni/si%1.wav").arg(n))));
        // The clip for a wrong answer joins the four, so the set reaches 5 only if it differs from
        // each of them too.
        tunes.insert(readAll(sourcePath(QStringLiteral("assets/suoni/no.wav"))));
        QCOMPARE(tunes.size(), 5);
    }

    void builtInPicturesAreInTheResources()
    {
        // Works on the text of the resource list: each name must stand directly between its tags,
        // so an attribute on the file tag would make the check fail.
        const QByteArray qrc = readAll(sourcePath(QStringLiteral("orvessa/pictures/pictures.qrc")));
        QVERIFY(qrc.contains("prefix=\"/pictures\""));
        for (const char *name : {"outline-map.gif", "silhouette.bmp", "coloured-map.bmp", "small-map.gif", "flag-32.gif",
                                 "flag-16.gif", "waving-32.gif", "face-happy-32.gif", "face-sad-32.gif"})
            QVERIFY2(qrc.contains(QByteArray("<file>") + name + "</file>"), name);
    }
};

// Creates the application object too, which Qt's image plugins, the GIF reader among them, are
// looked up through.
QTEST_MAIN(TestAssets)
#include "test_assets.moc"
