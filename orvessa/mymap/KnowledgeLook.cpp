// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnowledgeLook.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace knowledgeLook {

// Turns a region's state into what a person sees, reads or hears: a colour, a legend word, a
// phrase about a named place and a drawn marker. The functions work from their arguments alone and
// keep nothing between calls, so no order of calls matters. The lookups switch on the state, while
// drawMarker paints with the caller's painter.
QColor colour(State state)
{
    switch (state) {
    case State::Unknown:
        return QColor(255, 255, 255);
    case State::Due:
        return QColor(0xFD, 0xAE, 0x61); // RdYlBu's orange
    case State::Known:
        return QColor(0x2C, 0x7B, 0xB6); // RdYlBu's blue
    }
    // Reached only by a value outside the three states; the result is then an invalid QColor.
    return {};
}

QString legend(State state)
{
    switch (state) {
    case State::Unknown:
        return QCoreApplication::translate("KnowledgeLook", "Da scoprire");
    case State::Due:
        return QCoreApplication::translate("KnowledgeLook", "Da ripassare");
    case State::Known:
        return QCoreApplication::translate("KnowledgeLook", "La sai");
    }
    return {};
}

QString named(const QString &what, State state)
{
    switch (state) {
    case State::Unknown:
        // The name is put in after translation, so a translated text can place %1 wherever its
        // grammar wants it.
        return QCoreApplication::translate("KnowledgeLook", "%1: da scoprire").arg(what);
    case State::Due:
        return QCoreApplication::translate("KnowledgeLook", "%1: da ripassare").arg(what);
    case State::Known:
        return QCoreApplication::translate("KnowledgeLook", "%1: la sai").arg(what);
    }
    return {};
}

void drawMarker(QPainter &painter, const QRectF &box, State state)
{
    painter.save();
    // The edge is a designed pixel wide: one device pixel at the designed size, more where
    // the marker is drawn larger, always whole device pixels.
    const double edge = std::max(1.0, std::round(box.width() / 13));
    // Black over the whole box, then white inset by the edge on each side: a box 26 wide has an
    // edge of 2 and a white square 22 wide.
    painter.fillRect(box, Qt::black);
    painter.fillRect(box.adjusted(edge, edge, -edge, -edge), Qt::white);
    // Turned on after the two fills, so it smooths the sign and not the square's edges.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (state == State::Known) {
        // A tick: no font of the program has one.
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.24, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.28);
        painter.setPen(QPen(Qt::black, std::max(1.5, box.width() * 0.15), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    } else {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        // A box 13 high gives 10.66, so an 11 pixel font; the floor of 6 keeps the size valid in a
        // tiny box.
        font.setPixelSize(std::max(6, int(std::lround(box.height() * 0.82))));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, state == State::Unknown ? QStringLiteral("?") : QStringLiteral("!"));
    }
    painter.restore();
}

} // namespace knowledgeLook
