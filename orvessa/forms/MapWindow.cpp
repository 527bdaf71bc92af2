// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapWindow.h"

#include "pictures/Pictures.h"
#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QCoreApplication>

#include <QIcon>
#include <QImage>

#include <algorithm>

namespace {

// The map's area at the window's top left, closed off by the lines under it and right of it.
constexpr int MapWidthTwips = 5400;
constexpr int MapHeightTwips = 6360;

// The nine parts of the map, by rows from the north.
constexpr const char *Parts[3][3] = {
    {QT_TRANSLATE_NOOP("MapWindow", "nord-ovest"), QT_TRANSLATE_NOOP("MapWindow", "nord"),
     QT_TRANSLATE_NOOP("MapWindow", "nord-est")},
    {QT_TRANSLATE_NOOP("MapWindow", "ovest"), QT_TRANSLATE_NOOP("MapWindow", "centro"),
     QT_TRANSLATE_NOOP("MapWindow", "est")},
    {QT_TRANSLATE_NOOP("MapWindow", "sud-ovest"), QT_TRANSLATE_NOOP("MapWindow", "sud"),
     QT_TRANSLATE_NOOP("MapWindow", "sud-est")},
};

// The third (0, 1 or 2) of a length in which a position lies; outside it, the nearest.
int third(int position, int length)
{
    return std::clamp(position * 3 / length, 0, 2);
}

} // namespace

QString MapWindow::partOfMap(QPoint centre)
{
    const int column = third(centre.x(), toolkit::twipsToPixels(MapWidthTwips));
    const int row = third(centre.y(), toolkit::twipsToPixels(MapHeightTwips));
    return QCoreApplication::translate("MapWindow", Parts[row][column]);
}

MapWindow::MapWindow(const QString &name, quint32 background, Picture picture)
    : toolkit::Window(name)
{
    surface = new toolkit::DrawingSurface;
    setClientWidget(surface);
    setClientSizeTwips(9510, 7785);
    setBackgroundColour(toolkit::fromOleColour(background));
    setFont(toolkit::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowIcon(pictures::icon(artwork::Icon::HappyFace));
    // The built-in picture at the designed density, drawn from the map at any other.
    if (picture == Picture::Outline)
        surface->setBackgroundPicture(pictures::outlineMap(1.0), &pictures::outlineMap);
    else
        surface->setBackgroundPicture(pictures::silhouette(1.0), &pictures::silhouette);
    surface->addLine(0, MapHeightTwips, MapWidthTwips, MapHeightTwips); // Line1, under the map
    surface->addLine(MapWidthTwips, 0, MapWidthTwips, MapHeightTwips);  // Line2, right of the map
    surface->addLine(5160, 2280, 5400, 2280); // Line3, closing the coast at the map's edge
}

void MapWindow::fillRegion(QPoint point, const QColor &colour)
{
    surface->floodFill(point, colour);
}
