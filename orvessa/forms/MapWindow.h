// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

#include <QtGlobal>

class QColor;
class QPoint;

namespace toolkit {
class DrawingSurface;
}

// A window that shows the map of Orvessa at its top left: the outline map (learning the
// names, colouring, capitals) or the black silhouette (rebuilding the country). The client
// area is a drawing surface holding the picture and the three black lines that close the
// map off from the rest of the window, so that no fill leaves it; everything else of the
// window stands on that surface.
class MapWindow : public toolkit::Window
{
    Q_OBJECT
public:
    enum class Picture { Outline, Silhouette };

    MapWindow(const QString &name, quint32 background, Picture picture = Picture::Outline);

    toolkit::DrawingSurface *surface = nullptr;

    // Where a place of the map lies (its centre, in designed pixels of the client area), as a
    // child learns it at school: one of nine parts of the map, from "nord-ovest" through
    // "centro" to "sud-est". It comes from the position alone, so it tells a listener where
    // to look and never which region stands there.
    static QString partOfMap(QPoint centre);

protected:
    // Paints the region around `point` (a pixel of the map) in `colour`, up to its outline.
    void fillRegion(QPoint point, const QColor &colour);
};
