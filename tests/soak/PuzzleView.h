// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <optional>

class FormPuzzle;
class QWidget;

// A swap puzzle read the way a child reads it, from what the control shows: which piece of
// the picture lies in each cell and which cell is selected (drawn inverted). The monkey
// uses it to make the right moves, so that puzzles get solved and blink.
class PuzzleView
{
public:
    // Reads the control's board; nothing when the puzzle is not a swap puzzle, or when its
    // picture has two pieces alike, so that what the board shows would not tell them apart.
    static std::optional<PuzzleView> read(const FormPuzzle &puzzle);

    // The move that brings one more piece home: the selected piece's place when a piece is
    // selected (the selected cell itself when it is home already), else the first cell
    // whose piece is wrong. Nothing when the picture is whole or cannot be read.
    std::optional<QPoint> nextClick() const;

    bool whole() const;

    // Each cell's piece (the cell the piece belongs to, -1 unknown), row by row, and where
    // a click lands in a cell, for a player that arranges the pieces its own way.
    QList<int> pieces() const { return m_pieces; }
    QPoint centre(int cell) const;

private:
    int m_rows = 0;
    int m_columns = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    QList<int> m_pieces; // by cell, row by row: the cell the piece belongs to, -1 unknown
    int m_selected = -1;
};
