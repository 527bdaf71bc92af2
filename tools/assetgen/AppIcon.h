// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// The program's icon for the desktop's menus and software centres: the flag of Orvessa on
// its pole, as in the windows' icons, drawn once as vector shapes. The scalable picture and
// every pixel size come from these same shapes, so they agree.
namespace assetgen {

inline const QList<int> AppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

QImage appIcon(int size);      // drawn at size x size pixels, transparent around the flag
QByteArray appIconSvg();       // the same shapes as an SVG document of 256 x 256 units

} // namespace assetgen
