// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalDays.h"

#include <QDateTime>

namespace store {

// Turns moments into local days, trying the last day found, then the days already worked out,
// before asking for new bounds.
QDate localDay(qint64 msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date();
}

QDate LocalDays::of(qint64 msSinceEpoch)
{
    const auto within = [msSinceEpoch](Days::const_iterator day) {
        return msSinceEpoch >= day->first && msSinceEpoch < day->second.end;
    };
    if (m_last != m_days.cend() && within(m_last))
        return m_last->second.day;
    // upper_bound finds the first day that starts after the moment, so only the day before it can
    // hold the moment.
    if (auto after = m_days.upper_bound(msSinceEpoch); after != m_days.cbegin() && within(std::prev(after))) {
        m_last = std::prev(after);
        return m_last->second.day;
    }
    const QDate day = localDay(msSinceEpoch);
    // Ending at the next day's start, not after 24 hours, keeps days of 23 or 25 hours right.
    m_last = m_days.insert_or_assign(day.startOfDay().toMSecsSinceEpoch(),
                                     Day{day.addDays(1).startOfDay().toMSecsSinceEpoch(), day})
                 .first;
    return day;
}

} // namespace store
