// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

namespace store {

// The day of a moment on the local calendar, as the child's clock shows it: the schedule
// and the days played count in these days, whatever the time zone or daylight saving.
QDate localDay(qint64 msSinceEpoch);

// The same for many moments in a row, as a year of answers read at once: a day's bounds are
// worked out once and serve every moment that falls within them.
class LocalDays
{
public:
    QDate of(qint64 msSinceEpoch);

private:
    qint64 m_start = 0; // the day's first millisecond
    qint64 m_end = 0;   // the next day's first; none known while m_end <= m_start
    QDate m_day;
};

} // namespace store
