// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include "Window.h"

#include <algorithm>

namespace toolkit {

namespace {

// Carries a window's place over to the next one. updatedFrom takes an earlier record and
// overwrites what the window can tell now; centredWithin turns a centre back into a frame
// rectangle kept inside the room.
constexpr Qt::WindowStates Large = Qt::WindowMaximized | Qt::WindowFullScreen;

QPoint frameCentre(const QRect &geometry, const QMargins &frame)
{
    return geometry.marginsAdded(frame).center();
}

} // namespace

Placement Placement::updatedFrom(const Window &window) const
{
    Placement now = *this;
    if (window.screen())
        now.screen = window.screen();
    // Minimised is no state to open in, and active is not the window's to carry.
    now.state = window.windowState() & (Large | Qt::WindowNoState);
    // Only at normal size do the two rectangles give the real margins; a maximised or full-screen
    // window is centred from its normal geometry and the margins kept from before.
    if (!(window.windowState() & Large)) {
        const QRect frame = window.frameGeometry();
        const QRect inner = window.geometry();
        now.frame = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                             frame.right() - inner.right(), frame.bottom() - inner.bottom());
        now.centre = frame.center();
        now.placed = true;
    } else if (window.normalGeometry().isValid()) {
        now.centre = frameCentre(window.normalGeometry(), now.frame);
        now.placed = true;
    }
    return now;
}

QRect centredWithin(QSize frameSize, QPoint centre, const QRect &room)
{
    QRect frame(QPoint(0, 0), frameSize);
    frame.moveCenter(centre);
    // The outer max wins, so a frame wider than room starts at its left edge. With room 0 to 999
    // and width 400, a left of 700 becomes 600.
    const int left = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    frame.moveTopLeft(QPoint(left, top));
    return frame;
}

} // namespace toolkit
