// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapWindow.h"

#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Fonts.h"

#include <QIcon>
#include <QImage>

namespace {

// The built-in outline map never changes, so it is decoded once, when the first map window
// opens: decoding it again took nearly half the time of opening one.
const QImage &outlineMap()
{
    static const QImage map(QStringLiteral(":/pictures/outline-map.gif"));
    return map;
}

} // namespace

MapWindow::MapWindow(const QString &name, quint32 background, Picture picture)
    : toolkit::Window(name)
{
    surface = new toolkit::DrawingSurface;
    setClientWidget(surface);
    setClientSizeTwips(9510, 7785);
    setBackgroundColour(toolkit::fromOleColour(background));
    setFont(toolkit::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/face-happy-32.gif")));
    surface->setBackgroundPicture(picture == Picture::Outline
                                      ? outlineMap()
                                      : QImage(QStringLiteral(":/pictures/silhouette.bmp")));
    surface->addLine(0, 6360, 5400, 6360);    // Line1, under the map
    surface->addLine(5400, 0, 5400, 6360);    // Line2, right of the map
    surface->addLine(5160, 2280, 5400, 2280); // Line3, closing the coast at the map's edge
}

void MapWindow::fillRegion(QPoint point, const QColor &colour)
{
    surface->floodFill(point, colour);
}
