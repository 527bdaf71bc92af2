// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "component/Site.h"

#include <QHash>
#include <QObject>

namespace component {

// Passes the control's event signals on to its site as dispatch identifiers.
class EventRelay : public QObject
{
    Q_OBJECT

public:
    EventRelay(Site *site, QObject *control);

    void relaySignal(int signalIndex, DispId event);

private slots:
    void relay();

private:
    Site *m_site;
    QHash<int, DispId> m_events;   // signal index -> event identifier
};

} // namespace component
