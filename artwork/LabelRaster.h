// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MapData.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

// The map as pixels: which region, land or sea each pixel of the picture shows. A pixel
// belongs to a shape when its centre lies inside it (even-odd rule), so every picture
// drawn from this raster agrees pixel for pixel on where each region is.
namespace artwork {

inline constexpr int Land = 20;   // any neighbouring land: one grey area, no inner borders
inline constexpr int Sea = 21;

// The number of raster pixels that `mapPixels` map pixels take at a scale.
int rasterSize(int mapPixels, double scale);

class LabelRaster
{
public:
    // `scale` raster pixels to one pixel of the map picture: 1 for the shipped 358 x 423
    // pictures, the screen's device pixels per map pixel for a sharp one. The outline stays
    // one raster pixel thick at every scale.
    explicit LabelRaster(const MapData &map, double scale = 1.0);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    int label(int x, int y) const { return m_labels[size_t(y) * m_width + x]; }
    bool isRegion(int x, int y) const { return label(x, y) < Land; }
    // Which polygon of the map the pixel lies in (a mainland or one island), -1 for the sea.
    int polygon(int x, int y) const { return m_polygons[size_t(y) * m_width + x]; }

    // The one-pixel outline that closes every region against a four-way fill: a pixel is
    // on it when its right or lower neighbour carries another label, and a region pixel
    // on the picture's edge is on it as well. Two mendings make every polygon of a region
    // one white piece, so that a fill paints all of it (see drawOutline).
    bool onOutline(int x, int y) const { return m_outline[size_t(y) * m_width + x] != 0; }

    // The same rule between land and sea only: the coast lines of the neighbouring lands.
    bool onLandCoast(int x, int y) const;

    int pixelCount(int region) const;
    QRect bounds(int region) const;   // the pixels of the region, islands included

    // Pairs of different labels that touch side by side anywhere in the picture.
    bool touches(int a, int b) const;

private:
    void drawOutline();
    void joinNecks();
    void closeCutOffPieces();

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_labels;
    std::vector<int> m_polygons;
    std::vector<std::uint8_t> m_touching;   // (Sea + 1) squared flags
    std::vector<std::uint8_t> m_outline;
};

} // namespace artwork
