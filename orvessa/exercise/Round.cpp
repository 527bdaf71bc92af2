// SPDX-License-Identifier: GPL-3.0-or-later
#include "Round.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Only n == 1 takes the singular text, so 0 reads "0 regioni" and 8 reads "8 regioni".
QString regionCount(int n)
{
    return n == 1 ? QCoreApplication::translate("Round", "1 regione")
                  : QCoreApplication::translate("Round", "%1 regioni").arg(n);
}

// The static is made at the first call and returned by reference, so reads and choosePart() work
// on one object. No value means the whole map.
std::optional<regions::MapPart> &chosenPart()
{
    static std::optional<regions::MapPart> chosen;
    return chosen;
}

// An empty list means no review is waiting, so reviewNext() with an empty list also withdraws one
// asked for earlier.
QList<int> &nextReview()
{
    static QList<int> regions;
    return regions;
}

} // namespace

Round Round::wholeMap()
{
    Round round;
    for (int k = 0; k < regions::Count; ++k)
        round.regions.append(k);
    return round;
}

Round Round::ofPart(regions::MapPart part)
{
    Round round;
    round.kind = Kind::Part;
    round.part = part;
    // The scan goes up through the catalogue once, so the indexes come out ascending and without
    // repeats.
    for (int k = 0; k < regions::Count; ++k)
        if (regions::PartOf[k] == part)
            round.regions.append(k);
    return round;
}

// The list is copied as given: the caller keeps to catalogue indexes, each once.
Round Round::review(const QList<int> &regions)
{
    Round round;
    round.kind = Kind::Review;
    round.regions = regions;
    return round;
}

QString Round::spokenName() const
{
    switch (kind) {
    case Kind::WholeMap:
        return {};
    case Kind::Part:
        return lesson::partNameWithSize(part);
    case Kind::Review:
        return QCoreApplication::translate("Round", "Ripassiamo: %1").arg(regionCount(int(regions.size())));
    }
    return {};
}

QString Round::titleName() const
{
    switch (kind) {
    case Kind::WholeMap:
        return {};
    case Kind::Part:
        return lesson::partName(part);
    case Kind::Review:
        return QCoreApplication::translate("Round", "Ripasso");
    }
    return {};
}

namespace lesson {

std::optional<regions::MapPart> part()
{
    return chosenPart();
}

void choosePart(std::optional<regions::MapPart> part)
{
    chosenPart() = part;
}

Round round()
{
    return chosenPart() ? Round::ofPart(*chosenPart()) : Round::wholeMap();
}

void reviewNext(const QList<int> &regions)
{
    nextReview() = regions;
}

// std::exchange() hands over the waiting list and leaves an empty one. After reviewNext({3, 7})
// the first call returns a review of 3 and 7, the second the lesson's round.
Round takeRound()
{
    if (nextReview().isEmpty())
        return round();
    return Round::review(std::exchange(nextReview(), {}));
}

QString partName(regions::MapPart part)
{
    switch (part) {
    case regions::MapPart::North:
        return QCoreApplication::translate("Round", "Nord");
    case regions::MapPart::Centre:
        return QCoreApplication::translate("Round", "Centro");
    case regions::MapPart::South:
        return QCoreApplication::translate("Round", "Sud e isole");
    }
    return {};
}

// The two-argument arg() fills both places in one pass, so text inside the part's name is not
// taken for a placeholder.
QString partNameWithSize(regions::MapPart part)
{
    return QCoreApplication::translate("Round", "%1, %2").arg(partName(part), regionCount(regions::regionsIn(part)));
}

} // namespace lesson
