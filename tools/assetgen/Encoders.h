// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// File formats written byte for byte by the generator, so the same input always gives the
// same files: no time stamps, no encoder-chosen settings.
namespace assetgen {

// GIF89a from an 8-bit indexed image (at most 256 colours). A colour of the table whose
// alpha is 0 becomes the transparent index (at most one such colour).
QByteArray encodeGif(const QImage &indexed);

// Windows bitmap, bottom-up, without compression: 24 bits per pixel from an RGB image, or
// 4 bits per pixel from an indexed image of at most 16 colours.
QByteArray encodeBmp24(const QImage &image);
QByteArray encodeBmp4(const QImage &indexed);

// PNG through Qt, which writes no time stamp, from an indexed image whose table may carry
// alpha (the transparent colour).
QByteArray encodePng(const QImage &image);

// RIFF/WAVE with a "fmt " chunk (PCM, mono, 16 bits) and a "data" chunk, nothing else.
QByteArray encodeWav(const std::vector<qint16> &samples, int sampleRate);

} // namespace assetgen
