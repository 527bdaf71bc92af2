// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

namespace store {

// The schedule of practice, written down here only: where one region stands for one player
// and one skill, in five boxes (the Leitner system).
//
// - A region never asked is in no box: "Da scoprire".
// - An answer right at the first try moves it up one box (at most the fifth) and makes it
//   due again 2^(k-1) days after the day answered, k its new box: tomorrow from the first,
//   in sixteen days from the fifth.
// - A wrong answer puts it back in the first box, due at once: the child has just shown they
//   do not know it. A right answer after wrong ones leaves it there, still due.
// - A right answer at the first try to a region not due yet leaves it where it is: the spacing
//   is what the boxes measure, and five rounds of one evening are not five days of memory.
//
// Days are the local calendar's, so a child who plays in the evening finds a region due
// again the next morning. The answers of a question carry whether each was the first try,
// so answers replayed one by one, in time order, give the same box as whole questions.
class Leitner
{
public:
    static constexpr int Boxes = 5;

    enum class State {
        Unknown, // never asked: "Da scoprire"
        Due,     // due on or before today: "Da ripassare"
        Known,   // not due yet: "La sai"
    };

    // One answer, given on `day` (its local calendar day).
    void apply(bool correct, bool firstTry, QDate day);

    State state(QDate today) const;

    // 1 to Boxes; 0 for a region never asked.
    int box() const { return m_box; }
    // The first day it is due again; null for a region never asked.
    QDate due() const { return m_due; }
    bool asked() const { return m_box > 0; }

    bool operator==(const Leitner &) const = default;

private:
    int m_box = 0;
    QDate m_due;
};

} // namespace store
