// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RegionTables.h"

#include <QtGlobal>

#include <array>

namespace store {

// What a scored answer shows the child knows about a region. Each skill has a schedule of its
// own: a child may know where a region lies long before its capital. The numbers are kept in
// the database, so they never change meaning.
enum class Skill : int {
    Place = 1,   // where the region lies ("Colora le regioni")
    Capital = 2, // its capital ("Capoluoghi di regione")
    Rebuild = 3, // its place in the rebuilt map ("Ricostruisci l'Orvessa")
    Match = 4,   // its name with its capital ("Abbina capoluoghi e regioni")
};
inline constexpr int SkillCount = 4;
inline constexpr std::array<Skill, SkillCount> Skills{Skill::Place, Skill::Capital, Skill::Rebuild,
                                                      Skill::Match};

// The exercise an answer was given in, by its window's number (FormOrvessa2 to FormOrvessa5);
// "Impara i nomi delle regioni" asks nothing and is never kept. Kept in the database as well.
enum class Exercise : int {
    Colour = 2,
    Rebuild = 3,
    Capitals = 4,
    Match = 5,
};

// One scored answer, as it is kept: nothing else about the child or the game.
struct Answer
{
    qint64 at = 0; // when, in milliseconds since 1970 (UTC)
    Exercise exercise = Exercise::Colour;
    int region = 0; // 0 to 19, the order of regions::Catalogue
    Skill skill = Skill::Place;
    bool correct = false;
    bool firstTry = false; // the first answer given to this question

    bool operator==(const Answer &) const = default;
};

// Whether every field holds a value the database takes: an answer that does not is a fault
// of its caller, refused before it reaches the disk.
constexpr bool isValid(const Answer &answer)
{
    const int skill = int(answer.skill);
    const int exercise = int(answer.exercise);
    return answer.region >= 0 && answer.region < regions::Count && skill >= 1 && skill <= SkillCount
           && exercise >= int(Exercise::Colour) && exercise <= int(Exercise::Match);
}

} // namespace store
