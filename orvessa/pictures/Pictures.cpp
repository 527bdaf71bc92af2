// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "toolkit/KeptDrawings.h"

#include <LabelRaster.h>
#include <MapData.h>
#include <MapPictures.h>

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QtDebug>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

namespace pictures {

namespace {

constexpr QSize MapSize(358, 423);
constexpr QSize SmallMapSize(110, 130);

// Ratios are told apart to a thousandth; a window resized by one pixel may well land on
// the same one.
int ratioKey(double ratio) { return int(std::lround(ratio * 1000.0)); }

// A few drawings of each kind are kept: the one the windows show now and those of a
// window that was just made larger or smaller.
template <typename Picture>
using RatioCache = toolkit::KeptDrawings<int, Picture>;

const artwork::MapData &mapData()
{
    static const artwork::MapData map = [] {
        artwork::MapData data;
        QString error;
        if (!artwork::loadMap(QStringLiteral(":/map/orvessa-map.json"), data, error))
            qFatal("The built-in map cannot be read: %s", qPrintable(error));
        return data;
    }();
    return map;
}

// The region colours of the shipped pictures, chosen on the designed raster, so every
// density shows the same colours.
const std::array<QColor, 20> &regionColours()
{
    static const std::array<QColor, 20> colours = artwork::regionColours(raster(1.0));
    return colours;
}

QImage builtIn(const char *name)
{
    return QImage(QStringLiteral(":/pictures/%1").arg(QLatin1String(name)));
}

QSize deviceSize(QSize designed, double ratio)
{
    return QSize(artwork::rasterSize(designed.width(), ratio), artwork::rasterSize(designed.height(), ratio));
}

// The built-in file of an icon; null for one that is only ever drawn.
const char *fileOf(artwork::Icon icon)
{
    switch (icon) {
    case artwork::Icon::Flag:
        return "flag-32.gif";
    case artwork::Icon::Waving:
        return "waving-32.gif";
    case artwork::Icon::HappyFace:
        return "face-happy-32.gif";
    case artwork::Icon::SadFace:
        return "face-sad-32.gif";
    case artwork::Icon::Speaker:
        break;
    }
    return nullptr;
}

// An icon that gives its built-in files at their own sizes and draws its design at any
// other size, when a screen first asks for it.
class DrawnIconEngine : public QIconEngine
{
public:
    using Draw = std::function<QImage(QSize)>;
    DrawnIconEngine(QStringList files, Draw draw)
        : m_files(std::move(files))
        , m_draw(std::move(draw))
    {
    }

    QIconEngine *clone() const override { return new DrawnIconEngine(m_files, m_draw); }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    // The sizes of the built-in files, read from their headers; any other is drawn.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const QString &file : m_files)
            sizes.append(QImageReader(file).size());
        return sizes;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        QPixmap &drawn = m_pixmaps[QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height())];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(picture(size));
        if (mode == QIcon::Disabled || mode == QIcon::Selected)
            return QIcon(drawn).pixmap(size, mode);
        return drawn;
    }

private:
    QImage picture(QSize size) const
    {
        for (const QString &file : m_files) {
            QImage image(file);
            if (image.size() == size)
                return image;
        }
        return m_draw(size);
    }

    QStringList m_files;
    Draw m_draw;
    QHash<QString, QPixmap> m_pixmaps;
};

} // namespace

const artwork::LabelRaster &raster(double ratio)
{
    static RatioCache<artwork::LabelRaster> cache;
    return cache.get(ratioKey(ratio), [ratio] { return artwork::LabelRaster(mapData(), ratio); });
}

QImage outlineMap(double ratio)
{
    if (isDesigned(ratio)) {
        // Decoded once: decoding it at every opening of a map window took half the time.
        static const QImage designed = builtIn("outline-map.gif");
        return designed;
    }
    static RatioCache<QImage> cache;
    return cache.get(ratioKey(ratio), [ratio] { return artwork::outlineMap(raster(ratio)); });
}

QImage silhouette(double ratio)
{
    if (isDesigned(ratio)) {
        // Decoded once, like the outline map: the same picture every time also lets a map
        // window find its drawing already made.
        static const QImage designed = builtIn("silhouette.bmp");
        return designed;
    }
    static RatioCache<QImage> cache;
    return cache.get(ratioKey(ratio), [ratio] { return artwork::silhouette(raster(ratio)); });
}

QImage colouredMap(double ratio)
{
    if (isDesigned(ratio))
        return builtIn("coloured-map.bmp");
    static RatioCache<QImage> cache;
    return cache.get(ratioKey(ratio), [ratio] {
        return artwork::colouredMap(mapData(), regionColours(), deviceSize(MapSize, ratio));
    });
}

QImage smallMap(double ratio)
{
    if (isDesigned(ratio))
        return builtIn("small-map.gif");
    return artwork::colouredMap(mapData(), regionColours(), deviceSize(SmallMapSize, ratio));
}

QImage regionPicture(int region, double ratio, QPoint corner)
{
    return artwork::regionPicture(raster(ratio), region, regionColours()[size_t(region)], corner);
}

QImage iconPicture(artwork::Icon icon, QSize devicePixels)
{
    // Every exercise window shows both faces at the same size: drawn once for all of them.
    using Key = std::tuple<artwork::Icon, int, int>;
    static toolkit::KeptDrawings<Key, QImage, 4> cache;
    return cache.get(Key(icon, devicePixels.width(), devicePixels.height()),
                     [=] { return artwork::iconPicture(icon, devicePixels); });
}

QIcon icon(artwork::Icon icon)
{
    QStringList files;
    if (const char *file = fileOf(icon))
        files.append(QStringLiteral(":/pictures/%1").arg(QLatin1String(file)));
    return QIcon(new DrawnIconEngine(files, [icon](QSize size) { return artwork::iconPicture(icon, size); }));
}

QIcon drawnIcon(std::function<QImage(QSize)> draw)
{
    return QIcon(new DrawnIconEngine({}, std::move(draw)));
}

QIcon smallMapIcon()
{
    return QIcon(new DrawnIconEngine({QStringLiteral(":/pictures/small-map.gif")}, [](QSize size) {
        return artwork::colouredMap(mapData(), regionColours(), size);
    }));
}

} // namespace pictures
