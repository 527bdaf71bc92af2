// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace store {

// A child whose answers are kept: all the program keeps about them.
struct Player
{
    qint64 id = 0;     // the database's; never 0 for a player that is kept
    QString name;      // as typed, trimmed
    int look = 0;      // which of the windows' colour-and-picture pairs is theirs
    qint64 madeAt = 0; // when the player was made, in milliseconds since 1970 (UTC)

    bool operator==(const Player &) const = default;
};

} // namespace store
