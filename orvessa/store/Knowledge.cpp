// SPDX-License-Identifier: GPL-3.0-or-later
#include "Knowledge.h"

#include "LocalDays.h"

namespace store {

// Folds a player's answers into two tallies: a schedule for each region and skill, and counts for
// each day and skill. The apply that takes only an answer works out its local day and hands over
// to the other. Answers must come in time order, since each step of a schedule starts from its box
// and due date so far. Nothing about today is stored: state, count and due judge the schedule
// afresh for the day they are given.
void Knowledge::apply(const Answer &answer)
{
    apply(answer, localDay(answer.at));
}

void Knowledge::apply(const Answer &answer, QDate day)
{
    // Region and skill become array positions below with no other check, so this stays first.
    if (!isValid(answer))
        return;
    m_schedule[size_t(index(answer.region, answer.skill))].apply(answer.correct, answer.firstTry, day);
    // The first answer of a day makes its entry, with zero counts for each skill.
    Counts &counts = m_days[day][size_t(int(answer.skill) - 1)];
    ++counts.answers;
    // A question missed, then answered right, adds two answers, one first try and none right at
    // first try.
    counts.firstTries += answer.firstTry ? 1 : 0;
    counts.rightAtFirstTry += answer.firstTry && answer.correct ? 1 : 0;
}

const Leitner &Knowledge::of(int region, Skill skill) const
{
    return m_schedule[size_t(index(region, skill))];
}

Leitner::State Knowledge::state(int region, Skill skill, QDate today) const
{
    return of(region, skill).state(today);
}

int Knowledge::count(Skill skill, Leitner::State state, QDate today) const
{
    int count = 0;
    for (int region = 0; region < regions::Count; ++region)
        count += this->state(region, skill, today) == state ? 1 : 0;
    return count;
}

QList<int> Knowledge::due(Skill skill, QDate today) const
{
    QList<int> due;
    for (int region = 0; region < regions::Count; ++region)
        if (state(region, skill, today) == Leitner::State::Due)
            due.append(region);
    return due;
}

QList<Knowledge::Day> Knowledge::days(Skill skill) const
{
    QList<Day> days;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
        const Counts &counts = it.value()[size_t(int(skill) - 1)];
        // A day on which only other skills were played has zeros here and is left out.
        if (counts.answers > 0)
            days.append({it.key(), counts.answers, counts.firstTries, counts.rightAtFirstTry});
    }
    return days;
}

QList<Knowledge::Day> Knowledge::days() const
{
    QList<Day> days;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
        Day day{it.key()};
        for (const Counts &counts : it.value()) {
            day.answers += counts.answers;
            day.firstTries += counts.firstTries;
            day.rightAtFirstTry += counts.rightAtFirstTry;
        }
        days.append(day);
    }
    return days;
}

int Knowledge::index(int region, Skill skill)
{
    // Skills count from 1, so region 2 with the skill of value 1 lands at 2 * SkillCount.
    return region * SkillCount + int(skill) - 1;
}

} // namespace store
