// SPDX-License-Identifier: LGPL-3.0-or-later
#include "EventRelay.h"

#include <QMetaMethod>

namespace component {

// Connects chosen signals of its parent, the control, to one shared slot, which uses the sending
// signal's index to look up the event to fire.
EventRelay::EventRelay(Site *site, QObject *control) : QObject(control), m_site(site) {}

void EventRelay::relaySignal(int signalIndex, DispId event)
{
    m_events.insert(signalIndex, event);
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("relay()"));
    connect(parent(), parent()->metaObject()->method(signalIndex), this, slot);
}

void EventRelay::relay()
{
    // Without a site, events are dropped. The index is valid only while a signal is being
    // delivered.
    if (m_site)
        m_site->fireEvent(m_events.value(senderSignalIndex()));
}

} // namespace component
