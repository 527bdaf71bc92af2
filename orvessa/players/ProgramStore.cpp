// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramStore.h"

#include "WindowNames.h"
#include "store/Store.h"

#include <QDateTime>

#include <optional>

namespace players {

namespace {

// Holds the one pointer through which the windows reach the store, and turns a window's result
// into an answer for it. The pointer is borrowed: nothing here creates or deletes the store, so
// its owner must reset it to null before the store goes.
store::Store *&current()
{
    static store::Store *store = nullptr;
    return store;
}

struct Asked
{
    store::Exercise exercise;
    store::Skill skill;
};

// What each scored window asks of a region.
std::optional<Asked> askedIn(const QString &window)
{
    // The window alone fixes both values, and their numbers differ: the Match window gives
    // exercise 5 and skill 4.
    if (window == windowName::Colour)
        return Asked{store::Exercise::Colour, store::Skill::Place};
    if (window == windowName::Capitals)
        return Asked{store::Exercise::Capitals, store::Skill::Capital};
    if (window == windowName::Rebuild)
        return Asked{store::Exercise::Rebuild, store::Skill::Rebuild};
    if (window == windowName::Match)
        return Asked{store::Exercise::Match, store::Skill::Match};
    return std::nullopt;
}

} // namespace

store::Store *programStore()
{
    return current();
}

void setProgramStore(store::Store *store)
{
    current() = store;
}

void recordAnswer(const QString &window, int region, bool correct, bool firstTry)
{
    const std::optional<Asked> asked = askedIn(window);
    // A negative region, such as -1, marks an answer tied to no region; it is dropped here, before
    // any answer is built.
    if (!current() || !asked || region < 0)
        return;
    store::Answer answer;
    answer.at = QDateTime::currentMSecsSinceEpoch();
    answer.exercise = asked->exercise;
    answer.region = region;
    answer.skill = asked->skill;
    answer.correct = correct;
    answer.firstTry = firstTry;
    current()->record(answer);
}

} // namespace players
