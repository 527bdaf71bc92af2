// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LabelRaster.h"
#include "MapData.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// Every file the generator makes, with its place in the source tree.
namespace assetgen {

// The map, its raster and the drawings are the program's own artwork.
using namespace artwork;

struct Asset
{
    QString path;       // relative to the root of the source tree
    QByteArray bytes;
};

struct MadeAssets
{
    std::vector<Asset> files;
    QImage outlineMap;                   // as drawn, for the checks
    std::vector<QImage> regionPictures;  // catalogue order
};

MadeAssets makeAssets(const MapData &map, const LabelRaster &raster);

} // namespace assetgen
