// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Checks.h"

#include <algorithm>

#include "RegionTables.h"

namespace assetgen {

namespace {

// Turns the measurements into a verdict per region and a readable report. For each catalogue entry
// it fills the outline map, judges the region's button and the capital's, and lays the region's
// picture on its drop zone; one failure makes the region fail, and one failing region makes the
// whole result false. The same index selects a region in the map, the raster, the pictures and the
// program's tables, so their order must agree.
struct ButtonVerdict
{
    bool ok;
    QString text;
};

// A button must stand wholly inside its region. Where the region is too narrow for that
// anywhere, the button must stick out as little as anywhere near it (within Nearby pixels),
// so a capital's button may stay by its capital rather than move to the widest spot.
ButtonVerdict judgeButton(const Shape &shape, regions::TwipsPoint button)
{
    constexpr int Anywhere = 60;
    constexpr int Nearby = 15;
    const double overhang = buttonOverhang(shape, button);
    // Comparing with exactly 0 works because buttonOverhang returns 0 for anything below its
    // tolerance.
    if (overhang == 0)
        return {true, QStringLiteral("inside")};
    // The wide search tries 121 x 121 positions, so it runs only for a button that sticks out. One
    // fitting position is enough to fail the button.
    const regions::TwipsPoint fitting = bestButtonPosition(shape, button, Anywhere);
    if (buttonOverhang(shape, fitting) == 0)
        return {false, QStringLiteral("FAIL %1 px2 outside; fits at %2, %3").arg(overhang, 0, 'f', 1).arg(fitting.left).arg(fitting.top)};
    const regions::TwipsPoint nearby = bestButtonPosition(shape, button, Nearby);
    const double least = buttonOverhang(shape, nearby);
    // In square pixels: a 200 twip button covers 40000 / 225, about 177.8, so 8.9 outside is
    // reported as 5%.
    const double area = double(regions::ButtonSizeTwips * regions::ButtonSizeTwips) / (15 * 15);
    const QString text = QStringLiteral("no room: %1 px2 (%2%) outside").arg(overhang, 0, 'f', 1).arg(100 * overhang / area, 0, 'f', 0);
    // The nearby search starts from the button's own position, so `least` is not above `overhang`
    // beyond rounding. When the two agree, no spot in reach is better and the button passes.
    if (overhang <= least + 1e-6)
        return {true, text + QStringLiteral(", least nearby")};
    return {false, QStringLiteral("FAIL ") + text + QStringLiteral("; %1 px2 at %2, %3").arg(least, 0, 'f', 1).arg(nearby.left).arg(nearby.top)};
}

} // namespace

bool checkAssets(const MapData &map, const LabelRaster &raster, const MadeAssets &made, QTextStream &out, bool verbose)
{
    bool allOk = true;
    // The loop below indexes the map's lists up to regions::Count, so a different number of
    // regions ends the check here.
    if (int(map.regions.size()) != regions::Count) {
        out << "the map holds " << map.regions.size() << " regions, the catalogue " << regions::Count << "\n";
        return false;
    }
    if (verbose)
        out << "region                  fill: painted/white/all white/all  stray | button | capital button | picture coverage\n";
    for (int i = 0; i < regions::Count; ++i) {
        const regions::Region &entry = regions::Catalogue[i];
        const QString name = QString::fromUtf8(entry.name);
        bool ok = map.names[i] == name;
        if (!ok)
            out << "region " << i << " is " << map.names[i] << " on the map but " << name << " in the catalogue\n";

        // The fill must paint the whole part of the region it starts in (the mainland, or the
        // main island), and nothing else; only other islands of the region stay white.
        const QPoint start(entry.fillX, entry.fillY);
        const FillResult fill = fillFrom(made.outlineMap, raster, i, start);
        // A start outside the raster gives -1, which makes whitePixels count the whole region
        // instead of one polygon.
        const int part = raster.contains(start.x(), start.y()) ? raster.polygon(start.x(), start.y()) : -1;
        const int white = whitePixels(raster, i, part);
        // Without the test for more than 0, a fill that paints nothing would pass wherever the
        // white count is 0 as well.
        const bool fillOk = fill.painted > 0 && fill.painted == white && fill.strayed == 0;
        const ButtonVerdict button = judgeButton(map.regions[i], regions::RegionButtons[i]);
        const ButtonVerdict capital = judgeButton(map.regions[i], regions::CapitalButtons[i]);
        const Coverage coverage = pictureCoverage(raster, i, made.regionPictures[i], zoneCorner(regions::DropZones[i]));
        // Compares the counts, not the percentage: 9999 of 10000 pixels would print as 100.0% and
        // still fail.
        const bool coverageOk = coverage.covered == coverage.total && coverage.spilled == 0;
        ok = ok && fillOk && button.ok && capital.ok && coverageOk;
        allOk = allOk && ok;

        if (verbose || !ok) {
            out << QStringLiteral("%1 %2  %3/%4/%5/%6 %7 | %8 | %9 | %10% (%11 of %12, %13 spilled)")
                       .arg(i, 2)
                       .arg(name, -21)
                       .arg(fill.painted, 5)
                       .arg(white, 5)
                       .arg(whitePixels(raster, i), 5)
                       .arg(raster.pixelCount(i), 5)
                       .arg(fill.strayed ? QStringLiteral("FAIL %1").arg(fill.strayed) : QStringLiteral("0"))
                       .arg(button.text, capital.text)
                       .arg(coverage.percent(), 0, 'f', 1)
                       .arg(coverage.covered)
                       .arg(coverage.total)
                       .arg(coverage.spilled)
                << "\n";
        }
        if (!coverageOk) {
            const QRect box = raster.bounds(i);
            const regions::TwipsRect &zone = regions::DropZones[i];
            // Pixels times 15 give twips again. The minimum moves the corner only left or up: a
            // zone at 900 whose region begins at pixel 58 gets 870, while one already further left
            // keeps its value.
            out << "   the drop zone's corner must move to " << std::min<int>(zone.left, box.left() * 15) << ", "
                << std::min<int>(zone.top, box.top() * 15) << " (is " << zone.left << ", " << zone.top << ")\n";
        }
    }
    out << (allOk ? "all checks hold\n" : "some checks fail\n");
    return allOk;
}

} // namespace assetgen
