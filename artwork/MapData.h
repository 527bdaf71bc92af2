// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

// The map of Orvessa as data/orvessa-map.json holds it: outlines in pixels of the
// 358 x 423 map picture, regions in catalogue order, then the neighbouring lands.
namespace artwork {

using Ring = std::vector<QPointF>;      // closed: the first point is repeated at the end
using Polygon = std::vector<Ring>;      // ring 0 outside, further rings holes
using Shape = std::vector<Polygon>;     // a region with its islands, or one land

struct MapData
{
    int width = 0;
    int height = 0;
    std::vector<Shape> regions;     // index = catalogue index
    std::vector<QString> names;     // catalogue names, to check against the program's tables
    std::vector<Shape> neighbours;
};

// Reads the map file; on failure returns false and says why in `error`.
bool loadMap(const QString &path, MapData &map, QString &error);

} // namespace artwork
