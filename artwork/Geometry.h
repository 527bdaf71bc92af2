// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MapData.h"

#include <QRectF>

// Exact geometry on the map outlines, for the questions a raster cannot answer to a
// fraction of a pixel: does a small button lie inside its region, and if not by how much.
namespace artwork {

bool containsPoint(const Shape &shape, QPointF point);   // even-odd, over all rings

// The area of the rectangle that the shape covers, in square pixels.
double coveredArea(const Shape &shape, const QRectF &rect);

} // namespace artwork
