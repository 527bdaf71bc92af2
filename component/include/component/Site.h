// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace component {

using DispId = qint32;

// What a control knows of the container it sits in. The host implements it and keeps it
// alive for as long as the control lives.
class Site
{
public:
    virtual ~Site() = default;

    // The container's ambient user-mode flag: false while a designer edits the container.
    virtual bool userMode() const = 0;

    // A saved property changed, so the hosting document has unsaved changes.
    virtual void propertyChanged(const QString &name) = 0;

    // The control raised the event with this dispatch identifier.
    virtual void fireEvent(DispId event) = 0;
};

// A site for hosts that need no more than a user-mode flag and, perhaps, an event handler.
class BasicSite : public Site
{
public:
    explicit BasicSite(bool userMode = true) : m_userMode(userMode) {}

    bool userMode() const override { return m_userMode; }
    void propertyChanged(const QString &) override { m_modified = true; }
    void fireEvent(DispId event) override
    {
        if (onEvent)
            onEvent(event);
    }

    bool isModified() const { return m_modified; }

    std::function<void(DispId)> onEvent;

private:
    bool m_userMode;
    bool m_modified = false;
};

} // namespace component
