// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/Timer.h"

#include <QTimer>

namespace component {

// Provides two sources of ticks for an onTick callback: SystemTimer follows a QTimer, and
// ManualTimer advances only when tick is called. The callback is looked up at each tick, so it may
// be set or replaced after construction.
SystemTimer::SystemTimer() : m_timer(std::make_unique<QTimer>())
{
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (onTick)
            onTick();
    });
}

SystemTimer::~SystemTimer() = default;

void SystemTimer::setInterval(int milliseconds) { m_timer->setInterval(milliseconds); }
int SystemTimer::interval() const { return m_timer->interval(); }

void SystemTimer::setEnabled(bool enabled)
{
    // Enabling a running timer leaves its rhythm alone.
    if (!enabled)
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();
}

bool SystemTimer::isEnabled() const { return m_timer->isActive(); }

bool ManualTimer::tick()
{
    // A disabled timer neither adds elapsed time nor calls back.
    if (!m_enabled)
        return false;
    // Time advances before the callback, which therefore sees the new total: at interval 100, the
    // third tick sees 300 from a start of 0.
    m_elapsed += m_interval;
    if (onTick)
        onTick();
    return true;
}

} // namespace component
