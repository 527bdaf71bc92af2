// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../common/TestSupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

class FormPuzzle;
class QWidget;

namespace store {
class Store;
}

namespace toolkit {
class Window;
}

// A seeded monkey that plays the whole program as a restless child would: clicks anywhere,
// buttons, drags between any two points, menu commands, keys, the title-bar close, and a
// random yes or no to every question. It plays in turns with the mouse and with a finger on a
// touch screen (taps, double taps and finger drags instead of clicks and drags). A good share of its gestures are right answers (and
// right puzzle moves), so that series get finished, the puzzle comes up and gets solved.
//
// After every gesture it checks what must always hold: exactly one window is open (or the
// program has ended, and the monkey starts it again), no closed window lingers, the answer
// counters equal the answers heard since the last reset, no region is asked twice in a
// series of twenty, and the help rings the answer of the question the child is stuck on and
// nothing else. Now and then it chooses a part of the map in the menu, and presses
// "Ripassa" at the end of a round: the round then asks exactly the regions listed. It plays
// as a player: every answer it gives is kept, and the database holds exactly those at the end.
// Everything it does comes from the seed, so a failure replays; only the
// puzzle shuffles from the clock, and the monkey's choices never depend on how it fell.
class Monkey
{
public:
    explicit Monkey(quint64 seed);
    ~Monkey();

    // Plays `actions` gestures. Returns what went wrong, with the last gestures that led
    // there, or an empty string when every check held.
    QString play(int actions);

    struct Tally
    {
        int actions = 0;
        int runs = 0;                   // program starts
        int ends = 0;                   // program ends through its seam
        QMap<QString, int> opened;      // windows opened, by name
        QMap<QString, int> series;      // map rounds completed, by window
        QMap<QString, int> parts;       // map rounds begun, by the part of the map played
        int reviews = 0;                // "Ripassa" rounds begun
        QMap<QString, int> gestures;    // gestures made, by kind
        QMap<QString, int> messages;    // message boxes answered, by text and answer
        int solved = 0;                 // puzzles put back together
        int correct = 0;                // answers heard
        int wrong = 0;
        int helped = 0;                 // wrong answers that brought help
        int byFinger = 0;               // gestures made with a finger
        int playersMade = 0;            // by "Nuovo giocatore"
    };
    const Tally &tally() const { return m_tally; }

    // The tally as a few readable lines.
    QString summary() const;

    // Once the store has written every answer: whether the database holds exactly the answers
    // heard, of the players the monkey played as. An empty string when it does.
    QString checkKept();

private:
    enum class Gesture { Click, Button, Answer, Drag, DragSource, Menu, Key, Close, PuzzleOption, PuzzleClick };

    void startProgram();
    toolkit::Window *openWindow() const;

    // One gesture on the open window; returns its description for the log.
    QString act(toolkit::Window *window);
    Gesture chooseGesture(const QString &window);
    QString click(toolkit::Window *window);
    QString clickButton(toolkit::Window *window);
    QString answer(toolkit::Window *window);
    QString solvePuzzle(FormPuzzle *window);
    QString dragAnywhere(toolkit::Window *window);
    QString dragSource(toolkit::Window *window);
    QString menuCommand(toolkit::Window *window);
    QString key(toolkit::Window *window);
    QString puzzleOption(toolkit::Window *window);
    QString puzzleClick(toolkit::Window *window);

    // Mouse gestures in the window's own pixels, sent to the widget under the pointer as
    // the window system would: a drag's moves and release go to the widget pressed. With a
    // finger they are touches of the window's screen, which Qt turns into the mouse's events
    // (a finger has no other button: every click is a tap).
    void clickAt(toolkit::Window *window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickAt(toolkit::Window *window, QPoint at);
    void dragBetween(toolkit::Window *window, QPoint from, QPoint to);
    enum class Touch { Press, Move, Release };
    void touch(toolkit::Window *window, Touch what, QPoint at);
    QPoint randomPointIn(const QWidget *widget);
    QPoint centreIn(toolkit::Window *window, const QWidget *widget) const;

    // Lets the event loop catch up: closed windows are deleted, the open one is active.
    void settle();

    // Everything that must hold after a gesture; an empty string when it does.
    QString check();
    QString checkWindowChange(toolkit::Window *now, int bravo);
    QString checkSeries(toolkit::Window *now, int correct);
    QString checkCounters(toolkit::Window *now);
    QString checkHelp(toolkit::Window *now, int wrong);
    QString beginWindow(toolkit::Window *window);
    // A dialog of the start window's on top ("Nuovo giocatore"): the child types a name or
    // cancels. Returns what it did, or an empty string when there is none.
    QString answerDialog();
    QString beginReview(toolkit::Window *now, int bravo);

    int below(int n) { return m_random.below(n); }
    bool chance(double p) { return m_random.next() < p; }

    testing::Harness m_harness;
    QTemporaryDir m_data;                 // the player's database
    std::unique_ptr<store::Store> m_store;
    toolkit::RandomGenerator m_random;  // the monkey's choices
    toolkit::RandomGenerator m_replies; // its answers to the message boxes
    const quint64 m_seed;
    Tally m_tally;

    bool m_finger = false; // the gestures are a finger's, not the mouse's
    int m_touchId = 0;     // the finger's touch on the screen, a new one each time it is put down

    int m_endsSeen = 0;
    bool m_expectCorrect = false; // the gesture was a right answer
    int m_answersAllowed = 1;     // answers one gesture may give
    bool m_reset = false;         // "Azzera conteggio" fired
    int m_bravo = 0;              // "Bravo!" boxes since the last check
    QString m_strangeMessage;     // a message box the program has no reason to show

    // The window the checks last saw, and what the monkey expects of it.
    QPointer<toolkit::Window> m_window;
    QString m_windowName;
    QString m_windowBefore; // the window the one open now was opened from
    qint16 m_esatti = 0;
    qint16 m_errati = 0;
    bool m_inSeries = false;
    QStringList m_asked;   // the questions of the series, in order
    int m_seriesRight = 0; // right answers in the series
    int m_seriesLength = 0; // its regions: the whole map, a part, or a review
    QStringList m_reviewing; // "Ripassa" was pressed for these; the review is checked next
    QStringList m_review;    // the questions a review round may ask
    bool m_reviewRound = false; // the series is a review, which earns no puzzle of its own
    bool m_rewardEarned = false; // a round of the map or a part was completed in this window
    int m_matched = 0;     // right answers in the matching window

    QElapsedTimer m_blink; // since the monkey last solved a puzzle
    bool m_watchBlink = false;

    std::deque<QString> m_recent; // the last gestures, for the failure report
};
