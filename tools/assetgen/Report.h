// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Assets.h"
#include "LabelRaster.h"
#include "MapData.h"

#include <QTextStream>

namespace assetgen {

// The map, its raster and the drawings are the program's own artwork.
using namespace artwork;

// Checks the made pictures against the region tables of the program. Writes one line per
// region (fill, buttons, picture coverage) to `out` when `verbose`, and every failure with
// the position that would mend it in any case. Returns whether everything holds.
bool checkAssets(const MapData &map, const LabelRaster &raster, const MadeAssets &made, QTextStream &out, bool verbose);

} // namespace assetgen
