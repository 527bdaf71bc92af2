// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MapWindow.h"
#include "RegionTables.h"

class ExerciseFrame;
class QRadioButton;

// "Impara i nomi delle regioni": the blank outline map and a column of the twenty region
// names. Choosing a name paints its region in a random colour and turns the region chosen
// before white again, so that only the last one stands out. Nothing is counted. With a part
// of the map chosen for the lesson, only its names can be chosen; the others stay in their
// places, greyed, so the list reads as always.
class FormOrvessa1 : public MapWindow
{
    Q_OBJECT
public:
    FormOrvessa1();

    void load() override;

    QRadioButton *Option1[regions::Count] = {};
    ExerciseFrame *frame = nullptr; // "Informazioni" and "Esci"

private:
    void Option1_Click(int index);
    void EvidenziaRegione(int colore, QPoint point);
};
