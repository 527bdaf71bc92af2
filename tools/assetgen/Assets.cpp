// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"

#include "AppIcon.h"
#include "Checks.h"
#include "Clips.h"
#include "Encoders.h"
#include "Icons.h"
#include "MapPictures.h"

#include "RegionTables.h"

namespace assetgen {

MadeAssets makeAssets(const MapData &map, const LabelRaster &raster)
{
    MadeAssets made;
    auto add = [&made](const QString &path, const QByteArray &bytes) { made.files.push_back({path, bytes}); };
    const QString pictures = QStringLiteral("orvessa/pictures/");

    made.outlineMap = outlineMap(raster);
    const std::array<QColor, 20> colours = regionColours(raster);
    const QSize mapSize(map.width, map.height);
    add(pictures + "outline-map.gif", encodeGif(made.outlineMap));
    add(pictures + "silhouette.bmp", encodeBmp24(silhouette(raster)));
    add(pictures + "coloured-map.bmp", encodeBmp24(colouredMap(map, colours, mapSize)));
    add(pictures + "small-map.gif", encodeGif(indexedColouredMap(map, colours, QSize(110, 130))));
    add(pictures + "flag-32.gif", encodeGif(flagIcon(32)));
    add(pictures + "flag-16.gif", encodeGif(flagIcon(16)));
    add(pictures + "waving-32.gif", encodeGif(wavingIcon()));
    add(pictures + "face-happy-32.gif", encodeGif(happyFaceIcon()));
    add(pictures + "face-sad-32.gif", encodeGif(sadFaceIcon()));

    add(QStringLiteral("GiocoPuzzle/resources/cursor.png"), encodePng(arrowCursor()));
    add(QStringLiteral("GiocoPuzzle/resources/toolbox.bmp"), encodeBmp4(toolboxBitmap()));

    for (int i = 0; i < regions::Count; ++i) {
        const QImage picture = regionPicture(raster, i, colours[i], zoneCorner(regions::DropZones[i]));
        made.regionPictures.push_back(picture);
        add(QStringLiteral("assets/%1.gif").arg(QString::fromUtf8(regions::Catalogue[i].name)), encodeGif(picture));
    }
    // Companions for screens of two and three device pixels to the pixel, drawn from a
    // raster that fine (outline one device pixel), each exactly that many times the 1x
    // picture's size so that it stands on the same place of the map.
    for (const int ratio : {2, 3}) {
        const LabelRaster fine(map, ratio);
        for (int i = 0; i < regions::Count; ++i) {
            const QImage &single = made.regionPictures[size_t(i)];
            const QImage picture = regionPicture(fine, i, colours[i], zoneCorner(regions::DropZones[i]) * ratio)
                                       .copy(QRect(QPoint(0, 0), single.size() * ratio));
            add(QStringLiteral("assets/%1@%2x.gif").arg(QString::fromUtf8(regions::Catalogue[i].name)).arg(ratio),
                encodeGif(picture));
        }
    }

    // The desktop's icon of the program, in the hicolor theme's folders under packaging/.
    const QString appId = QStringLiteral(ORVESSA_APP_ID);
    const QString hicolor = QStringLiteral("packaging/icons/hicolor/");
    for (const int size : AppIconSizes)
        add(hicolor + QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(appId), encodePng(appIcon(size)));
    add(hicolor + QStringLiteral("scalable/apps/%1.svg").arg(appId), appIconSvg());

    for (int n = 1; n <= 4; ++n)
        add(QStringLiteral("assets/suoni/si%1.wav").arg(n), encodeWav(rightAnswerClip(n), ClipSampleRate));
    add(QStringLiteral("assets/suoni/no.wav"), encodeWav(wrongAnswerClip(), ClipSampleRate));
    return made;
}

} // namespace assetgen
