// SPDX-License-Identifier: GPL-3.0-or-later
#include "Encoders.h"

#include <QBuffer>
#include <QtEndian>
#include <gif_lib.h>
#include <memory>

namespace assetgen {

namespace {

// Builds complete files in memory as byte arrays. GIF goes through giflib, whose output arrives in
// a callback that appends to the array and reports the full length as written; PNG goes through
// Qt. Bitmaps and sound are put together by hand from little-endian fields, with sizes computed
// before the data is appended, so header and data must follow the same row and sample arithmetic.
int gifWrite(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The two headers of a bitmap file without compression.
QByteArray bmpHeaders(int width, int height, int bitsPerPixel, int colours, int rowBytes)
{
    // Pixels start after the two headers and the colour table: 54 bytes in without a table, 118
    // with 16 colours.
    const quint32 offset = 14 + 40 + 4 * colours;
    const quint32 imageSize = quint32(rowBytes) * height;
    QByteArray out;
    out.append("BM", 2);
    appendLe32(out, offset + imageSize);
    appendLe32(out, 0);
    appendLe32(out, offset);
    appendLe32(out, 40);
    appendLe32(out, quint32(width));
    // A positive height means the rows are stored from the bottom up, which is why both bitmap
    // encoders loop from the last row to the first.
    appendLe32(out, quint32(height));
    appendLe16(out, 1);
    appendLe16(out, quint16(bitsPerPixel));
    appendLe32(out, 0);           // no compression
    appendLe32(out, imageSize);
    // The field counts pixels per metre: 96 / 0.0254 is about 3780.
    appendLe32(out, 3780);        // 96 dots per inch
    appendLe32(out, 3780);
    appendLe32(out, quint32(colours));
    appendLe32(out, 0);
    return out;
}

} // namespace

QByteArray encodeGif(const QImage &indexed)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    const QList<QRgb> table = indexed.colorTable();
    Q_ASSERT(!table.isEmpty() && table.size() <= 256);
    // Finds the smallest power of two that holds the table, as a GIF colour map needs: 5 colours
    // give 3 bits and 8 entries, the spare ones black. A single colour still gets 1 bit.
    int bits = 1;
    while ((1 << bits) < table.size())
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    int transparent = NO_TRANSPARENT_COLOR;
    for (int i = 0; i < table.size(); ++i) {
        colours[i] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                  GifByteType(qBlue(table[i]))};
        if (qAlpha(table[i]) == 0)
            transparent = i;
    }

    QByteArray out;
    int error = 0;
    // giflib keeps the address of `out` and writes through it until the file is closed, so the
    // array must stay in place until then.
    GifFileType *gif = EGifOpen(&out, gifWrite, &error);
    Q_ASSERT(gif);
    // Transparency is stored in an extension block that belongs to GIF89a, so that version is
    // chosen before the screen descriptor writes the header.
    EGifSetGifVersion(gif, true);
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> map(
        GifMakeMapObject(1 << bits, colours.data()), GifFreeMapObject);
    EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map.get());
    if (transparent != NO_TRANSPARENT_COLOR) {
        // The control block applies to the image that follows it, so it has to be written before
        // the image descriptor.
        const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    }
    // No local colour map is passed, so the pixels index the global one. Without interlacing the
    // rows go out from top to bottom.
    EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr);
    for (int y = 0; y < indexed.height(); ++y)
        EGifPutLine(gif, const_cast<GifPixelType *>(indexed.constScanLine(y)), indexed.width());
    // Closing writes the end of the GIF and frees the handle; `out` is complete only after this.
    EGifCloseFile(gif, &error);
    return out;
}

QByteArray encodeBmp24(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16. The
    // zero-filled row supplies the padding.
    const int rowBytes = (rgb.width() * 3 + 3) / 4 * 4;
    QByteArray out = bmpHeaders(rgb.width(), rgb.height(), 24, 0, rowBytes);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const QRgb *pixels = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Bitmap pixels are stored blue, green, red.
            row[3 * x] = char(qBlue(pixels[x]));
            row[3 * x + 1] = char(qGreen(pixels[x]));
            row[3 * x + 2] = char(qRed(pixels[x]));
        }
        out.append(row);
    }
    return out;
}

QByteArray encodeBmp4(const QImage &indexed)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8 && indexed.colorCount() <= 16);
    // Two pixels share a byte, and the row is then padded to 4 bytes: 5 pixels need 3 bytes and
    // are stored in 4.
    const int rowBytes = ((indexed.width() + 1) / 2 + 3) / 4 * 4;
    QByteArray out = bmpHeaders(indexed.width(), indexed.height(), 4, 16, rowBytes);
    // The header announces 16 colours, so all 16 entries are written, with black for those the
    // image lacks; otherwise the pixels would not start at the stated offset.
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = i < indexed.colorCount() ? indexed.color(i) : 0;
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    }
    for (int y = indexed.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const uchar *pixels = indexed.constScanLine(y);
        // The left pixel of a pair takes the high four bits: indices 3 and 10 become 0x3A. Every
        // index must be below 16, or it would spill into its neighbour.
        for (int x = 0; x < indexed.width(); ++x)
            row[x / 2] = char(row[x / 2] | (x % 2 ? pixels[x] : pixels[x] << 4));
        out.append(row);
    }
    return out;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

QByteArray encodeWav(const std::vector<qint16> &samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 1000 samples are 2000 data bytes,
    // the field says 2036, and the file has 2044.
    appendLe32(out, 4 + 8 + 16 + 8 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendLe32(out, 16);
    appendLe16(out, 1);                         // PCM
    appendLe16(out, 1);                         // mono
    appendLe32(out, quint32(sampleRate));
    appendLe32(out, quint32(sampleRate) * 2);   // bytes per second
    appendLe16(out, 2);                         // bytes per sample frame
    appendLe16(out, 16);
    out.append("data", 4);
    appendLe32(out, dataBytes);
    for (const qint16 sample : samples)
        appendLe16(out, quint16(sample));
    return out;
}

} // namespace assetgen
