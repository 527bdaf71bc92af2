// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelRaster.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace artwork {

namespace {

// Where the horizontal line y crosses the edges of a polygon (all its rings). An edge is
// always evaluated from its upper end, so a border shared by two shapes gives both the very
// same crossing and every pixel centre falls to exactly one of them.
std::vector<double> crossings(const Polygon &polygon, double y)
{
    std::vector<double> xs;
    for (const Ring &ring : polygon) {
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
            QPointF a = ring[i];
            QPointF b = ring[i + 1];
            if ((a.y() <= y) == (b.y() <= y))
                continue;
            if (b.y() < a.y() || (b.y() == a.y() && b.x() < a.x()))
                std::swap(a, b);
            xs.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Gives every pixel whose centre lies inside the shape its label, and the number of the
// polygon it lies in (islands are polygons of their own).
// The raster may be finer than the map's pixels: `scale` raster pixels to one map pixel.
void paint(std::vector<std::uint8_t> &labels, std::vector<int> &polygons, int &nextPolygon, int width, int height,
           double scale, const Shape &shape, std::uint8_t label)
{
    for (const Polygon &polygon : shape) {
        const int number = nextPolygon++;
        for (int row = 0; row < height; ++row) {
            const std::vector<double> xs = crossings(polygon, (row + 0.5) / scale);
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Columns whose centre c + 0.5 lies in [xs[k], xs[k + 1]) on the map.
                const int first = std::max(0, int(std::ceil(xs[k] * scale - 0.5)));
                const int last = std::min(width - 1, int(std::ceil(xs[k + 1] * scale - 0.5)) - 1);
                for (int column = first; column <= last; ++column) {
                    labels[size_t(row) * width + column] = label;
                    polygons[size_t(row) * width + column] = number;
                }
            }
        }
    }
}

// Pieces of white pixels: which pixels a four-way fill reaches from one another.
class Pieces
{
public:
    explicit Pieces(size_t count) : m_parent(count)
    {
        for (size_t i = 0; i < count; ++i)
            m_parent[i] = i;
    }
    size_t root(size_t i)
    {
        while (m_parent[i] != i)
            i = m_parent[i] = m_parent[m_parent[i]];
        return i;
    }
    void join(size_t a, size_t b) { m_parent[root(a)] = root(b); }

private:
    std::vector<size_t> m_parent;
};

bool isWhite(const LabelRaster &raster, int x, int y, int region)
{
    return raster.contains(x, y) && raster.label(x, y) == region && !raster.onOutline(x, y);
}

Pieces whitePieces(const LabelRaster &raster)
{
    const int width = raster.width();
    Pieces pieces(size_t(width) * raster.height());
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const int own = raster.label(x, y);
            if (own >= Land || !isWhite(raster, x, y, own))
                continue;
            const size_t here = size_t(y) * width + x;
            if (isWhite(raster, x + 1, y, own))
                pieces.join(here, here + 1);
            if (isWhite(raster, x, y + 1, own))
                pieces.join(here, here + width);
        }
    }
    return pieces;
}

} // namespace

int rasterSize(int mapPixels, double scale)
{
    return std::max(1, int(std::lround(mapPixels * scale)));
}

LabelRaster::LabelRaster(const MapData &map, double scale)
    : m_width(rasterSize(map.width, scale))
    , m_height(rasterSize(map.height, scale))
    , m_labels(size_t(m_width) * m_height, Sea)
    , m_polygons(m_labels.size(), -1)
    , m_touching((Sea + 1) * (Sea + 1), 0)
{
    int nextPolygon = 0;
    for (const Shape &land : map.neighbours)
        paint(m_labels, m_polygons, nextPolygon, m_width, m_height, scale, land, Land);
    for (size_t i = 0; i < map.regions.size() && i < Land; ++i)
        paint(m_labels, m_polygons, nextPolygon, m_width, m_height, scale, map.regions[i], std::uint8_t(i));

    auto touch = [this](int a, int b) {
        if (a != b) {
            m_touching[a * (Sea + 1) + b] = 1;
            m_touching[b * (Sea + 1) + a] = 1;
        }
    };
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (x + 1 < m_width)
                touch(label(x, y), label(x + 1, y));
            if (y + 1 < m_height)
                touch(label(x, y), label(x, y + 1));
        }
    }
    drawOutline();
}

void LabelRaster::drawOutline()
{
    const size_t count = m_labels.size();
    m_outline.assign(count, 0);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const int own = label(x, y);
            const bool edge = own < Land && (x == 0 || y == 0 || x == m_width - 1 || y == m_height - 1);
            m_outline[size_t(y) * m_width + x] = edge || (x + 1 < m_width && label(x + 1, y) != own)
                                                  || (y + 1 < m_height && label(x, y + 1) != own);
        }
    }
    joinNecks();
    closeCutOffPieces();
}

void LabelRaster::joinNecks()
{
    // Where a region is one pixel wide against the sea or a neighbouring land, the rule
    // blackens a pixel that parts two white pieces of the region, and a fill from one never
    // reaches the other. There the pixel turns white and the sea or land pixels to its right
    // and below take the black instead: the pieces join and the region stays closed.
    Pieces pieces = whitePieces(*this);
    const QPoint sides[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 1; y + 1 < m_height; ++y) {
        for (int x = 1; x + 1 < m_width; ++x) {
            const int own = label(x, y);
            if (own >= Land || !onOutline(x, y))
                continue;
            const int right = label(x + 1, y);
            const int below = label(x, y + 1);
            if ((right < Land && right != own) || (below < Land && below != own))
                continue;   // the black there keeps another region closed
            std::vector<size_t> around;
            for (const QPoint side : sides) {
                if (isWhite(*this, x + side.x(), y + side.y(), own)) {
                    const size_t piece = pieces.root(size_t(y + side.y()) * m_width + x + side.x());
                    if (std::find(around.begin(), around.end(), piece) == around.end())
                        around.push_back(piece);
                }
            }
            if (around.size() < 2)
                continue;
            const size_t here = size_t(y) * m_width + x;
            m_outline[here] = 0;
            if (right != own)
                m_outline[here + 1] = 1;
            if (below != own)
                m_outline[here + m_width] = 1;
            for (const size_t piece : around)
                pieces.join(piece, here);
        }
    }
}

void LabelRaster::closeCutOffPieces()
{
    // What is still cut off is a few pixels where a region touches itself only corner to
    // corner. A fill never reaches them, so they would stay white in a painted region: they
    // become part of the outline. Only the largest white piece of each polygon stays.
    Pieces pieces = whitePieces(*this);
    std::vector<int> size(m_labels.size(), 0);
    for (size_t i = 0; i < m_labels.size(); ++i)
        if (m_labels[i] < Land && !m_outline[i])
            ++size[pieces.root(i)];
    std::map<int, size_t> largest;   // polygon -> its largest piece
    for (size_t i = 0; i < m_labels.size(); ++i) {
        if (m_labels[i] >= Land || m_outline[i])
            continue;
        const size_t piece = pieces.root(i);
        const auto found = largest.find(m_polygons[i]);
        if (found == largest.end() || size[piece] > size[found->second]
            || (size[piece] == size[found->second] && piece < found->second))
            largest[m_polygons[i]] = piece;
    }
    for (size_t i = 0; i < m_labels.size(); ++i)
        if (m_labels[i] < Land && !m_outline[i] && pieces.root(i) != largest[m_polygons[i]])
            m_outline[i] = 1;
}

bool LabelRaster::onLandCoast(int x, int y) const
{
    auto coast = [](int a, int b) { return (a == Land && b == Sea) || (a == Sea && b == Land); };
    const int own = label(x, y);
    return (x + 1 < m_width && coast(own, label(x + 1, y))) || (y + 1 < m_height && coast(own, label(x, y + 1)));
}

int LabelRaster::pixelCount(int region) const
{
    return int(std::count(m_labels.begin(), m_labels.end(), std::uint8_t(region)));
}

QRect LabelRaster::bounds(int region) const
{
    QRect box;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (label(x, y) == region)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool LabelRaster::touches(int a, int b) const
{
    return m_touching[a * (Sea + 1) + b] != 0;
}

} // namespace artwork
