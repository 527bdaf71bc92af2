// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>

// Reduction of a drawn picture to a fixed table of colours, the same way every time.
namespace artwork {

// Maps every pixel to the nearest opaque colour of `table` (plain distance in red, green and
// blue). When the table holds a colour with alpha 0, pixels less than half opaque take it,
// so a smooth edge becomes a clean one in the colour of the line it belongs to.
QImage reduceToTable(const QImage &picture, const QList<QRgb> &table);

// The table entry of transparent pixels.
inline constexpr QRgb Transparent = 0x00000000;

} // namespace artwork
