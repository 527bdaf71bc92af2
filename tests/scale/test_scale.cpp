// SPDX-License-Identifier: GPL-3.0-or-later
// Sharp at every density, and a window whose designed layout scales as one picture: the
// map drawn from its data keeps one-device-pixel outlines, every fill paints exactly its
// region on the device pixels, the buttons stay on their regions, the region pictures'
// companions tile the silhouette, and the layout keeps its proportions at any size. The
// drawings kept for the next window are exactly those drawn afresh.

#include "../rebuild/GifFiles.h"
#include "RegionTables.h"
#include "forms/RegionPicture.h"
#include "pictures/Pictures.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

#include <Icons.h>
#include <LabelRaster.h>
#include <MapData.h>
#include <MapPictures.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testing::regionGif;
using testing::writeFile;

namespace {

constexpr QSize MapSize(358, 423);

// A map window as the exercises build it: the outline map drawn at any density, the three
// line controls, no menu bar (so the window's area is the layout's), resized to `scale`
// times its designed size.
const QColor MapBackground(0, 128, 0);

// The three line controls of a map window, in twips.
constexpr int MapLines[3][4] = {{0, 6360, 5400, 6360}, {5400, 0, 5400, 6360}, {5160, 2280, 5400, 2280}};

struct MapWindow
{
    explicit MapWindow(double scale, toolkit::DrawingSurface::PictureAt picture = &pictures::outlineMap)
        : window(QStringLiteral("MapWindow"))
        , surface(new toolkit::DrawingSurface)
    {
        window.setClientWidget(surface);
        window.setClientSizeTwips(9510, 7785);
        window.setBackgroundColour(MapBackground);
        surface->setBackgroundPicture(picture(1.0), picture);
        for (const auto &line : MapLines)
            surface->addLine(line[0], line[1], line[2], line[3]);
        window.show();
        // Larger than the test screen: sized after it was shown, as a child's full screen.
        window.resize(toolkit::scaledRect(QRect(QPoint(0, 0), window.designedClientSize()), scale).size());
    }
    toolkit::Window window;
    toolkit::DrawingSurface *surface;
};

// A map window's map area drawn straight from the map data (or the built-in file at the
// designed density), with nothing kept from an earlier drawing.
QImage drawnAfresh(bool silhouette, double ratio)
{
    QImage picture;
    if (pictures::isDesigned(ratio)) {
        picture = QImage(silhouette ? QStringLiteral(":/pictures/silhouette.bmp")
                                    : QStringLiteral(":/pictures/outline-map.gif"));
    } else {
        artwork::MapData map;
        QString error;
        if (!artwork::loadMap(QStringLiteral(":/map/orvessa-map.json"), map, error))
            return {};
        const artwork::LabelRaster raster(map, ratio);
        picture = silhouette ? artwork::silhouette(raster) : artwork::outlineMap(raster);
    }
    QList<QLine> lines;
    for (const auto &line : MapLines)
        lines.append(QLine(toolkit::twipsPoint(line[0], line[1]), toolkit::twipsPoint(line[2], line[3])));
    const QSize area(361, 425); // the picture and the lines beside and under it
    QImage image(pictures::isDesigned(ratio) ? area : (QSizeF(area) * ratio).toSize(), QImage::Format_RGB32);
    image.fill(MapBackground);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    toolkit::drawLineControls(painter, lines, ratio);
    return image;
}

// Lengths of the black runs through each black pixel, across and down; the smaller of the
// two is the outline's thickness there.
int thicknessAt(const QImage &image, int x, int y)
{
    auto black = [&](int i, int j) {
        return image.rect().contains(i, j) && QColor(image.pixel(i, j)) == QColor(Qt::black);
    };
    int across = 1, down = 1;
    for (int i = x - 1; black(i, y); --i)
        ++across;
    for (int i = x + 1; black(i, y); ++i)
        ++across;
    for (int j = y - 1; black(x, j); --j)
        ++down;
    for (int j = y + 1; black(x, j); ++j)
        ++down;
    return std::min(across, down);
}

struct Outline
{
    int black = 0;
    int thin = 0;       // black pixels one pixel thick across or down
    int thick = 0;      // three pixels or more both ways
};

Outline measureOutline(const QImage &map)
{
    Outline outline;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            if (QColor(map.pixel(x, y)) != QColor(Qt::black))
                continue;
            const int thickness = thicknessAt(map, x, y);
            ++outline.black;
            outline.thin += thickness == 1 ? 1 : 0;
            outline.thick += thickness >= 3 ? 1 : 0;
        }
    }
    return outline;
}

QColor regionColour(int region)
{
    // Twenty colours found nowhere else on the map: not black, white, sea or land grey.
    return QColor(QColor::fromHsv(region * 18, 200, 150 + (region % 3) * 30).rgb());
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT

private slots:
    void outlineStaysOneDevicePixelThick_data()
    {
        QTest::addColumn<double>("ratio");
        for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%g", ratio) << ratio;
    }

    void outlineStaysOneDevicePixelThick()
    {
        QFETCH(double, ratio);
        const QImage map = pictures::outlineMap(ratio).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(map.size(), QSize(qRound(MapSize.width() * ratio), qRound(MapSize.height() * ratio)));
        const Outline outline = measureOutline(map);
        const Outline designed = measureOutline(pictures::outlineMap(1.0).convertToFormat(QImage::Format_RGB32));
        const QString figures = QStringLiteral("%1 black, %2 one pixel thick, %3 thick; designed %4, %5, %6")
                                    .arg(outline.black).arg(outline.thin).arg(outline.thick)
                                    .arg(designed.black).arg(designed.thin).arg(designed.thick);
        // Drawn afresh, the outline's length grows with the ratio, not its area: an
        // enlarged 1x map would have ratio-squared as many black pixels, ratio thick.
        QVERIFY2(outline.black < designed.black * ratio * 1.1, qPrintable(figures));
        QVERIFY2(outline.black > designed.black * ratio * 0.8, qPrintable(figures));
        // As thin as the designed outline: a pixel is one thick across or down as often
        // (corners of a staircase are two both ways), and as seldom thicker (a few spots
        // where outlines of several regions and the coast meet).
        QVERIFY2(double(outline.thin) / outline.black > double(designed.thin) / designed.black - 0.05, qPrintable(figures));
        QVERIFY2(double(outline.thick) / outline.black < double(designed.thick) / designed.black + 0.005, qPrintable(figures));
        // Same colours as the designed map: white, black, the sea's cyan and the land's grey.
        QSet<QRgb> colours;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                colours.insert(map.pixel(x, y));
        QCOMPARE(colours, QSet<QRgb>({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(132, 255, 255), qRgb(192, 192, 192)}));
    }

    void everyFillPaintsExactlyItsRegion_data()
    {
        QTest::addColumn<double>("scale");
        for (const double scale : {1.0, 1.25, 1.5, 2.0, 2.37, 3.0})
            QTest::addRow("%g", scale) << scale;
    }

    void everyFillPaintsExactlyItsRegion()
    {
        QFETCH(double, scale);
        MapWindow map(scale);
        QVERIFY(std::abs(map.surface->ratio() - scale) < 0.01);
        const artwork::LabelRaster &raster = pictures::raster(map.surface->ratio());
        std::array<int, regions::Count> startPolygon{};
        for (int r = 0; r < regions::Count; ++r) {
            const QPoint point(regions::Catalogue[r].fillX, regions::Catalogue[r].fillY);
            QVERIFY(map.surface->floodFill(point, regionColour(r)) > 0);
            const QPoint device = map.surface->devicePixel(point);
            startPolygon[size_t(r)] = raster.polygon(device.x(), device.y());
        }
        const QImage &image = map.surface->image();
        int leaks = 0, specks = 0;
        for (int y = 0; y < raster.height(); ++y) {
            for (int x = 0; x < raster.width(); ++x) {
                const QColor shown(image.pixel(x, y));
                const int label = raster.label(x, y);
                for (int r = 0; r < regions::Count; ++r) {
                    if (shown == regionColour(r) && label != r)
                        ++leaks;
                    if (label == r && !raster.onOutline(x, y) && raster.polygon(x, y) == startPolygon[size_t(r)]
                        && shown != regionColour(r))
                        ++specks;
                }
            }
        }
        QCOMPARE(leaks, 0);
        QCOMPARE(specks, 0);
    }

    void buttonsStayOnTheirRegions_data()
    {
        QTest::addColumn<double>("scale");
        for (const double scale : {1.5, 2.0, 2.37, 3.0})
            QTest::addRow("%g", scale) << scale;
    }

    void buttonsStayOnTheirRegions()
    {
        QFETCH(double, scale);
        // Share of each button's pixels that lie on its region, at the designed size and
        // scaled: rounding the scaled places may not carry a button off its region.
        auto shares = [](double s, const regions::TwipsPoint (&buttons)[regions::Count]) {
            MapWindow map(s);
            const artwork::LabelRaster &raster = pictures::raster(map.surface->ratio());
            std::array<double, regions::Count> share{};
            for (int r = 0; r < regions::Count; ++r) {
                auto *button = new QPushButton(map.surface);
                toolkit::place(button, buttons[r].left, buttons[r].top, regions::ButtonSizeTwips,
                               regions::ButtonSizeTwips);
                const QRect at = button->geometry();
                int on = 0;
                for (int y = at.top(); y <= at.bottom(); ++y)
                    for (int x = at.left(); x <= at.right(); ++x)
                        on += raster.label(x, y) == r ? 1 : 0;
                share[size_t(r)] = double(on) / (at.width() * at.height());
            }
            return share;
        };
        for (const auto *buttons : {&regions::RegionButtons, &regions::CapitalButtons}) {
            const auto designed = shares(1.0, *buttons);
            const auto scaled = shares(scale, *buttons);
            for (int r = 0; r < regions::Count; ++r) {
                const double allowed = designed[size_t(r)] == 1.0 ? 1.0 : designed[size_t(r)] - 0.05;
                QVERIFY2(scaled[size_t(r)] >= allowed,
                         qPrintable(QStringLiteral("%1: %2 of the button on its region, %3 at 1x")
                                        .arg(QLatin1String(regions::Catalogue[r].name))
                                        .arg(scaled[size_t(r)])
                                        .arg(designed[size_t(r)])));
            }
        }
    }

    void companionsTileTheSilhouette_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }

    void companionsTileTheSilhouette()
    {
        QFETCH(int, ratio);
        const artwork::LabelRaster &raster = pictures::raster(ratio);
        const QString folder = QStringLiteral(ORVESSA_PROGRAM_DIR);
        for (int r = 0; r < regions::Count; ++r) {
            const QString name = QString::fromUtf8(regions::Catalogue[r].name);
            const QImage single = loadRegionPicture(folder + QLatin1Char('/') + name + QStringLiteral(".gif"));
            const QImage picture = loadRegionPicture(folder, name, ratio);
            QCOMPARE(picture.devicePixelRatio(), double(ratio));
            QCOMPARE(picture.size(), single.size() * ratio);
            const regions::TwipsRect &zone = regions::DropZones[r];
            const QPoint corner = toolkit::twipsPoint(zone.left, zone.top) * ratio;
            int covered = 0, total = 0, spilled = 0;
            for (int y = 0; y < raster.height(); ++y) {
                for (int x = 0; x < raster.width(); ++x) {
                    const QPoint at = QPoint(x, y) - corner;
                    const bool opaque = picture.rect().contains(at) && qAlpha(picture.pixel(at)) > 0;
                    const bool mine = raster.label(x, y) == r;
                    total += mine ? 1 : 0;
                    covered += mine && opaque ? 1 : 0;
                    spilled += opaque && !mine ? 1 : 0;
                }
            }
            QCOMPARE(spilled, 0);
            QVERIFY2(covered >= total * 0.995, qPrintable(QStringLiteral("%1: %2 of %3").arg(name).arg(covered).arg(total)));
        }
    }

    void companionFallsBackToTheSinglePicture_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QByteArray>("companion");   // empty: no companion file
        QTest::addColumn<int>("expectedScale");
        const QByteArray good = regionGif(QSize(40, 60), Qt::red);
        const QByteArray whole = regionGif(QSize(20, 30), Qt::blue);
        QTest::newRow("1x screen") << 1.0 << good << 1;
        QTest::newRow("1.25 screen") << 1.25 << good << 1;
        QTest::newRow("2x whole") << 2.0 << good << 2;
        QTest::newRow("2x missing") << 2.0 << QByteArray() << 1;
        QTest::newRow("2x empty file") << 2.0 << QByteArray("") << 1;
        QTest::newRow("2x cut short") << 2.0 << good.left(good.size() / 2) << 1;
        QTest::newRow("2x not a picture") << 2.0 << QByteArray("GIF89a nothing else;") << 1;
        QTest::newRow("2x claims huge") << 2.0 << regionGif(QSize(40, 60), Qt::red, 1, QSize(30000, 30000)) << 1;
        QTest::newRow("2.5 takes 3x") << 2.5 << whole << 3;
    }

    void companionFallsBackToTheSinglePicture()
    {
        QFETCH(double, ratio);
        QFETCH(QByteArray, companion);
        QFETCH(int, expectedScale);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("Molise.gif")), regionGif(QSize(20, 30), Qt::green)));
        const int companionScale = ratio > 2.0 ? 3 : 2;
        if (!companion.isNull() || QTest::currentDataTag() == QByteArray("2x empty file"))
            QVERIFY(writeFile(folder.filePath(QStringLiteral("Molise@%1x.gif").arg(companionScale)), companion));
        if (expectedScale == 1 && ratio >= 1.5 && !companion.isNull())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Region picture .*Molise@")));
        const QImage picture = loadRegionPicture(folder.path(), QStringLiteral("Molise"), ratio);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.devicePixelRatio(), double(expectedScale));
        if (expectedScale == 1)
            QCOMPARE(QColor(picture.pixel(10, 15)), QColor(Qt::green));
    }

    void layoutScalesAsOnePicture()
    {
        toolkit::Window window(QStringLiteral("Scaled"));
        window.setClientSizeTwips(6000, 4500);   // 400 x 300
        window.setBackgroundColour(Qt::yellow);
        auto *label = new QLabel(QStringLiteral("Esatti"), window.client());
        toolkit::place(label, 1500, 750, 1500, 600);   // 100, 50, 100 x 40
        label->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 12));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(400, 300));
        QCOMPARE(window.client()->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(label->geometry(), QRect(100, 50, 100, 40));
        QCOMPARE(label->font().pixelSize(), 16);

        // Wider than tall: the layout takes the height, centred across, colour on both sides.
        window.resize(1000, 600);
        QCOMPARE(window.layoutScale(), 2.0);
        QCOMPARE(window.client()->geometry(), QRect(100, 0, 800, 600));
        QCOMPARE(label->geometry(), QRect(200, 100, 200, 80));
        QCOMPARE(label->font().pixelSize(), 32);
        QCOMPARE(toolkit::designedGeometry(label), QRect(100, 50, 100, 40));
        const QImage shown = window.grab().toImage();
        QCOMPARE(QColor(shown.pixel(50, 300)), QColor(Qt::yellow));
        QCOMPARE(QColor(shown.pixel(950, 300)), QColor(Qt::yellow));

        // A control moved while scaled keeps its designed place in proportion.
        toolkit::setDesignedGeometry(label, QRect(10, 20, 100, 40));
        QCOMPARE(label->geometry(), QRect(20, 40, 200, 80));

        // Smaller than designed: scaled down; back at the designed size, exactly as designed.
        window.resize(200, 300);
        QCOMPARE(window.layoutScale(), 0.5);
        QCOMPARE(label->font().pixelSize(), 8);
        window.resize(400, 300);
        QCOMPARE(window.layoutScale(), 1.0);
        QCOMPARE(window.client()->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(label->geometry(), QRect(10, 20, 100, 40));
        QCOMPARE(label->font().pixelSize(), 16);
    }

    // F11 whatever key scheme the desktop gives Qt, the scheme's own key beside it, once.
    void fullScreenKeysAreF11AndThePlatformsOwn_data()
    {
        QTest::addColumn<QList<QKeySequence>>("platform");
        QTest::addColumn<QList<QKeySequence>>("keys");
        const QKeySequence f11(Qt::Key_F11);
        QTest::newRow("generic X11: none") << QList<QKeySequence>{} << QList<QKeySequence>{f11};
        QTest::newRow("GNOME") << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_F11)}
                               << QList<QKeySequence>{f11, QKeySequence(Qt::CTRL | Qt::Key_F11)};
        QTest::newRow("KDE") << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), f11}
                             << QList<QKeySequence>{f11, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)};
        QTest::newRow("Windows") << QList<QKeySequence>{f11} << QList<QKeySequence>{f11};
        QTest::newRow("an empty binding") << QList<QKeySequence>{QKeySequence()} << QList<QKeySequence>{f11};
    }

    void fullScreenKeysAreF11AndThePlatformsOwn()
    {
        QFETCH(QList<QKeySequence>, platform);
        QFETCH(QList<QKeySequence>, keys);
        QCOMPARE(toolkit::fullScreenKeys(platform), keys);

        // A window offers exactly those of the platform it runs on.
        toolkit::Window window(QStringLiteral("Keys"));
        auto *fullScreen = window.findChild<QAction *>(QStringLiteral("fullScreen"));
        QVERIFY(fullScreen);
        QCOMPARE(fullScreen->shortcuts(),
                 toolkit::fullScreenKeys(QKeySequence::keyBindings(QKeySequence::FullScreen)));
    }

    void fullScreenByKeyAndByDoubleClick()
    {
        toolkit::Window window(QStringLiteral("Grows"));
        window.setClientSizeTwips(6000, 4500);
        auto *button = new QPushButton(QStringLiteral("Avvio"), window.client());
        toolkit::place(button, 1500, 750, 1500, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.isFullScreen());
        QTest::keyClick(&window, Qt::Key_F11);
        QTRY_VERIFY(window.isFullScreen());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!window.isFullScreen());

        // A double click on a control is the control's; on the bare background it is the
        // window's.
        QTest::mouseDClick(button, Qt::LeftButton);
        QVERIFY(!window.isFullScreen());
        QTest::mouseDClick(window.client(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(window.isFullScreen());
        QTest::mouseDClick(window.client(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(!window.isFullScreen());
    }

    void windowNeverOpensLargerThanTheScreen()
    {
        toolkit::Window window(QStringLiteral("Large"));
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        window.setClientSizeTwips(room.width() * 2 * 15, room.height() * 15);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() <= room.width());
        QVERIFY(window.height() <= room.height());
        QVERIFY(window.layoutScale() <= 0.5 && window.layoutScale() > 0.45);
    }

    // A map window opened again takes the map area drawn for the last one: it must be the
    // very drawing a first window makes, and a fill must paint only its own window's copy.
    void keptMapAreaIsTheOneDrawnAfresh_data()
    {
        QTest::addColumn<bool>("silhouette");
        QTest::addColumn<double>("scale");
        for (const bool silhouette : {false, true}) {
            for (const double scale : {1.0, 1.5, 2.0, 3.0})
                QTest::addRow("%s at %.1f", silhouette ? "silhouette" : "outline", scale) << silhouette << scale;
        }
    }

    void keptMapAreaIsTheOneDrawnAfresh()
    {
        QFETCH(bool, silhouette);
        QFETCH(double, scale);
        const auto picture = silhouette ? &pictures::silhouette : &pictures::outlineMap;
        const MapWindow first(scale, picture);
        const double ratio = first.surface->ratio();
        QVERIFY(std::abs(ratio - scale) < 0.01);
        const QImage afresh = drawnAfresh(silhouette, ratio);
        QCOMPARE(first.surface->image(), afresh);

        const MapWindow second(scale, picture);
        QCOMPARE(second.surface->ratio(), ratio);
        QCOMPARE(second.surface->image().constBits(), first.surface->image().constBits()); // not drawn again
        // The strip beside the picture is never black: the fill always paints.
        QVERIFY(second.surface->floodFill({358, 5}, Qt::red) > 0);
        QCOMPARE(second.surface->pixelColour({358, 5}), QColor(Qt::red));
        QCOMPARE(first.surface->image(), afresh);
        const MapWindow third(scale, picture);
        QCOMPARE(third.surface->image(), afresh);
    }

    // The faces are drawn once for every window showing them at one size.
    void keptFacesAreTheOnesDrawnAfresh()
    {
        for (const artwork::Icon face : {artwork::Icon::HappyFace, artwork::Icon::SadFace}) {
            for (const QSize size : {QSize(130, 114), QSize(65, 57), QSize(130, 115)}) {
                const QImage kept = pictures::iconPicture(face, size);
                QCOMPARE(kept, artwork::iconPicture(face, size));
                QCOMPARE(pictures::iconPicture(face, size).constBits(), kept.constBits());
            }
        }
    }

    void iconsAreDrawnAtTheSizeAsked()
    {
        const QIcon flag = pictures::icon(artwork::Icon::Flag);
        QCOMPARE(flag.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/pictures/flag-32.gif")).convertToFormat(QImage::Format_ARGB32));
        const QImage large = flag.pixmap(QSize(96, 96)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(large.size(), QSize(96, 96));
        // An enlarged 32-pixel icon has at most 16 colours in blocks of three; the drawing
        // has the smooth edges of its own size.
        QSet<QRgb> colours;
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                colours.insert(large.pixel(x, y));
        QVERIFY2(colours.size() > 40, qPrintable(QString::number(colours.size())));
        const QImage face = pictures::iconPicture(artwork::Icon::HappyFace, QSize(130, 114));
        QCOMPARE(face.size(), QSize(130, 114));
        QCOMPARE(qAlpha(face.pixel(0, 0)), 0);
        QVERIFY(qAlpha(face.pixel(65, 57)) == 255);
    }
};

QTEST_MAIN(TestScale)
#include "test_scale.moc"
