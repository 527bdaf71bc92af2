// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

#include <QtGlobal>

class ExerciseFrame;
class QLabel;

namespace toolkit {
class Beacon;
class DragDrop;
} // namespace toolkit

// "Abbina capoluoghi e regioni": seven region names on the left, the capitals of the same
// seven regions on the right; the child drags each name onto its capital. Name box i and
// capital box i belong to the same region, so a drop is judged by the boxes' indices. Every
// seventh match deals a new set at once; the exercise goes on until the child leaves. A
// child stuck on a name is shown its capital's box whenever that name is carried. With a
// part of the map chosen, the sets are dealt from its regions alone; a part of fewer than
// seven regions is one set of them all, the boxes below it left empty.
class FormOrvessa5 : public toolkit::Window
{
    Q_OBJECT
public:
    FormOrvessa5();

    // Deals a new set: a new background colour, seven different regions, names shuffled.
    void ScombiccheraPosti();

    ExerciseFrame *frame = nullptr;
    QLabel *Label3[7] = {}; // region names, dragged
    QLabel *Label4[7] = {}; // capitals, where the names are dropped
    toolkit::DragDrop *dragDrop = nullptr;
    toolkit::Beacon *help = nullptr; // rings the capital of a name the child is stuck on

private:
    // The start step: once each time the window is opened, when it first becomes active.
    void start();
    void MescolaNomi();
    void Label4_DragDrop(int Index, QWidget *Source);
    void matchPair(QWidget *name, int Index);
    // The region of a name box in the set on show.
    int regionOf(QWidget *name) const;
    void showHelpFor(int region);

    // The pairs of the set on show: seven, or the whole of a smaller part.
    int pairs() const;

    bool m_started = false;
};
