// SPDX-License-Identifier: GPL-3.0-or-later
#include "Leitner.h"

#include <algorithm>

namespace store {

// Moves a region between boxes answer by answer; the box and due date left behind are all that
// state needs.
void Leitner::apply(bool correct, bool firstTry, QDate day)
{
    if (!correct || !firstTry) {
        m_box = 1;
        m_due = day;
        return;
    }
    if (asked() && day < m_due)
        return;
    m_box = std::min(m_box + 1, Boxes);
    // Moving from box 2 to box 3 gives 1 << 2, so due in four days.
    m_due = day.addDays(qint64(1) << (m_box - 1));
}

Leitner::State Leitner::state(QDate today) const
{
    if (!asked())
        return State::Unknown;
    return m_due <= today ? State::Due : State::Known;
}

} // namespace store
