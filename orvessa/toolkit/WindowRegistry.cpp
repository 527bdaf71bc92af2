// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowRegistry.h"

#include "Program.h"
#include "Window.h"

namespace toolkit {

WindowRegistry &windows()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::registerWindow(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

Window *WindowRegistry::show(const QString &name)
{
    if (Window *open = find(name)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return nullptr;
    // Taken before the load step, which may close the window before.
    const Placement before = nextPlacement();
    Window *window = (*factory)();
    m_open.insert(name, window);
    window->load();
    // The load step may already have handed over to another window and closed this one.
    if (find(name) != window)
        return nullptr;
    window->openLike(before);
    m_latest = window;
    m_placement = before;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::close(Window *window)
{
    if (!window || find(window->windowName()) != window)
        return;
    forget(window);
    if (m_open.isEmpty())
        endProgram();
}

void WindowRegistry::close(const QString &name)
{
    close(find(name));
}

Window *WindowRegistry::find(const QString &name) const
{
    const auto it = m_open.constFind(name);
    return it == m_open.constEnd() ? nullptr : it->data();
}

QStringList WindowRegistry::openWindows() const
{
    QStringList names;
    for (auto it = m_open.cbegin(); it != m_open.cend(); ++it) {
        if (it->data())
            names.append(it.key());
    }
    names.sort();
    return names;
}

void WindowRegistry::destroyAll()
{
    const auto open = m_open;
    for (const QPointer<Window> &window : open) {
        if (window)
            forget(window.data());
    }
    m_open.clear();
    m_latest.clear();
    m_placement = {};
}

Placement WindowRegistry::nextPlacement() const
{
    return m_latest && m_latest->isVisible() ? m_placement.updatedFrom(*m_latest) : m_placement;
}

void WindowRegistry::forget(Window *window)
{
    if (window == m_latest && window->isVisible())
        m_placement = m_placement.updatedFrom(*window);
    m_open.remove(window->windowName());
    // The window may be closing itself from one of its own event reactions: it is hidden
    // now and deleted once that reaction has returned.
    window->hide();
    window->deleteLater();
}

} // namespace toolkit
