// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Icons.h>

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <functional>

namespace artwork {
class LabelRaster;
}

// The program's built-in pictures at any resolution. `ratio` is the number of device pixels
// that one pixel of the designed layout takes on the screen: the window's layout scale times
// the screen's device pixel ratio. At 1 every picture is the built-in file itself, so the
// designed look stays exactly as it was; at any other ratio the picture is drawn afresh from
// the map data and the icon designs, sharp at that density, and kept for the next window.
// Nothing is drawn before a window asks, so start-up does not pay for it.
namespace pictures {

// The map pictures, 358 x 423 designed pixels: white regions in one-device-pixel outlines
// on the sea, the black silhouette, and the coloured map that the puzzle cuts.
QImage outlineMap(double ratio);
QImage silhouette(double ratio);
QImage colouredMap(double ratio);

// The start button's small coloured map, 110 x 130 designed pixels.
QImage smallMap(double ratio);

// The picture of one region, drawn from the raster at `ratio` with its top-left corner at
// `corner`, given in device pixels of that raster (transparent around the region).
QImage regionPicture(int region, double ratio, QPoint corner);

// The raster of the map at a ratio: which region each device pixel shows.
const artwork::LabelRaster &raster(double ratio);

// An icon drawn at a size in device pixels (stretched when not square), for a picture box.
QImage iconPicture(artwork::Icon icon, QSize devicePixels);

// An icon for a window, a button or the program: the built-in file at its own size, the
// design drawn afresh at any other size a screen asks for (an icon without a file, at every
// size).
QIcon icon(artwork::Icon icon);
QIcon smallMapIcon();
// An icon with no file, drawn by `draw` at each size a screen asks for.
QIcon drawnIcon(std::function<QImage(QSize)> draw);

// Whether a ratio is the designed one (the built-in files are used as they are).
inline bool isDesigned(double ratio) { return ratio > 0.999 && ratio < 1.001; }

} // namespace pictures
