// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RegionTables.h"

#include <QList>
#include <QString>

#include <optional>

// The regions a round asks: the whole map, one part of it (a lesson's), or a review of the
// regions a child has just missed. The exercise model asks exactly these; the windows show
// what it asks and keep no list of their own.
struct Round
{
    enum class Kind {
        WholeMap,
        Part,   // the regions of one part of the map, chosen for the lesson
        Review, // regions to practise again: those a round's "Bravo!" listed, or those due
    };

    Kind kind = Kind::WholeMap;
    regions::MapPart part = regions::MapPart::North; // the part, for Kind::Part
    QList<int> regions;                              // catalogue indexes, each once

    static Round wholeMap();
    static Round ofPart(regions::MapPart part);
    static Round review(const QList<int> &regions);

    // A round of the whole map or of a part earns the puzzle; a review does not on its own.
    bool earnsReward() const { return kind != Kind::Review; }
    bool contains(int region) const { return regions.contains(region); }

    // What the round is called where it is not the whole map: "Nord, 8 regioni",
    // "Ripassiamo: 3 regioni"; empty for the whole map, which is what every exercise plays
    // unless told otherwise.
    QString spokenName() const;
    // What a window's title adds: "Nord", "Ripasso"; empty for the whole map.
    QString titleName() const;
};

// The part of the map a visit plays, chosen in the menu: every exercise opened after the
// choice plays it, until another is chosen. The whole map (no part) at every start; the
// program's end forgets it.
namespace lesson {

std::optional<regions::MapPart> part();
void choosePart(std::optional<regions::MapPart> part);
// The round an exercise opened now plays.
Round round();

// A review for the next map exercise opened (the regions a player has due), instead of the
// lesson's round; taken by that exercise as it starts, once.
void reviewNext(const QList<int> &regions);
// The round the map exercise starting now plays: the review asked for, or the lesson's.
Round takeRound();

// A part's name as the menu shows it ("Nord"), and with its size for a listener
// ("Nord, 8 regioni").
QString partName(regions::MapPart part);
QString partNameWithSize(regions::MapPart part);

} // namespace lesson
