// SPDX-License-Identifier: LGPL-3.0-or-later
import QtQuick
import QtQuick.Window
import Orvessa.Puzzle

// A picture puzzle: choose the size and the way of playing, then put the picture together
// with the mouse, or with Tab, the arrows and Space.
Window {
    id: finestra
    width: Math.max(puzzle.width, righe.width) + 20
    height: puzzle.height + righe.height + stato.height + 40
    visible: true
    title: "Puzzle"

    // A plain button that Tab reaches and Space or Enter presses.
    component Pulsante: Rectangle {
        id: pulsante
        property alias testo: etichetta.text
        signal premuto()
        width: etichetta.width + 20; height: etichetta.height + 12
        radius: 4
        color: activeFocus ? "#ffd54f" : "#e0e0e0"
        border.color: "#424242"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: testo
        Accessible.onPressAction: premuto()
        Keys.onSpacePressed: premuto()
        Keys.onReturnPressed: premuto()
        Text { id: etichetta; anchors.centerIn: parent; font.pixelSize: 16 }
        TapHandler { onTapped: pulsante.premuto() }
    }

    function gioca(n, scambio) {
        puzzle.righe = n
        puzzle.colonne = n
        puzzle.puzzleAScambio = scambio
        puzzle.mischiaCaselle()
        stato.text = scambio ? "Scegli due tessere per scambiarle." : "Fai scivolare le tessere nel posto vuoto."
        puzzle.forceActiveFocus(Qt.TabFocusReason)
    }

    Column {
        x: 10; y: 10
        spacing: 10
        Row {
            id: righe
            spacing: 8
            Pulsante { testo: "3 × 3, scambio"; onPremuto: finestra.gioca(3, true) }
            Pulsante { testo: "4 × 4, scambio"; onPremuto: finestra.gioca(4, true) }
            Pulsante { testo: "3 × 3, scivolare"; onPremuto: finestra.gioca(3, false) }
            Pulsante { testo: "4 × 4, scivolare"; onPremuto: finestra.gioca(4, false) }
        }
        GiocoPuzzle {
            id: puzzle
            objectName: "puzzle"
            picture: immagine
            coloreLinea: "white"
            spessoreLinea: 2
            onPuzzleRisolto: stato.text = "Bravo, il puzzle è risolto!"
            Component.onCompleted: finestra.gioca(3, true)
        }
        Text { id: stato; font.pixelSize: 16 }
    }
}
