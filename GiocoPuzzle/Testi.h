// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class Partita;

// What a person is told of the game, in the language of the default locale (the texts are
// written in locale it and translated, see Traduzioni.h): the puzzle and the keyboard's cell
// in a few words, and the whole state in a sentence. Read from the rules, as they stand.
class Testi
{
    Q_DECLARE_TR_FUNCTIONS(Testi)

public:
    // "Puzzle: casella 6 di 16, riga 2, colonna 2, tessera al suo posto".
    static QString nome(const Partita &partita);
    // The size, the way of playing, how many tiles are in their place, and the keys.
    static QString descrizione(const Partita &partita);
};
