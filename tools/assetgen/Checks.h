// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LabelRaster.h"
#include "MapData.h"

#include "RegionTables.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// What the exercises rely on, measured on the pictures: a fill from a region's fill point
// paints that region and nothing else, the small buttons stand inside their regions, and a
// region's picture put at its drop zone's corner covers the region on the silhouette.
namespace assetgen {

// The map, its raster and the drawings are the program's own artwork.
using namespace artwork;

struct FillResult
{
    int painted = 0;    // pixels the fill reached
    int strayed = 0;    // of those, pixels that are not the region's (another region, sea,
                        // land, or beyond the picture's edge)
};

// Fills the outline map, laid on a larger white surface without any lines around it, from
// `start`, the way the exercises fill it: four-way, stopping at black.
FillResult fillFrom(const QImage &outlineMap, const LabelRaster &raster, int region, QPoint start);

// The white pixels of the region (not on an outline), all of them or those of one polygon:
// a fill reaches all white pixels of the polygon it starts in.
int whitePixels(const LabelRaster &raster, int region, int polygon = -1);

// The part of a 200 x 200 twip button at (left, top) that lies outside the shape, in
// square pixels; 0 when the button is wholly inside.
double buttonOverhang(const Shape &shape, regions::TwipsPoint button);

// Among the positions on whole pixels within `reach` pixels of `from` (each way), the one
// nearest to `from` where the button lies wholly inside the shape; when there is none,
// the one with the least overhang.
regions::TwipsPoint bestButtonPosition(const Shape &shape, regions::TwipsPoint from, int reach);

// The top-left corner of a drop zone in pixels.
QPoint zoneCorner(const regions::TwipsRect &zone);

struct Coverage
{
    int covered = 0;   // region pixels under an opaque pixel of the picture
    int total = 0;     // region pixels
    int spilled = 0;   // opaque pixels of the picture off the region
    double percent() const { return total ? 100.0 * covered / total : 0.0; }
};

Coverage pictureCoverage(const LabelRaster &raster, int region, const QImage &picture, QPoint corner);

} // namespace assetgen
