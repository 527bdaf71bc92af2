// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class QAction;
class QLabel;

namespace toolkit {
class Window;
}

// The frame that the exercise windows and the puzzle window share: the menu bar (reset the
// score, About, back to the menu), the answer counters with their labels and the two faces.
// A window builds one in its constructor and drives the counters and faces in the order its
// own answer rules give.
class ExerciseFrame : public QObject
{
    Q_OBJECT
public:
    enum class Kind {
        Explore,      // "Impara i nomi delle regioni": About and Esci only, nothing counted
        Scored,       // the three twenty-question windows
        ScoredMatch,  // "Abbina capoluoghi e regioni": the score sits further right
        Reward,       // the puzzle window: About and Esci only
    };

    ExerciseFrame(toolkit::Window *window, Kind kind);

    // Menu commands; MenuAzzera is null where the window has no reset.
    QAction *MenuAzzera = nullptr;
    QAction *MenuInformazioni = nullptr;
    QAction *mnuEsci = nullptr;

    // Score display; all null in the windows without a score.
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *EtichettaEsatti = nullptr;
    QLabel *EtichettaErrati = nullptr;
    QLabel *ComandoIconaSi = nullptr;
    QLabel *ComandoIconaNo = nullptr;

    // Both counters and labels to "0", as a window does when it starts and the reset does.
    void MenuAzzera_Click();

    // The faces: one shown, the other hidden.
    void showHappyFace();
    void showSadFace();

    // One more correct or wrong answer (they stop at 32767 instead of overflowing)...
    static void countCorrect();
    static void countWrong();
    // ...and the labels showing the counts as " 7", announced with the answer's verdict.
    void showCorrectCount();
    void showWrongCount();

    // Which regions a twenty-question series has asked; the last entry is never used.
    using RegionsAsked = std::array<bool, 21>;

    // The next region of a series: a random index, then the first region not yet asked at
    // or after it, wrapping from 19 to 0 (a linear probe, not a fresh draw). It is marked
    // as asked. At least one region must still be free.
    static qint16 drawUnaskedRegion(RegionsAsked &asked);

    // The end of a completed twenty-question series: "Bravo!", then the puzzle (or, when
    // it cannot be opened, the menu, so the child is never left without a window), then
    // this window closes.
    void completeSeries();

private:
    void MenuInformazioni_Click();
    void mnuEsci_Click();
    void nameCounts();

    toolkit::Window *m_window;
};
