// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace store {
class Store;
}

// The windows' way to the program's one store of players (orvessa/store): the program makes
// it and hands it over here; tests make their own. Without one, every child plays as a guest
// and nothing is kept.
namespace players {

store::Store *programStore();
void setProgramStore(store::Store *store);

// The program's store for as long as this lives: the windows stop reaching it before it goes.
class StoreInUse
{
public:
    explicit StoreInUse(store::Store *store) { setProgramStore(store); }
    ~StoreInUse() { setProgramStore(nullptr); }
    StoreInUse(const StoreInUse &) = delete;
    StoreInUse &operator=(const StoreInUse &) = delete;
};

// A scored answer given in an exercise window (by its name): kept for the chosen player,
// with its time, its exercise and the skill that exercise asks; nothing for a guest, for a
// window that asks no skill, or for an answer the window could not tie to a region.
void recordAnswer(const QString &window, int region, bool correct, bool firstTry);

} // namespace players
