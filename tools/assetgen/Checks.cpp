// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checks.h"

#include "Geometry.h"
#include "toolkit/FloodFill.h"

#include <QPainter>
#include <cmath>

namespace assetgen {

namespace {

// Measures the generated pictures against the label raster and the region shapes, and hands back
// numbers for the caller to judge. One check floods a copy of the outline map with a marker colour
// and counts where it went, another gives the count of white pixels to hold that against. Button
// checks work in fractional pixels on the shape itself, while picture coverage compares pixel by
// pixel. Table positions arrive in twips and are divided by 15 here; nothing is kept between
// calls.
constexpr int TwipsPerPixel = 15;
constexpr double ButtonSide = double(regions::ButtonSizeTwips) / TwipsPerPixel;
constexpr int Margin = 8;   // white surface around the map, to catch a fill that leaves it

} // namespace

FillResult fillFrom(const QImage &outlineMap, const LabelRaster &raster, int region, QPoint start)
{
    QImage surface(outlineMap.width() + Margin, outlineMap.height() + Margin, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the white has to go in before the map is drawn.
    surface.fill(Qt::white);
    {
        // The painter lives in its own block so that it has let go of the surface before the fill
        // changes the pixels. Drawing at (0, 0) keeps surface and raster coordinates equal.
        QPainter painter(&surface);
        painter.drawImage(0, 0, outlineMap);
    }
    const QColor marker(1, 2, 3);   // a colour no picture of the map uses
    FillResult result;
    result.painted = toolkit::floodFill(surface, start, marker);
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) != marker.rgb())
                continue;
            // The bounds test comes first because the surface is larger than the raster, and a
            // pixel in the margin has no label to ask for.
            if (!raster.contains(x, y) || raster.label(x, y) != region)
                ++result.strayed;
        }
    }
    return result;
}

int whitePixels(const LabelRaster &raster, int region, int polygon)
{
    int count = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            count += raster.label(x, y) == region && !raster.onOutline(x, y) && (polygon < 0 || raster.polygon(x, y) == polygon);
    return count;
}

double buttonOverhang(const Shape &shape, regions::TwipsPoint button)
{
    const QRectF square(double(button.left) / TwipsPerPixel, double(button.top) / TwipsPerPixel, ButtonSide,
                        ButtonSide);
    // Rounding in the area sum can leave a tiny remainder, even a negative one; snapping it to
    // exactly 0 lets callers compare with 0.
    const double outside = ButtonSide * ButtonSide - coveredArea(shape, square);
    return outside < 1e-6 ? 0.0 : outside;
}

regions::TwipsPoint bestButtonPosition(const Shape &shape, regions::TwipsPoint from, int reach)
{
    regions::TwipsPoint best = from;
    double bestOverhang = buttonOverhang(shape, from);
    double bestDistance = 0;
    const int x0 = from.left / TwipsPerPixel;
    const int y0 = from.top / TwipsPerPixel;
    for (int y = y0 - reach; y <= y0 + reach; ++y) {
        for (int x = x0 - reach; x <= x0 + reach; ++x) {
            const regions::TwipsPoint at{short(x * TwipsPerPixel), short(y * TwipsPerPixel)};
            const double overhang = buttonOverhang(shape, at);
            const double distance = std::hypot(at.left - from.left, at.top - from.top) / TwipsPerPixel;
            // Less overhang wins, and equal overhang goes to the shorter distance. As `from`
            // starts as the best at distance 0, it is returned unchanged unless some position has
            // really less overhang.
            if (overhang < bestOverhang - 1e-9 || (std::abs(overhang - bestOverhang) <= 1e-9 && distance < bestDistance)) {
                best = at;
                bestOverhang = overhang;
                bestDistance = distance;
            }
        }
    }
    return best;
}

QPoint zoneCorner(const regions::TwipsRect &zone)
{
    return {zone.left / TwipsPerPixel, zone.top / TwipsPerPixel};
}

Coverage pictureCoverage(const LabelRaster &raster, int region, const QImage &picture, QPoint corner)
{
    Coverage coverage;
    // One format with an alpha channel for whatever picture comes in; a pixel counts as opaque at
    // any alpha above 0.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    auto opaque = [&](QPoint at) { return argb.rect().contains(at) && qAlpha(argb.pixel(at)) != 0; };
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (raster.label(x, y) != region)
                continue;
            // With the corner at (40, 30), map pixel (45, 32) is looked up at picture pixel (5,
            // 2). Region pixels beyond the picture's edge count as uncovered.
            ++coverage.total;
            coverage.covered += opaque(QPoint(x, y) - corner) ? 1 : 0;
        }
    }
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QPoint onMap = QPoint(x, y) + corner;
            if (opaque({x, y}) && (!raster.contains(onMap.x(), onMap.y()) || raster.label(onMap.x(), onMap.y()) != region))
                ++coverage.spilled;
        }
    }
    return coverage;
}

} // namespace assetgen
