// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalDays.h"

#include <QDateTime>

namespace store {

QDate localDay(qint64 msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date();
}

QDate LocalDays::of(qint64 msSinceEpoch)
{
    if (msSinceEpoch >= m_start && msSinceEpoch < m_end)
        return m_day;
    m_day = localDay(msSinceEpoch);
    m_start = m_day.startOfDay().toMSecsSinceEpoch();
    m_end = m_day.addDays(1).startOfDay().toMSecsSinceEpoch();
    return m_day;
}

} // namespace store
