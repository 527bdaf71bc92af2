// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MapWindow.h"
#include "RegionTables.h"

#include <array>

class ExerciseFrame;
class QLabel;

namespace toolkit {
class Beacon;
class DragDrop;
} // namespace toolkit

// "Ricostruisci l'Orvessa": the black silhouette of the country, and beside it one region at
// a time, its picture and its name. The child drags the picture onto the region's place;
// a correct drop paints the region into the silhouette and offers the next one. When all
// twenty are in place the child is praised and the puzzle window takes over. A child stuck
// on a region is shown its place. A round of one part of the map offers only that part's
// pieces: the others stand in their places from the start, in grey, so the part is rebuilt
// inside the country.
class FormOrvessa3 : public MapWindow
{
    Q_OBJECT
public:
    FormOrvessa3();

    // Counters to "0", a new series, the catalogue, the first region.
    void load() override;

    // Offers a region not yet offered in this series, or ends the series once all twenty
    // are placed.
    void GeneraEsercizio();

    ExerciseFrame *frame = nullptr; // the score, and the series of questions in its model

    // The series by the names the design gives it; the exercise model keeps it.
    int RegioneCorrente() const;
    int RegioniPosate() const;

    QLabel *Image1[regions::Count] = {}; // drop zones, one per region, over the silhouette
    QLabel *Image2 = nullptr;         // the picture of the region on offer, dragged
    QLabel *Label3 = nullptr;         // the name of the region on offer
    QLabel *Label4 = nullptr;         // the instruction
    toolkit::DragDrop *dragDrop = nullptr;
    toolkit::Beacon *help = nullptr; // outlines the place of the region on offer, once the child is stuck

private:
    void Image1_DragDrop(int Index);
    void showQuestion(int region);

    // Puts region k's picture into the box, or leaves the box as it is and returns false
    // when the picture cannot be read.
    bool showRegionPicture(QLabel *box, int k);
    QPixmap standInPicture(int k) const;
    // Sets the silhouette for a round: its regions' places empty, every other region in
    // its place (in grey where it was not placed by the child).
    void setUpRound();

    int m_companionScale = 1; // the version of the region pictures on show
    std::array<bool, regions::Count> m_given{}; // standing in grey, not to be placed
};
