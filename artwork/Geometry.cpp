// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"

#include <functional>

namespace artwork {

namespace {

// One step of Sutherland-Hodgman: keeps the part of a closed ring on the inner side of one
// edge of the rectangle. A ring that is not convex may come out with zero-width parts along
// the rectangle's edge; they add nothing to the area, which is all that is measured here.
std::vector<QPointF> clip(const std::vector<QPointF> &points, const std::function<bool(QPointF)> &inside,
                          const std::function<QPointF(QPointF, QPointF)> &cut)
{
    std::vector<QPointF> kept;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF current = points[i];
        const QPointF previous = points[(i + points.size() - 1) % points.size()];
        if (inside(current)) {
            if (!inside(previous))
                kept.push_back(cut(previous, current));
            kept.push_back(current);
        } else if (inside(previous)) {
            kept.push_back(cut(previous, current));
        }
    }
    return kept;
}

QPointF atX(QPointF a, QPointF b, double x)
{
    return {x, a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x())};
}

QPointF atY(QPointF a, QPointF b, double y)
{
    return {a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()), y};
}

// Shoelace sum with y downwards: positive for the clockwise outer rings, negative for holes.
double signedArea(const std::vector<QPointF> &points)
{
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF a = points[i];
        const QPointF b = points[(i + 1) % points.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

} // namespace

bool containsPoint(const Shape &shape, QPointF point)
{
    bool inside = false;
    for (const Polygon &polygon : shape) {
        for (const Ring &ring : polygon) {
            for (size_t i = 0; i + 1 < ring.size(); ++i) {
                const QPointF a = ring[i];
                const QPointF b = ring[i + 1];
                if ((a.y() <= point.y()) != (b.y() <= point.y()) && atY(a, b, point.y()).x() > point.x())
                    inside = !inside;
            }
        }
    }
    return inside;
}

double coveredArea(const Shape &shape, const QRectF &rect)
{
    double area = 0;
    for (const Polygon &polygon : shape) {
        for (const Ring &ring : polygon) {
            std::vector<QPointF> points(ring.begin(), ring.end() - 1);
            points = clip(points, [&](QPointF p) { return p.x() >= rect.left(); },
                          [&](QPointF a, QPointF b) { return atX(a, b, rect.left()); });
            points = clip(points, [&](QPointF p) { return p.x() <= rect.right(); },
                          [&](QPointF a, QPointF b) { return atX(a, b, rect.right()); });
            points = clip(points, [&](QPointF p) { return p.y() >= rect.top(); },
                          [&](QPointF a, QPointF b) { return atY(a, b, rect.top()); });
            points = clip(points, [&](QPointF p) { return p.y() <= rect.bottom(); },
                          [&](QPointF a, QPointF b) { return atY(a, b, rect.bottom()); });
            if (points.size() >= 3)
                area += signedArea(points);
        }
    }
    return area;
}

} // namespace artwork
