// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Leitner.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <array>

class QPainter;

// How each state of a region in a player's schedule looks in "La mia mappa", written down
// once for the map, its markers and its legend: a colour, a sign and its words.
//
// The colours come from one of ColorBrewer's schemes that stay apart for every kind of
// colour blindness (RdYlBu): white for a region never asked (the map as it starts), orange
// for a region to review, blue for a region known. They differ in lightness too (white,
// light, dark), so a child who sees no colour at all still tells them apart, and blue is
// never set beside green or red. The sign on each region's marker (a question mark, an
// exclamation mark, a tick) says the same without colour.
namespace knowledgeLook {

using State = store::Leitner::State;

// Never asked, due, known: the order of the legend.
inline constexpr std::array<State, 3> States{State::Unknown, State::Due, State::Known};

QColor colour(State state);

// The legend's words: "Da ripassare".
QString legend(State state);
// A region (or its capital) with its state, as a listener hears it: "Molise: da ripassare".
QString named(const QString &what, State state);

// A marker: a white square with a black edge and the state's sign, filling box (in the
// painter's coordinates).
void drawMarker(QPainter &painter, const QRectF &box, State state);

} // namespace knowledgeLook
