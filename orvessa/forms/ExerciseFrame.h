// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RegionTables.h"

#include <QObject>
#include <QString>

#include <functional>

class ExerciseModel;
struct Round;
class ExerciseVoice;
class ScreenReaderFeedback;
class QAction;
class QLabel;

namespace toolkit {
class Window;
}

// The frame that the exercise windows and the puzzle window share: the menu bar (reset the
// score, About, back to the menu) and, in the scored windows, the exercise model with its
// view: the answer counters with their labels and the two faces.
//
// The answer path of every scored window is written here once: the window calls
// model->answer(correct); the frame shows the face, plays the clip and shows the count;
// the window's own reward (a fill, a picture, a caption) follows on the model's answered()
// signal; then the model asks the next region or ends the round. The end of a twenty-question
// series is handled here too.
//
// When the model says a child is stuck on a question, the window shows where the answer is
// and the frame says it: the voice says the name again, and the outcome a screen reader
// hears tells where the answer is. At the end of a series "Bravo!" reviews the regions
// that needed more than one try.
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

    // roundLength: the correct answers of a round in the scored windows.
    ExerciseFrame(toolkit::Window *window, Kind kind, int roundLength = regions::Count);

    // The score and the questions; null in the windows without a score.
    ExerciseModel *model = nullptr;
    // The question and the outcomes as a screen reader says them on the focused control; the
    // window gives it its controls and its questions. Null in the windows without a score.
    ScreenReaderFeedback *listener = nullptr;

    // Menu commands; MenuAzzera is null where the window has no reset.
    QAction *MenuAzzera = nullptr;
    QAction *MenuInformazioni = nullptr;
    QAction *mnuEsci = nullptr;

    // What the window asks, said aloud; its "Voce" command stands before "Esci".
    ExerciseVoice *voice = nullptr;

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

    // The labels showing the counts as " 7", announced with the answer's verdict.
    void showCorrectCount();
    void showWrongCount();

    // The start of a series: both counts "0", a round of the lesson's regions (the whole map
    // or the part chosen in the menu), the catalogue filled, the first region asked.
    void startSeries();

    // The question on show, a name said aloud and a sentence for a listener; the first
    // question of a round of a part or of a review comes after the round's name.
    void ask(const QString &spoken, const QString &forListener);
    // The window's title and its name for a screen reader say the round played (a part, a
    // review); the whole map leaves them as they always were.
    void showRound(const Round &round);
    // The round's name, said and heard once, before the first question of the round; empty
    // for the whole map.
    QString takeRoundIntro();

    // The words of the help for a region's question: the name asked (said again, and
    // named in the review) and where its answer is, in the words the window's controls
    // carry for a screen reader.
    struct HelpWords
    {
        QString name;
        QString where;
    };
    void setHelpWords(std::function<HelpWords(int region)> words);

    // The end of a completed round: "Bravo!" with the review. Where it lists regions, the
    // box offers "Ripassa" beside OK: a round of exactly those regions, in this window.
    // Otherwise the puzzle follows when a round of the whole map or of a part has been
    // completed (it stays earned through the reviews after it), else the menu; the puzzle
    // that cannot be opened gives the menu too, so the child is never left without a
    // window. Then this window closes.
    void completeSeries();

    // Starts a round of these regions in this window, as "Ripassa" does.
    void startReview(const QList<int> &regions);

private:
    void roundStarted();
    void showAnswer(bool correct);
    void MenuInformazioni_Click();
    void mnuEsci_Click();
    void nameCounts();
    HelpWords helpWords(int region) const;
    // What "Bravo!" says of the round: the regions with wrong answers, or praise.
    QString reviewText() const;
    static QString wrongTriesText(int wrongTries);

    toolkit::Window *m_window;
    Kind m_kind;
    std::function<HelpWords(int region)> m_helpWords;
    QString m_title;        // what the window is called, before any round's name
    QString m_roundIntro;   // the round's name, until its first question is asked
    bool m_rewardEarned = false; // a round of the whole map or of a part was completed
};
