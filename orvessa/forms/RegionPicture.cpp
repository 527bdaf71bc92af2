// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegionPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtDebug>

namespace {

// Far more than a GIF of the whole map can take, however badly compressed.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

QImage refuse(const QString &path, const char *reason)
{
    qWarning("Region picture %s: %s", qPrintable(path), reason);
    return {};
}

} // namespace

QImage loadRegionPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(path, "cannot be opened");
    if (file.size() > MaxFileBytes)
        return refuse(path, "file too large");
    QByteArray bytes = file.readAll();

    // A GIF that was cut short still decodes as a picture with its lower part missing; the
    // trailer byte tells a whole file from one whose end was lost.
    if (!(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) || !bytes.endsWith(';'))
        return refuse(path, "not a complete GIF file");

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refuse(path, "no picture size");
    const auto fitsTheMap = [](QSize s) {
        return s.width() <= MapPictureSize.width() && s.height() <= MapPictureSize.height();
    };
    if (!fitsTheMap(size))
        return refuse(path, "larger than the map");
    QImage image;
    if (!reader.read(&image))
        return refuse(path, "cannot be decoded");
    // The header and the picture's own frame may disagree; what was decoded counts.
    if (!fitsTheMap(image.size()))
        return refuse(path, "larger than the map");
    return image;
}
