// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapWindow.h"

#include "pictures/Pictures.h"
#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Fonts.h"

#include <QIcon>
#include <QImage>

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
    surface->addLine(0, 6360, 5400, 6360);    // Line1, under the map
    surface->addLine(5400, 0, 5400, 6360);    // Line2, right of the map
    surface->addLine(5160, 2280, 5400, 2280); // Line3, closing the coast at the map's edge
}

void MapWindow::fillRegion(QPoint point, const QColor &colour)
{
    surface->floodFill(point, colour);
}
