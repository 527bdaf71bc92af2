// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace artwork {

namespace {

// Turns the JSON map file into the outline lists of a MapData. loadMap checks the file step by
// step and fills the caller's map as it goes, so after a false return the map may be half filled
// and only `error` counts. Regions and neighbouring lands both go through readShape, which unpacks
// polygons, their rings and the [x, y] points.
Shape readShape(const QJsonArray &polygons)
{
    Shape shape;
    for (const QJsonValue &polygonValue : polygons) {
        Polygon polygon;
        for (const QJsonValue &ringValue : polygonValue.toArray()) {
            Ring ring;
            for (const QJsonValue &point : ringValue.toArray()) {
                const QJsonArray xy = point.toArray();
                ring.emplace_back(xy.at(0).toDouble(), xy.at(1).toDouble());
            }
            // A closed ring repeats its first point, so a triangle already takes 4 points;
            // anything shorter encloses no area.
            if (ring.size() >= 4)
                polygon.push_back(std::move(ring));
        }
        if (!polygon.empty())
            shape.push_back(std::move(polygon));
    }
    return shape;
}

} // namespace

bool loadMap(const QString &path, MapData &map, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (document.isNull()) {
        error = QStringLiteral("%1 is not valid JSON: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonObject frame = root.value(QLatin1String("frame")).toObject();
    map.width = frame.value(QLatin1String("width")).toInt();
    map.height = frame.value(QLatin1String("height")).toInt();
    // The index check below counts from the size of this list, so a map that is loaded again must
    // start empty.
    map.regions.clear();
    map.names.clear();
    map.neighbours.clear();
    for (const QJsonValue &value : root.value(QLatin1String("regions")).toArray()) {
        const QJsonObject region = value.toObject();
        // The index must equal the number of regions read so far: the third entry must say 2. A
        // gap, a duplicate or a swap stops the load.
        if (region.value(QLatin1String("index")).toInt() != int(map.regions.size())) {
            error = QStringLiteral("%1: regions are not in catalogue order").arg(path);
            return false;
        }
        map.names.push_back(region.value(QLatin1String("name")).toString());
        map.regions.push_back(readShape(region.value(QLatin1String("polygons")).toArray()));
    }
    for (const QJsonValue &value : root.value(QLatin1String("neighbours")).toArray())
        map.neighbours.push_back(readShape(value.toObject().value(QLatin1String("polygons")).toArray()));
    // A missing key reads as 0, so an absent frame ends here too.
    if (map.width <= 0 || map.height <= 0 || map.regions.empty()) {
        error = QStringLiteral("%1 holds no frame or no regions").arg(path);
        return false;
    }
    return true;
}

} // namespace artwork
