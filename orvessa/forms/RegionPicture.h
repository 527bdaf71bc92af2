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

// The picture of a region for a screen that shows `ratio` device pixels to a designed
// pixel: from 1.5 on, the companion drawn for two or three device pixels (`<name>@2x.gif`,
// `<name>@3x.gif`, whichever is nearest above, three at most) with its device pixel ratio
// set; a companion that is missing or fails the same checks as the 1x file (at its own
// scale) gives way to the 1x picture `<name>.gif`, which may in turn be null.
QImage loadRegionPicture(const QString &folder, const QString &name, double ratio);
