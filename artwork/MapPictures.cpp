// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapPictures.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace artwork {

namespace {

// Bright colours that read well next to each other and against a blue sea; more than the
// four a map needs, so the map looks varied.
const std::array<QColor, 7> Cheerful = {
    QColor(244, 81, 74),     // tomato red
    QColor(255, 163, 26),    // orange
    QColor(255, 221, 51),    // sunflower yellow
    QColor(120, 200, 65),    // leaf green
    QColor(246, 120, 190),   // pink
    QColor(160, 112, 224),   // violet
    QColor(255, 196, 150),   // peach
};

// indexedColouredMap lists these four as flat colours, so their plain areas come through the
// reduction unchanged. A further colour drawn by colouredMap belongs in that list as well.
const QColor SeaBlue(64, 140, 222);
const QColor LandTeal(28, 104, 110);
const QColor LandCoast(14, 64, 70);
const QColor Border(50, 40, 70);

// The odd-even rule leaves hole rings unpainted whichever way round they run. Rings must not be
// empty, which readShape ensures by dropping those under 4 points.
QPainterPath pathOf(const Shape &shape)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const Polygon &polygon : shape) {
        for (const Ring &ring : polygon) {
            path.moveTo(ring.front());
            for (size_t i = 1; i < ring.size(); ++i)
                path.lineTo(ring[i]);
            path.closeSubpath();
        }
    }
    return path;
}

QColor mix(const QColor &a, const QColor &b, double share)
{
    auto channel = [share](int x, int y) { return int(x * (1 - share) + y * share + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

} // namespace

std::array<QColor, 20> regionColours(const LabelRaster &raster)
{
    // Colour the busiest regions first; each takes the least used colour that none of its
    // neighbours has yet (ties go to the earlier colour of the list).
    std::array<int, 20> order;
    std::array<int, 20> degree{};
    for (int i = 0; i < 20; ++i) {
        order[i] = i;
        for (int j = 0; j < 20; ++j)
            degree[i] += raster.touches(i, j) ? 1 : 0;
    }
    // Regions with equally many neighbours stay in catalogue order, so the same raster gives the
    // same colours every time.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return degree[a] > degree[b]; });

    std::array<int, 20> chosen;
    // -1 equals no colour number, so only neighbours that already have a colour can block one.
    chosen.fill(-1);
    std::array<int, Cheerful.size()> uses{};
    for (const int region : order) {
        int best = -1;
        for (int c = 0; c < int(Cheerful.size()); ++c) {
            bool taken = false;
            for (int j = 0; j < 20; ++j)
                taken = taken || (chosen[j] == c && raster.touches(region, j));
            if (!taken && (best < 0 || uses[c] < uses[best]))
                best = c;
        }
        // A colour must be left over here: with seven in the list, a region with at most six
        // coloured neighbours is sure to find one.
        chosen[region] = best;
        ++uses[best];
    }
    std::array<QColor, 20> colours;
    for (int i = 0; i < 20; ++i)
        colours[i] = Cheerful[chosen[i]];
    return colours;
}

QImage outlineMap(const LabelRaster &raster)
{
    // The values are positions in the colour table set below, so both must keep the same order.
    enum : uchar { White, Black, SeaIndex, LandIndex };
    QImage image(raster.width(), raster.height(), QImage::Format_Indexed8);
    image.setColorTable({OutlineWhite.rgb(), OutlineBlack.rgb(), OutlineSea.rgb(), OutlineLand.rgb()});
    for (int y = 0; y < raster.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < raster.width(); ++x) {
            const int label = raster.label(x, y);
            // The outline is asked first because its pixels also carry a label of sea, land or
            // region, which would otherwise hide the black.
            line[x] = raster.onOutline(x, y) ? Black : label == Sea ? SeaIndex : label == Land ? LandIndex : White;
        }
    }
    return image;
}

QImage silhouette(const LabelRaster &raster)
{
    QImage image(raster.width(), raster.height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            // Which region a pixel belongs to does not matter, so the inner borders vanish; sea
            // and the inside of neighbouring land both become background.
            const bool black = raster.isRegion(x, y) || raster.onLandCoast(x, y);
            line[x] = black ? OutlineBlack.rgb() : SilhouetteBackground.rgb();
        }
    }
    return image;
}

// Draws from the outlines, not from the raster, so the edges are smooth at any size. All areas are
// filled before any line is drawn, or a later fill would cover half the width of an earlier line.
QImage colouredMap(const MapData &map, const std::array<QColor, 20> &colours, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(SeaBlue);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size.width()) / map.width, double(size.height()) / map.height);
    // Lines stay as fine on the small map as on the large one, only a little thinner.
    const double line = std::max(0.6, double(size.width()) / map.width);

    // The neighbouring lands are one teal area with a coast line, no borders inside it.
    QPainterPath land;
    for (const Shape &shape : map.neighbours)
        land = land.united(pathOf(shape));
    painter.fillPath(land, LandTeal);
    for (size_t i = 0; i < map.regions.size(); ++i)
        painter.fillPath(pathOf(map.regions[i]), colours[i]);

    QPen coast(LandCoast, line * 0.8);
    // A cosmetic pen is measured in picture pixels and ignores the painter's scale. At twice the
    // map's width `line` is already 2; scaled again it would come out 4 thick.
    coast.setCosmetic(true);
    coast.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(land, coast);
    QPen border(Border, line);
    border.setCosmetic(true);
    border.setJoinStyle(Qt::RoundJoin);
    for (const Shape &region : map.regions)
        painter.strokePath(pathOf(region), border);
    return image;
}

QImage indexedColouredMap(const MapData &map, const std::array<QColor, 20> &colours, QSize size)
{
    // The flat colours, each shaded towards the line colours, and halfway mixes of every
    // two flat colours: what a smooth edge between them needs.
    QList<QColor> flat{SeaBlue, LandTeal, LandCoast, Border};
    // Regions share colours, so each is taken once.
    for (const QColor &colour : colours)
        if (!flat.contains(colour))
            flat.append(colour);
    QList<QRgb> table;
    auto add = [&table](const QColor &colour) {
        if (!table.contains(colour.rgb()))
            table.append(colour.rgb());
    };
    for (const QColor &colour : flat) {
        add(colour);
        for (const double share : {0.25, 0.5, 0.75}) {
            add(mix(colour, Border, share));
            add(mix(colour, LandCoast, share));
        }
    }
    for (int a = 0; a < flat.size(); ++a)
        for (int b = a + 1; b < flat.size(); ++b)
            add(mix(flat[a], flat[b], 0.5));
    // A table index must fit one byte. With the seven colours of regionColours there are at most
    // 11 flat ones: 11 x 7 shades and 55 pair mixes make 132 entries at most. Twenty different
    // colours would give up to 444.
    Q_ASSERT(table.size() <= 256);
    return reduceToTable(colouredMap(map, colours, size), table);
}

// The picture reaches from `corner` to the region's last column and row. A corner further up or
// left leaves a transparent margin; one inside the bounds cuts off what lies before it.
QImage regionPicture(const LabelRaster &raster, int region, QColor colour, QPoint corner)
{
    const QRect box = raster.bounds(region);
    enum : uchar { Clear, Body, Rim };
    // right() and bottom() are the last pixels inside, hence the + 1: from corner 100 to right 120
    // is 21 pixels.
    QImage image(std::max(1, box.right() - corner.x() + 1), std::max(1, box.bottom() - corner.y() + 1),
                 QImage::Format_Indexed8);
    image.setColorTable({Transparent, colour.rgb(), colour.darker(160).rgb()});
    image.fill(Clear);
    // contains() must come first, as label() does not check its range and the rim test looks one
    // pixel beyond the bounds.
    auto mine = [&](int x, int y) { return raster.contains(x, y) && raster.label(x, y) == region; };
    for (int y = std::max(0, box.top()); y <= box.bottom(); ++y) {
        for (int x = std::max(0, box.left()); x <= box.right(); ++x) {
            const QPoint at(x - corner.x(), y - corner.y());
            if (!mine(x, y) || !image.rect().contains(at))
                continue;
            // A pixel on the edge of the map counts as rim too, since nothing outside is `mine`.
            const bool rim = !mine(x - 1, y) || !mine(x + 1, y) || !mine(x, y - 1) || !mine(x, y + 1);
            image.setPixel(at, rim ? Rim : Body);
        }
    }
    return image;
}

} // namespace artwork
