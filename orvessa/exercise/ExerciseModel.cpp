// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseModel.h"

#include "Modulo1.h"
#include "toolkit/Random.h"

#include <algorithm>

namespace {

// Keeps the state of one round and turns each answer into counts and signals. Starting a round
// only clears that state; askNext puts the first question, and from then on each correct answer
// calls askNext itself until the round has its full number. Round state sits in arrays indexed by
// region, while the score sits in Modulo1 and outlives the model. Directly connected slots run
// inside answer, so the order of its signals decides what a window sees.
constexpr qint16 MostAnswers = 32767;

void increment(qint16 &count)
{
    if (count < MostAnswers)
        ++count;
}

} // namespace

ExerciseModel::ExerciseModel(int roundLength, Asking asking, QObject *parent)
    : QObject(parent)
    , m_defaultLength(roundLength)
    , m_roundLength(roundLength)
    , m_asking(asking)
{
    // One at a time, each question takes a different region, so a longer round would run out of
    // regions to draw.
    Q_ASSERT(asking == Asking::WholeSet || roundLength <= regions::Count);
}

void ExerciseModel::resetScore()
{
    Modulo1::NumeroEsatti = 0;
    Modulo1::NumeroErrati = 0;
    emit scoreReset();
}

qint16 ExerciseModel::correctCount()
{
    return Modulo1::NumeroEsatti;
}

qint16 ExerciseModel::wrongCount()
{
    return Modulo1::NumeroErrati;
}

void ExerciseModel::startRound()
{
    // The default length may be shorter than the map: a model made with 5 ends its round after
    // five correct answers, out of twenty possible regions.
    begin(Round::wholeMap(), m_defaultLength);
}

void ExerciseModel::startRound(const Round &round)
{
    begin(round, int(round.regions.size()));
}

void ExerciseModel::begin(const Round &round, int length)
{
    Q_ASSERT(!round.regions.isEmpty());
    m_round = round;
    m_roundLength = length;
    m_asked.fill(false);
    m_correctInRound = 0;
    m_met.clear();
    m_wrongTries.fill(0);
    m_answered.fill(false);
    m_helpFor = -1;
    // Emitted last, so that a slot finds the new round already in place and its counts cleared.
    emit roundStarted();
}

void ExerciseModel::askNext()
{
    // This test has to precede the draw: once every region of the list has been asked,
    // drawUnaskedRegion would search without end.
    if (m_correctInRound >= m_roundLength) {
        emit roundCompleted();
        return;
    }
    if (m_asking != Asking::OneRegionAtATime)
        return;
    // Stored before the signal, so that a slot calling currentRegion() gets the new question.
    m_current = drawUnaskedRegion();
    emit questionAsked(m_current);
}

void ExerciseModel::answer(bool correct)
{
    answer(correct, m_asking == Asking::OneRegionAtATime ? m_current : -1);
}

void ExerciseModel::answer(bool correct, int region)
{
    const bool known = region >= 0 && region < regions::Count;
    // Worked out before the counts below change. A first wrong answer finds 0 tries and gives
    // true; the next one finds 1 and gives false.
    const bool firstTry = known && m_wrongTries[size_t(region)] == 0 && !m_answered[size_t(region)];
    // Regions asked one at a time were added when drawn, so this adds only those of a whole set.
    if (known && !m_met.contains(region))
        m_met.append(region);
    if (correct) {
        increment(Modulo1::NumeroEsatti);
        ++m_correctInRound;
        if (known)
            m_answered[size_t(region)] = true;
    } else {
        increment(Modulo1::NumeroErrati);
        if (known)
            ++m_wrongTries[size_t(region)];
    }
    // Set before the signals, so a slot can already read helpFor(). Wrong answers one and two give
    // -1; the third makes the count 3 and gives the region.
    m_helpFor = !correct && known && m_wrongTries[size_t(region)] >= WrongTriesBeforeHelp ? region : -1;
    emit answerGiven(known ? region : -1, correct, firstTry);
    emit answerCounted(correct);
    emit answered(correct);
    if (m_helpFor >= 0)
        emit helpDue(region);
    if (correct)
        askNext();
}

int ExerciseModel::wrongTries(int region) const
{
    return m_wrongTries[size_t(region)];
}

bool ExerciseModel::helpShown(int region) const
{
    return m_wrongTries[size_t(region)] >= WrongTriesBeforeHelp && !m_answered[size_t(region)];
}

QList<ExerciseModel::Miss> ExerciseModel::review() const
{
    QList<Miss> misses;
    // m_met also holds regions answered correctly at once; their count is 0, so they are left out.
    for (int region : m_met)
        if (m_wrongTries[size_t(region)] > 0)
            misses.append({region, m_wrongTries[size_t(region)]});
    return misses;
}

int ExerciseModel::askedCount() const
{
    return int(std::count(m_asked.begin(), m_asked.end(), true));
}

int ExerciseModel::drawUnaskedRegion()
{
    const QList<int> &pool = m_round.regions;
    Q_ASSERT(askedCount() < pool.size());
    qsizetype at = toolkit::programRandom().below(int(pool.size()));
    // With six regions and a start at place 5, already asked, the search goes on at 0, then 1,
    // until it finds a free one. It ends only because at least one region is still unasked.
    while (m_asked[size_t(pool[at])]) {
        ++at;
        if (at == pool.size())
            at = 0;
    }
    const int region = pool[at];
    m_asked[size_t(region)] = true;
    m_met.append(region);
    return region;
}

QList<int> ExerciseModel::drawDistinctRegions(int count)
{
    return drawDistinctRegions(count, Round::wholeMap().regions);
}

QList<int> ExerciseModel::drawDistinctRegions(int count, const QList<int> &pool)
{
    // The redraw below needs enough different regions in the pool; with fewer than count, it would
    // never find a new one.
    Q_ASSERT(count <= pool.size());
    QList<int> drawn;
    drawn.reserve(count);
    auto &random = toolkit::programRandom();
    const int size = int(pool.size());
    while (drawn.size() < count) {
        int region = pool[random.below(size)];
        while (drawn.contains(region))
            region = pool[random.below(size)];
        drawn.append(region);
    }
    return drawn;
}
