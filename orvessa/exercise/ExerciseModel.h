// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RegionTables.h"
#include "Round.h"

#include <QList>
#include <QObject>

#include <array>

// What an exercise knows, without any window: the score, the round of questions and the
// region asked now. The windows show it and feed it the child's answers.
//
// A round is a set of regions (Round: the whole map, one part of it, or a review of what was
// missed) and ends with a correct answer to each. The map exercises ask its regions one at
// a time, each once, in a random order; the match exercise deals its sets from the lesson's
// regions and puts a whole set up at once: the set is its round.
//
// The score is the answer counters of Modulo1, shared by every exercise window, so a count
// survives closing one window and opening another, as the child expects.
//
// A child who does not know a region yet would otherwise click until the right square is
// found. So the model also keeps the wrong tries of each question of the round: from the
// third wrong answer to the same question on, each wrong answer brings help (the window
// shows where the answer is, the frame says it), and at the end of the round the review
// lists the regions that needed more than one try.
class ExerciseModel : public QObject
{
    Q_OBJECT
public:
    enum class Asking {
        OneRegionAtATime, // each correct answer leads to the next region of the round
        WholeSet,         // the window puts up all questions of the round at once
    };

    ExerciseModel(int roundLength, Asking asking, QObject *parent = nullptr);

    // The score: both counts back to 0. The round, its wrong tries and its help stay.
    void resetScore();
    static qint16 correctCount();
    static qint16 wrongCount();

    // A new round of the given regions: none asked, no correct answer yet, nothing to
    // review. Asks nothing. Without a round, the whole map with the length given when the
    // model was made.
    void startRound(const Round &round);
    void startRound();
    const Round &round() const { return m_round; }

    // Asks the next region not yet asked in this round, or, once the round has all its
    // correct answers, ends it. Where the window asks the whole set, only the latter.
    void askNext();

    // The one way in for an answer the child gave. Counts it (the counts stop at 32767
    // instead of overflowing), tells the window through answered(), and after a correct
    // answer goes on to the next question or the end of the round. One region at a time,
    // the answer is to the region asked now; where the whole set is on show, the window
    // names the region whose question the child answered (the name carried), or none.
    void answer(bool correct);
    void answer(bool correct, int region);

    // Help comes with this many wrong answers to the same question, and with every one after.
    static constexpr int WrongTriesBeforeHelp = 3;

    // The wrong answers to region's question in this round.
    int wrongTries(int region) const;
    // Whether region's question has had its help and is not answered yet: its answer stays
    // shown until the child gives it.
    bool helpShown(int region) const;
    // The region whose help the answer just given brought (a wrong one, the third or later
    // to its question), or -1.
    int helpFor() const { return m_helpFor; }

    // A region of the round that needed more than one try.
    struct Miss
    {
        int region;
        int wrongTries;
        bool operator==(const Miss &) const = default;
    };
    // The regions of this round with wrong answers, in the order they were asked (or first
    // answered wrongly, where the whole set is on show), each with its wrong answers.
    QList<Miss> review() const;

    int currentRegion() const { return m_current; }
    int correctInRound() const { return m_correctInRound; }
    int roundLength() const { return m_roundLength; }
    bool wasAsked(int region) const { return m_asked[size_t(region)]; }
    int askedCount() const;

    // `count` different regions of `pool` (the whole map unless given), each drawn afresh
    // until it differs from those before it.
    static QList<int> drawDistinctRegions(int count);
    static QList<int> drawDistinctRegions(int count, const QList<int> &pool);

signals:
    void scoreReset();
    // A round was started: the window sets its scene for the round's regions.
    void roundStarted();
    // An answer to region's question (-1 where the window could not tell which), and whether
    // it was the first answer to that question in this round: what a player's record keeps.
    void answerGiven(int region, bool correct, bool firstTry);
    // An answer was counted, nothing shown of it yet: the window may change its scene
    // before the feedback (the match window colours its board here, before the clip).
    void answerCounted(bool correct);
    // Then the feedback, before the next question: the frame shows the face and the count
    // and plays the clip, then the window gives its own reward (a fill, a picture).
    void answered(bool correct);
    void questionAsked(int region);
    // After answered(false), from the WrongTriesBeforeHelp-th wrong answer to region's
    // question on: the window shows where the answer is, the frame says it.
    void helpDue(int region);
    void roundCompleted();

private:
    void begin(const Round &round, int length);
    // A random place in the round's list, then the first region not yet asked at or after it,
    // wrapping around from the last to the first (a linear probe, not a fresh draw). For the
    // whole map the list is the catalogue, in its order.
    int drawUnaskedRegion();

    const int m_defaultLength;
    int m_roundLength;
    Round m_round = Round::wholeMap();
    const Asking m_asking;
    std::array<bool, regions::Count> m_asked{};
    int m_current = 0;
    int m_correctInRound = 0;
    // The round's questions in the order the child met them, and their wrong answers; the
    // score's reset leaves them, as it leaves the round itself.
    QList<int> m_met;
    std::array<int, regions::Count> m_wrongTries{};
    std::array<bool, regions::Count> m_answered{};
    int m_helpFor = -1;
};
