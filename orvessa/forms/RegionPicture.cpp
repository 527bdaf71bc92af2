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


QImage load(const QString &path, int scale, bool quiet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return quiet ? QImage() : refuse(path, "cannot be opened");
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
    const auto fitsTheMap = [scale](QSize s) {
        return s.width() <= MapPictureSize.width() * scale && s.height() <= MapPictureSize.height() * scale;
    };
    if (!fitsTheMap(size))
        return refuse(path, "larger than the map");
    QImage image;
    if (!reader.read(&image))
        return refuse(path, "cannot be decoded");
    // The header and the picture's own frame may disagree; what was decoded counts.
    if (!fitsTheMap(image.size()))
        return refuse(path, "larger than the map");
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

QImage loadRegionPicture(const QString &path)
{
    return load(path, 1, false);
}

QImage loadRegionPicture(const QString &folder, const QString &name, double ratio)
{
    const QString single = folder + QLatin1Char('/') + name;
    if (ratio >= 1.5) {
        const int scale = ratio > 2.0 ? 3 : 2;
        // A missing companion is an ordinary installation of the 1x files only: not worth
        // a warning. A damaged one is.
        const QImage companion = load(single + QStringLiteral("@%1x.gif").arg(scale), scale, true);
        if (!companion.isNull())
            return companion;
    }
    return load(single + QStringLiteral(".gif"), 1, false);
}
