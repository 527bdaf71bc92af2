// SPDX-License-Identifier: LGPL-3.0-or-later
import QtQuick
import Orvessa.Puzzle

// The puzzle as QML places it: reachable with Tab and told to assistive technology, which
// hears where the keyboard's cursor is and how many tiles are in their place.
GiocoPuzzleBase {
    activeFocusOnTab: true
    Accessible.role: Accessible.Canvas
    Accessible.name: nomeAccessibile
    Accessible.description: descrizioneAccessibile
    Accessible.focusable: true
    Accessible.focused: activeFocus
}
