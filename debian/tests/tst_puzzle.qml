// SPDX-License-Identifier: LGPL-3.0-or-later
// The module Orvessa.Puzzle, imported from where the package installs it: the item takes
// its picture and grid, shuffles, sizes itself to the picture and says where it stands.
import QtQuick
import QtTest
import Orvessa.Puzzle

TestCase {
    name: "OrvessaPuzzle"

    GiocoPuzzle {
        id: puzzle
        righe: 3
        colonne: 4
        puzzleAScambio: true
    }

    GiocoPuzzle {
        id: withoutRows
        righe: 0
        picture: "qrc:/GiocoPuzzle/toolbox.bmp"
    }

    function test_aGridWithoutRowsIsNotShuffled() {
        ignoreWarning(/error 11/)
        verify(!withoutRows.mischiaCaselle())
    }

    function test_shufflesThePictureCutIntoItsGrid() {
        puzzle.picture = "qrc:/GiocoPuzzle/toolbox.bmp"   // 16 x 15, in the module's resources
        verify(puzzle.mischiaCaselle())
        compare(puzzle.width, 16)
        compare(puzzle.height, 15)
        verify(!puzzle.risolto)
        verify(puzzle.nomeAccessibile.indexOf("di 12") >= 0, puzzle.nomeAccessibile)
    }
}
