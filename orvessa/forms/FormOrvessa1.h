// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

class ExerciseFrame;
class QRadioButton;

namespace toolkit {
class DrawingSurface;
}

// "Impara i nomi delle regioni": the blank outline map and a column of the twenty region
// names. Choosing a name paints its region in a random colour and turns the region chosen
// before white again, so that only the last one stands out. Nothing is counted.
class FormOrvessa1 : public toolkit::Window
{
    Q_OBJECT
public:
    FormOrvessa1();

    void load() override;

    toolkit::DrawingSurface *Surface = nullptr; // the map, with Line1, Line2 and Line3
    QRadioButton *Option1[20] = {};
    ExerciseFrame *Frame = nullptr;             // "Informazioni" and "Esci"

private:
    void Option1_Click(int index);
    void EvidenziaRegione(int colore);
};
