// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Placement.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace toolkit {

class Window;

// Every window of the program exists at most once and is reached by its name. Showing a
// window that is not open builds it from its layout, runs its load step and displays it;
// closing it destroys it, so the next showing builds it afresh. Closing the last open
// window ends the program.
//
// A window opens where the one shown before it stands, in its state (Window::openLike): the
// registry keeps that place and state from window to window for the whole run.
class WindowRegistry
{
public:
    using Factory = std::function<Window *()>;

    void registerWindow(const QString &name, Factory factory);

    // Shows the window, not modal. Returns it, or nullptr when no window has that name.
    Window *show(const QString &name);

    // Closes an open window (nothing happens for one that is not open).
    void close(Window *window);
    void close(const QString &name);

    Window *find(const QString &name) const;
    QStringList openWindows() const;

    // Destroys every open window at once, without ending the program; the next window opens
    // as the first of a run does.
    void destroyAll();

    // Where and how the next window opens, as things stand now.
    Placement nextPlacement() const;

private:
    void forget(Window *window);

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Window>> m_open;
    QPointer<Window> m_latest;   // the window shown last
    Placement m_placement;       // of the window shown last, as it stood when last seen
};

// The program's one registry.
WindowRegistry &windows();

} // namespace toolkit
