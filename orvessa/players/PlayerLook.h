// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace store {
struct Player;
}

// What makes each player's button their own for a child who cannot read yet: a picture in a
// colour of its own (a yellow sun, a red heart, ...), drawn at any size. A player keeps the
// number of their look; twelve differ in both shape and colour, and a class beyond twelve
// shares them in turn.
namespace players {

inline constexpr int LookCount = 12;

QColor lookColour(int look);
// The picture and its colour in words, for a listener: "sole giallo".
QString lookName(int look);
// The picture on a transparent square of `size` device pixels.
QImage lookPicture(int look, QSize size);
QIcon lookIcon(int look);

// The look for a new player: the first no player has, or, all taken, the one fewest have.
int freeLook(const QList<store::Player> &players);

} // namespace players
