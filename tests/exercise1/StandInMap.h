// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RegionTables.h"

#include <QImage>
#include <vector>

namespace testing {

// A stand-in for the outline map, for builds that do not carry the real picture yet: each
// region is the cell of pixels nearest its fill point, white inside one-pixel black
// outlines, with light cyan sea beyond and a grey neighbouring land in one corner. A pixel
// is black where its right or lower neighbour lies elsewhere, so that no path through side
// neighbours leads out of a region without crossing black, as on the real map.
inline QImage standInOutlineMap()
{
    constexpr int Width = 358, Height = 423;
    constexpr int Sea = regions::Count, Land = regions::Count + 1;
    constexpr int Reach = 45; // pixels from its fill point to a region's coast
    std::vector<int> where(Width * Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            int nearest = Sea;
            int best = Reach * Reach;
            for (int i = 0; i < regions::Count; ++i) {
                const int dx = x - regions::Catalogue[i].fillX;
                const int dy = y - regions::Catalogue[i].fillY;
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    nearest = i;
                }
            }
            where[y * Width + x] = x > 320 && y < 60 ? Land : nearest;
        }
    }
    QImage map(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int here = where[y * Width + x];
            const bool edge = (x + 1 < Width && where[y * Width + x + 1] != here)
                              || (y + 1 < Height && where[(y + 1) * Width + x] != here);
            QRgb colour = here == Sea ? qRgb(132, 255, 255) : here == Land ? qRgb(192, 192, 192) : qRgb(255, 255, 255);
            map.setPixel(x, y, edge ? qRgb(0, 0, 0) : colour);
        }
    }
    return map;
}

} // namespace testing
