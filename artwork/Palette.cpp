// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <limits>

namespace artwork {

// Replaces each pixel by the index of the closest table colour, judged on its own without
// dithering, so equal pixels get equal indices. Indices are stored in one byte, which limits the
// table to 256 entries. An entry with alpha 0 is set aside for see-through pixels; without one,
// alpha is ignored.
QImage reduceToTable(const QImage &picture, const QList<QRgb> &table)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    int transparent = -1;
    for (int i = 0; i < table.size(); ++i)
        if (qAlpha(table[i]) == 0)
            transparent = i;

    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // Alpha 127 becomes transparent, 128 is matched as a full colour.
            if (transparent >= 0 && qAlpha(in[x]) < 128) {
                out[x] = uchar(transparent);
                continue;
            }
            const int red = qRed(in[x]);
            const int green = qGreen(in[x]);
            const int blue = qBlue(in[x]);
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            for (int i = 0; i < table.size(); ++i) {
                // Its red, green and blue could otherwise win the match and punch holes into
                // opaque areas.
                if (i == transparent)
                    continue;
                const int dr = red - qRed(table[i]);
                const int dg = green - qGreen(table[i]);
                const int db = blue - qBlue(table[i]);
                const int distance = dr * dr + dg * dg + db * db;
                // On a tie the earlier entry stays.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            out[x] = uchar(best);
        }
    }
    return indexed;
}

} // namespace artwork
