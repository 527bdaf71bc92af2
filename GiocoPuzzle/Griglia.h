// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "OrvessaPuzzleExport.h"

#include <QtGlobal>
#include <vector>

// A cell of the grid, or the home of a tile: row and column counted from 1.
// The home (0, 0) is no tile at all: the empty cell of a slide board.
struct Cella
{
    qint16 riga = 0;
    qint16 colonna = 0;

    friend bool operator==(Cella a, Cella b) { return a.riga == b.riga && a.colonna == b.colonna; }
    friend bool operator!=(Cella a, Cella b) { return !(a == b); }
};

// One board: for each cell, the home of the tile it shows. The home row and home column
// live together in one cell, so they are always dimensioned and changed together.
class ORVESSA_PUZZLE_EXPORT Griglia
{
public:
    // No board yet: no cell at all.
    Griglia() = default;

    // Dimensions the board anew in solved order: every cell holds its own tile.
    // Fewer than one row or column is a Failure (subscript out of range).
    void dimensiona(qint16 righe, qint16 colonne);

    qint16 righe() const { return m_righe; }
    qint16 colonne() const { return m_colonne; }
    bool contiene(Cella cella) const;

    Cella pezzo(Cella cella) const { return m_celle[indice(cella)]; }
    void metti(Cella cella, Cella pezzo) { m_celle[indice(cella)] = pezzo; }
    void scambia(Cella a, Cella b);

    // Every cell that shows a tile shows its own; an empty cell never stands in the way.
    bool risolta() const;

private:
    size_t indice(Cella cella) const { return size_t(cella.riga - 1) * size_t(m_colonne) + size_t(cella.colonna - 1); }

    qint16 m_righe = 0;
    qint16 m_colonne = 0;
    std::vector<Cella> m_celle;   // rows outer, columns inner
};
