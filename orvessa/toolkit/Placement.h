// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>

namespace toolkit {

class Window;

// Where the window that opens next stands and in which state: where the window before it
// stood, so that the child's eyes stay on one place of the screen for the whole visit, and a
// class that put the program full screen on its board keeps it full screen. It lasts for the
// run and is never stored.
struct Placement
{
    QPointer<QScreen> screen;      // the screen the window stood on; null before any window
    QPoint centre;                 // the centre of its frame at normal size
    bool placed = false;           // whether centre is known
    QMargins frame;                // the window manager's frame around it
    Qt::WindowStates state = Qt::WindowNoState;   // normal, maximised, full screen

    // The place and state of a window as it stands now; what is not known of it (the normal
    // place of a window that opened full screen) is kept from before.
    Placement updatedFrom(const Window &window) const;
};

// A window's frame of the given size, centred on centre, moved inside room as far as it
// fits; one larger than room keeps its top-left corner inside it.
QRect centredWithin(QSize frameSize, QPoint centre, const QRect &room);

} // namespace toolkit
