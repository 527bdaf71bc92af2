// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

namespace toolkit {

// Paints with `fill` every pixel reachable from `start` through its four side neighbours
// without crossing a pixel of exactly the colour `border`, as a region is filled up to its
// black outline. The fill colour may equal colours already there (a visited mask, not the
// colour, tells what is done). A start outside the image or on the border paints nothing.
// The surface must be a 32-bit RGB image. Returns the number of pixels painted; `bounds`,
// when given, receives the smallest rectangle holding them (empty when none was painted).
int floodFill(QImage &surface, QPoint start, const QColor &fill, const QColor &border = Qt::black,
              QRect *bounds = nullptr);

} // namespace toolkit
