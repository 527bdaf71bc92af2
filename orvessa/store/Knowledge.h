// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Answer.h"
#include "Leitner.h"
#include "RegionTables.h"

#include <QDate>
#include <QList>
#include <QMap>

#include <array>

namespace store {

// What one player knows, as "La mia mappa" shows it: where every region stands in the schedule
// for every skill, and how each day played went. Made once from the player's answers in the
// database, then kept up to date by each answer as it is given, so that reading it never
// touches the disk. A value: copies are independent.
class Knowledge
{
public:
    // A day played, for one skill or for all of them together.
    struct Day
    {
        QDate day;
        int answers = 0;
        int firstTries = 0;      // questions met: each question's first answer
        int rightAtFirstTry = 0;

        bool operator==(const Day &) const = default;
    };

    // One answer more, on the local day of its moment or on the day given. An answer that is
    // not valid (isValid) changes nothing.
    void apply(const Answer &answer);
    void apply(const Answer &answer, QDate day);

    const Leitner &of(int region, Skill skill) const;
    Leitner::State state(int region, Skill skill, QDate today) const;
    // How many of the twenty regions are in this state ("Ne sai 12 su 20").
    int count(Skill skill, Leitner::State state, QDate today) const;
    // The regions due today, in the catalogue's order: a round of practice ("Ripassa").
    QList<int> due(Skill skill, QDate today) const;

    // The days played, oldest first: those with answers of this skill, or all of them.
    QList<Day> days(Skill skill) const;
    QList<Day> days() const;

    bool operator==(const Knowledge &) const = default;

private:
    struct Counts
    {
        int answers = 0;
        int firstTries = 0;
        int rightAtFirstTry = 0;

        bool operator==(const Counts &) const = default;
    };

    static int index(int region, Skill skill);

    std::array<Leitner, regions::Count * SkillCount> m_schedule{};
    QMap<QDate, std::array<Counts, SkillCount>> m_days;
};

} // namespace store
