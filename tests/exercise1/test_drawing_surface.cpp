// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DrawingSurface.h"
#include "toolkit/Window.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

using toolkit::DrawingSurface;

namespace {

// The background each MapWindow starts with. It differs from the black of the lines and from the
// colours the tests paint or fill with, so a pixel read back as DarkGreen is bare background.
const QColor DarkGreen(0, 128, 0);

// A map window's client: the picture at the corner and the three lines that close the map
// off below and to the right.
struct MapWindow
{
    explicit MapWindow(const QImage &picture = {})
        : window(QStringLiteral("MapWindow"))
        , surface(new DrawingSurface)
    {
        window.setClientWidget(surface);
        window.setClientSizeTwips(9510, 7785);
        window.setBackgroundColour(DarkGreen);
        surface->setBackgroundPicture(picture);
        // Lines are given in twips, 15 to a pixel: 6360 / 15 = 424 and 5400 / 15 = 360, so this
        // one runs along row 424 from column 0 to column 360.
        surface->addLine(0, 6360, 5400, 6360);
        surface->addLine(5400, 0, 5400, 6360);
        surface->addLine(5160, 2280, 5400, 2280);
    }

    toolkit::Window window;
    DrawingSurface *surface;
};

// Two columns (358 and 359) short of Line2 at 360 and one row (423) short of Line1 at 424, so
// strips of background stay between the picture and the lines.
QImage whitePicture()
{
    QImage picture(358, 423, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it must be filled before use.
    picture.fill(Qt::white);
    return picture;
}

} // namespace

class TestDrawingSurface : public QObject
{
    Q_OBJECT

private slots:
    void linesAreOnePixelBlackWithBothEnds_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("black");
        QTest::newRow("Line1 start") << QPoint(0, 424) << true;
        QTest::newRow("Line1 end") << QPoint(360, 424) << true;
        QTest::newRow("Line2 start") << QPoint(360, 0) << true;
        QTest::newRow("Line2 middle") << QPoint(360, 200) << true;
        QTest::newRow("Line3 start") << QPoint(344, 152) << true;
        QTest::newRow("Line3 end") << QPoint(360, 152) << true;
        QTest::newRow("before Line3") << QPoint(343, 152) << false;
        QTest::newRow("above Line1") << QPoint(100, 423) << false;
        QTest::newRow("left of Line2") << QPoint(359, 200) << false;
        // One pixel diagonally beyond the image, whose last pixel is (360, 424).
        QTest::newRow("past the corner") << QPoint(361, 425) << false;
    }
    void linesAreOnePixelBlackWithBothEnds()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, black);
        MapWindow map;
        // No picture is given here, so the size comes from the lines: the largest coordinates are
        // 360 and 424, and counting from 0 makes 361 by 425.
        QCOMPARE(map.surface->image().size(), QSize(361, 425));
        QCOMPARE(map.surface->pixelColour(at) == QColor(Qt::black), black);
    }

    void pictureSitsAtTheCornerOverTheBackground()
    {
        // The format needs an alpha channel, since RGB32 would make the transparent pixel below
        // opaque.
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        picture.setPixel(1, 0, qRgb(0, 0, 255));
        picture.setPixel(0, 1, qRgba(0, 0, 0, 0)); // transparent: the background shows
        picture.setPixel(1, 1, qRgb(255, 255, 255));
        MapWindow map(picture);
        QCOMPARE(map.surface->pixelColour({0, 0}), QColor(255, 0, 0));
        QCOMPARE(map.surface->pixelColour({1, 0}), QColor(0, 0, 255));
        QCOMPARE(map.surface->pixelColour({0, 1}), DarkGreen);
        QCOMPARE(map.surface->pixelColour({1, 1}), QColor(255, 255, 255));
        QCOMPARE(map.surface->pixelColour({2, 2}), DarkGreen);
        // The client is 9510 / 15 = 634 by 7785 / 15 = 519 pixels, so this point lies in the
        // window but outside the 361 by 425 image, and still reads as background.
        QCOMPARE(map.surface->pixelColour({600, 500}), DarkGreen); // beyond the map area
    }

    // A picture without outlines: the fill spreads over the whole picture and the strips
    // beside it, and stops at the lines (Line3 cuts 16 pixels of row 152 away).
    void fillStopsAtTheLines()
    {
        MapWindow map(whitePicture());
        const QColor red(255, 0, 0);
        // Columns 0 to 359 and rows 0 to 423 lie inside the lines. Line3 covers columns 344 to 360
        // of row 152, and its last pixel is on Line2, which leaves 16 to subtract. White and green
        // are both filled, so black is what stops the fill.
        QCOMPARE(map.surface->floodFill({10, 10}, red), 360 * 424 - 16);
        QCOMPARE(map.surface->pixelColour({359, 423}), red);
        QCOMPARE(map.surface->pixelColour({350, 152}), QColor(Qt::black));
        QCOMPARE(map.surface->pixelColour({360, 10}), QColor(Qt::black));
    }

    void fillFromALineOrOutsidePaintsNothing_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::newRow("on Line2") << QPoint(360, 5);
        QTest::newRow("on Line1") << QPoint(5, 424);
        QTest::newRow("beyond the map area") << QPoint(400, 300);
        QTest::newRow("negative") << QPoint(-1, 5);
    }
    void fillFromALineOrOutsidePaintsNothing()
    {
        QFETCH(QPoint, start);
        MapWindow map(whitePicture());
        // A copy taken before the fill, so the comparison below catches a changed pixel even when
        // the returned count is 0.
        const QImage before = map.surface->image();
        QCOMPARE(map.surface->floodFill(start, QColor(255, 0, 0)), 0);
        QCOMPARE(map.surface->image(), before);
    }

    // A fill shows on the screen at once, to its last pixel, though only the region it
    // painted is drawn afresh.
    void fillShowsWholeOnTheScreen()
    {
        QImage picture = whitePicture();
        // The temporary painter ends with this statement, so the drawing is finished before the
        // picture is handed on. The outline covers 50 to 100 each way, leaving 51 to 99 inside: 49
        // by 49 pixels.
        QPainter(&picture).drawRect(50, 50, 50, 50); // a black square outline, 51 px a side
        MapWindow map(picture);
        map.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map.window));
        QCOMPARE(map.surface->floodFill({60, 60}, QColor(0, 0, 128)), 49 * 49);
        // Delivers the pending repaint now; without it the grab below could still show the screen
        // as it was before the fill.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QImage screen = map.window.screen()->grabWindow(map.window.winId()).toImage();
        const QPoint at = map.surface->mapTo(&map.window, QPoint(0, 0));
        // The four inner corners are the first and last filled pixels each way, so a repainted
        // area one pixel too small on a side would show here.
        for (const QPoint inside : {QPoint(51, 51), QPoint(99, 51), QPoint(51, 99), QPoint(99, 99)})
            QCOMPARE(QColor(screen.pixel(at + inside)), QColor(0, 0, 128));
        QCOMPARE(QColor(screen.pixel(at + QPoint(50, 50))), QColor(Qt::black));
        QCOMPARE(QColor(screen.pixel(at + QPoint(10, 10))), QColor(Qt::white));
    }

    void paintingSurvivesARepaint()
    {
        MapWindow map(whitePicture());
        map.window.show();
        map.surface->floodFill({10, 10}, QColor(0, 0, 128));
        map.window.hide();
        map.window.show();
        // QImage comparison also requires equal formats, hence the conversion. The grab covers the
        // whole surface and is cropped below to the image's size.
        const QImage shown = map.surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(map.surface->image().rect()), map.surface->image());
        QCOMPARE(QColor(shown.pixel(600, 500)), DarkGreen);
    }

    // The strips beside the picture follow a new background colour; what was painted on the
    // picture stays.
    void newBackgroundColourKeepsThePainting()
    {
        QImage picture = whitePicture();
        for (int y = 0; y < 423; ++y)
            picture.setPixel(357, y, qRgb(0, 0, 0));
        MapWindow map(picture);
        // The black column 357 bars the direct way right, but row 423 below the picture is open,
        // so the fill reaches the strips too. The checks below thus see painted strips return to
        // the background colour.
        map.surface->floodFill({10, 10}, QColor(255, 0, 0));
        const QColor blue(0, 0, 255);
        map.window.setBackgroundColour(blue);
        QCOMPARE(map.surface->pixelColour({10, 10}), QColor(255, 0, 0));
        QCOMPARE(map.surface->pixelColour({358, 10}), blue);
        QCOMPARE(map.surface->pixelColour({100, 423}), blue);
        QCOMPARE(map.surface->pixelColour({360, 10}), QColor(Qt::black));
        QCOMPARE(map.surface->pixelColour({100, 424}), QColor(Qt::black));
    }
};

// QTEST_MAIN supplies the QApplication that the widgets in these tests need.
QTEST_MAIN(TestDrawingSurface)
#include "test_drawing_surface.moc"
