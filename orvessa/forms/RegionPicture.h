// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The region pictures ship beside the program, so a damaged installation can leave one
// missing, empty, cut short or not a picture at all. None of that may stop a child's
// series: a picture that cannot be read whole comes back null and the caller shows a
// stand-in.

// No region is larger than the map it is placed on.
inline constexpr QSize MapPictureSize(358, 423);

// Reads the GIF file whole, or gives a null image (and a warning on the log) when the file
// is missing, is not a complete GIF, claims a size larger than the map or cannot be decoded.
// The size is checked before anything is decoded.
QImage loadRegionPicture(const QString &path);
