// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloodFill.h"

#include <vector>

namespace toolkit {

int floodFill(QImage &surface, QPoint start, const QColor &fill, const QColor &border, QRect *bounds)
{
    if (bounds)
        *bounds = QRect();
    Q_ASSERT(surface.format() == QImage::Format_RGB32 || surface.format() == QImage::Format_ARGB32
             || surface.format() == QImage::Format_ARGB32_Premultiplied);
    const int width = surface.width();
    const int height = surface.height();
    if (!QRect(0, 0, width, height).contains(start))
        return 0;

    const QRgb stop = border.rgb() & RGB_MASK;
    const QRgb paint = fill.rgb() | 0xFF000000u;
    // The rows are reached from the image's bits, fetched once: scanLine() checks on every
    // call whether the image must be detached, which would cost more than the fill itself.
    uchar *const bits = surface.bits();
    const qsizetype stride = surface.bytesPerLine();
    auto row = [bits, stride](int y) { return reinterpret_cast<QRgb *>(bits + y * stride); };
    std::vector<quint8> visited(size_t(width) * size_t(height), 0);
    auto open = [&](int x, int y) {
        return !visited[size_t(y) * width + x] && (row(y)[x] & RGB_MASK) != stop;
    };
    if (!open(start.x(), start.y()))
        return 0;

    // Scanline fill: each seed grows into the whole run of its row, and the rows above and
    // below get one seed per run of open pixels alongside it.
    int painted = 0;
    QRect touched;
    std::vector<QPoint> seeds{start};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int y = seed.y();
        if (!open(seed.x(), y))
            continue;
        int left = seed.x();
        while (left > 0 && open(left - 1, y))
            --left;
        int right = seed.x();
        while (right + 1 < width && open(right + 1, y))
            ++right;
        QRgb *line = row(y);
        quint8 *mark = &visited[size_t(y) * width];
        for (int x = left; x <= right; ++x) {
            line[x] = paint;
            mark[x] = 1;
        }
        painted += right - left + 1;
        touched |= QRect(left, y, right - left + 1, 1);
        for (const int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool o = open(x, ny);
                if (o && !inRun)
                    seeds.emplace_back(x, ny);
                inRun = o;
            }
        }
    }
    if (bounds)
        *bounds = touched;
    return painted;
}

} // namespace toolkit
