// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseFrame.h"
#include "toolkit/Window.h"

#include <QtGlobal>
#include <array>

class QLabel;

namespace toolkit {
class DragDrop;
}

// "Ricostruisci l'Orvessa": the black silhouette of the country, and beside it one region at
// a time, its picture and its name. The child drags the picture onto the region's place;
// a correct drop paints the region into the silhouette and offers the next one. When all
// twenty are in place the child is praised and the puzzle window takes over.
class FormOrvessa3 : public toolkit::Window
{
    Q_OBJECT
public:
    static constexpr int RegionCount = 20;

    FormOrvessa3();

    // Counters to "0", a new series, the catalogue, the first region.
    void load() override;

    // Offers a region not yet offered in this series, or ends the series once all twenty
    // are placed.
    void GeneraEsercizio();

    ExerciseFrame *frame = nullptr;
    QLabel *Image1[RegionCount] = {}; // drop zones, one per region, over the silhouette
    QLabel *Image2 = nullptr;         // the picture of the region on offer, dragged
    QLabel *Label3 = nullptr;         // the name of the region on offer
    QLabel *Label4 = nullptr;         // the instruction
    toolkit::DragDrop *dragDrop = nullptr;

private:
    void Image1_DragDrop(int Index);

    // Puts region k's picture into the box, or leaves the box as it is and returns false
    // when the picture cannot be read.
    bool showRegionPicture(QLabel *box, int k);
    QPixmap standInPicture(int k) const;

    qint16 RegioneCorrente = 0;
    ExerciseFrame::RegionsAsked RegioneUsata{};
    qint16 RegioniPosate = 0;
};
