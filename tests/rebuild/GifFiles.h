// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Region pictures made by the tests themselves: Qt reads GIF but cannot write it, so this
// writes the simplest valid GIF89a there is. Every pixel is an 8-bit code of its own and a
// clear code follows every hundred pixels, so the codes never widen and need no packing.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QSize>
#include <QString>

namespace testing {

// A picture of the given size: a solid block of colour on a transparent border of `margin`
// pixels. The width and height written in the file may be made to claim another size.
inline QByteArray regionGif(QSize size, QColor colour, int margin = 1, QSize claimed = {})
{
    const QSize header = claimed.isValid() ? claimed : size;
    auto le16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); };
    QByteArray gif = "GIF89a" + le16(header.width()) + le16(header.height());
    gif += char(0x86); // global table of 128 colours
    gif += QByteArray(2, '\0');
    QByteArray table(128 * 3, '\0');
    table[3] = char(colour.red());
    table[4] = char(colour.green());
    table[5] = char(colour.blue());
    gif += table;
    gif += QByteArray("\x21\xF9\x04\x01\x00\x00\x00\x00", 8); // index 0 is transparent
    gif += ',' + le16(0) + le16(0) + le16(header.width()) + le16(header.height()) + char(0);

    constexpr char MinimumCodeSize = 7, Clear = char(0x80), End = char(0x81);
    QByteArray codes(1, Clear);
    int sinceClear = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inside = x >= margin && y >= margin && x < size.width() - margin
                                && y < size.height() - margin;
            codes += char(inside ? 1 : 0);
            if (++sinceClear == 100) {
                codes += Clear;
                sinceClear = 0;
            }
        }
    }
    codes += End;
    gif += MinimumCodeSize;
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size()) + block;
    }
    gif += char(0);
    gif += ';';
    return gif;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace testing
