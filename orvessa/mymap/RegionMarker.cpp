// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegionMarker.h"

#include "KnowledgeLook.h"

#include <QPainter>

#include <cmath>

// Shows one region's state as a button: setState keeps the state, renames the control and asks for
// a repaint, and paintEvent draws the marker from the state kept.
RegionMarker::RegionMarker(int region, QWidget *parent)
    : QAbstractButton(parent)
    , m_region(region)
{
    setObjectName(QStringLiteral("Segnalino_%1").arg(region));
    setFocusPolicy(Qt::StrongFocus);
}

void RegionMarker::setState(store::Leitner::State state, const QString &named)
{
    m_state = state;
    setAccessibleName(named);
    setToolTip(named);
    update();
}

void RegionMarker::paintEvent(QPaintEvent *)
{
    // Drawn in device pixels, so its edge stays sharp at any density.
    QPainter painter(this);
    const double screen = devicePixelRatioF();
    // Makes one painter unit one device pixel: at a ratio of 1.5, a widget 13 wide gets a box of
    // 19.5 rounded to 20.
    painter.scale(1 / screen, 1 / screen);
    knowledgeLook::drawMarker(painter, QRectF(0, 0, std::round(width() * screen), std::round(height() * screen)), m_state);
}
