// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LabelRaster.h"
#include "MapData.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <array>

// The pictures of the map that the exercises show, all 358 x 423 but the small one.
namespace artwork {

inline const QColor OutlineWhite{255, 255, 255};
inline const QColor OutlineBlack{0, 0, 0};
inline const QColor OutlineSea{132, 255, 255};
inline const QColor OutlineLand{192, 192, 192};
inline const QColor SilhouetteBackground{255, 248, 255};

// One cheerful colour per region, no two neighbours alike; the coloured map and the region
// pictures share it, so the rebuilt map looks like the puzzle's picture.
std::array<QColor, 20> regionColours(const LabelRaster &raster);

// White regions inside black outlines, light cyan sea, grey neighbouring land (indexed).
QImage outlineMap(const LabelRaster &raster);

// The country solid black, the neighbouring coasts as thin lines, on near-white.
QImage silhouette(const LabelRaster &raster);

// Every region in its colour, blue sea, dark teal land, drawn smooth at the given size.
QImage colouredMap(const MapData &map, const std::array<QColor, 20> &colours, QSize size);

// The same reduced to a fixed table of colours, for a GIF.
QImage indexedColouredMap(const MapData &map, const std::array<QColor, 20> &colours, QSize size);

// The picture of one region, to be placed with its top-left corner at `corner` on the map:
// the region's pixels in its colour with a darker rim, transparent everywhere else.
QImage regionPicture(const LabelRaster &raster, int region, QColor colour, QPoint corner);

} // namespace artwork
