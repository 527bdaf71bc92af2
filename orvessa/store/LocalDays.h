// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

#include <map>

namespace store {

// The day of a moment on the local calendar, as the child's clock shows it: the schedule
// and the days played count in these days, whatever the time zone or daylight saving.
QDate localDay(qint64 msSinceEpoch);

// The same for many moments, as a year of answers read at once, skill after skill: each day's
// bounds are worked out once (asking the system's time zone, which reads its file each time)
// and serve every moment that falls within them.
class LocalDays
{
public:
    QDate of(qint64 msSinceEpoch);

private:
    struct Day
    {
        qint64 end; // the next day's first millisecond
        QDate day;
    };
    using Days = std::map<qint64, Day>; // by their first millisecond

    Days m_days;
    Days::const_iterator m_last = m_days.cend(); // the day of the moment before
};

} // namespace store
