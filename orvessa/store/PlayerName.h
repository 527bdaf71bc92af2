// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Player.h"

#include <QList>
#include <QString>

namespace store {

// The rule for a player's name, checked at once as it is typed, before anything is stored.
//
// A name is what was typed, less the spaces around it: 1 to 24 characters of any script.
// Characters are counted as a reader sees them (grapheme clusters): "Zoë", with its accent
// typed apart or not, is three, and so is a family emoji made of seven code points. Behind
// that limit, at most 96 code points (four a character) keep the column bounded for a server
// database, for any real name in any script; only a pile of combining marks reaches it.
//
// Two names are the same when they differ only in case, in how an accented letter is encoded
// or in runs of spaces: "Ana" and "ANA", "Σοφία" and "ΣΟΦΊΑ". Qt folds case letter by letter
// (simple folding), so "ß" stays apart from "ss". The key (key()) is what the database holds
// unique, so that two programs at once cannot make the same name either: SQLite's own lower()
// knows only ASCII.
namespace playerName {

inline constexpr int MaxCharacters = 24;
inline constexpr int MaxCodePoints = 96;

enum class Refusal {
    None,
    Empty,
    TooLong,
    Unwritable, // control characters, or text that is not valid Unicode
    Taken,
};

struct Check
{
    QString name; // the name to keep: trimmed
    Refusal refusal = Refusal::None;
    QString takenBy; // the player's name as kept, for Taken

    bool ok() const { return refusal == Refusal::None; }
    // Why the name is refused, in the program's language; empty when it is not.
    QString why() const;
};

// Checks a typed name against the players known. Renaming a player, its own name (even in
// other letters' case) is not a repeat: `renaming` is its id.
Check check(const QString &typed, const QList<Player> &players, qint64 renaming = 0);

// Characters as a reader sees them.
int characters(const QString &name);

// What makes two names the same: case folded, canonically composed, spaces collapsed.
QString key(const QString &name);

} // namespace playerName

} // namespace store
