// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of practice and a player's knowledge, without any database: seeded histories of
// answers, their boxes, due days and states, counted in local calendar days.
#include "store/Knowledge.h"
#include "store/Leitner.h"
#include "store/LocalDays.h"

#include <QDateTime>
#include <QtTest>

#include <algorithm>
#include <random>

#include <ctime>

using store::Answer;
using store::Exercise;
using store::Knowledge;
using store::Leitner;
using store::Skill;

namespace {

// A time zone with daylight saving, by its rule alone: an hour ahead of UTC, two in summer,
// from the last Sunday of March at 02:00 to the last Sunday of October at 03:00.
const char *const ZoneWithSummerTime = "CET-1CEST,M3.5.0,M10.5.0/3";

const QDate Start(2026, 3, 2);

// One answer of a history: its day after Start, whether right, whether the first try.
struct Given
{
    int day;
    bool correct;
    bool firstTry;
};
using History = QList<Given>;

constexpr Given right(int day) { return {day, true, true}; }
constexpr Given wrong(int day) { return {day, false, true}; }
constexpr Given wrongAgain(int day) { return {day, false, false}; }
constexpr Given rightAfterWrong(int day) { return {day, true, false}; }

Leitner replay(const History &history)
{
    Leitner leitner;
    for (const Given &given : history)
        leitner.apply(given.correct, given.firstTry, Start.addDays(given.day));
    return leitner;
}

qint64 localMoment(QDate day, QTime time)
{
    return QDateTime(day, time).toMSecsSinceEpoch();
}

Answer answer(qint64 at, int region, Skill skill, bool correct, bool firstTry)
{
    return {at, skill == Skill::Capital ? Exercise::Capitals : Exercise::Colour, region, skill, correct, firstTry};
}

} // namespace

Q_DECLARE_METATYPE(History)
Q_DECLARE_METATYPE(Leitner::State)

class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", ZoneWithSummerTime);
        tzset();
        // The spring change: the day of 29 March 2026 lasts 23 hours here.
        const QDate change(2026, 3, 29);
        QCOMPARE(change.startOfDay().secsTo(change.addDays(1).startOfDay()), 23 * 3600);
    }

    // The boxes, their due days and the states of one region, from histories of answers.
    void boxesFromHistories_data()
    {
        QTest::addColumn<History>("history");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("dueDay"); // after Start; -1 for none
        QTest::addColumn<int>("today");
        QTest::addColumn<Leitner::State>("state");

        using S = Leitner::State;
        QTest::newRow("never asked") << History{} << 0 << -1 << 0 << S::Unknown;
        QTest::newRow("right at the first try: box 1, due tomorrow, known today")
            << History{right(0)} << 1 << 1 << 0 << S::Known;
        QTest::newRow("... and due the next day") << History{right(0)} << 1 << 1 << 1 << S::Due;
        QTest::newRow("wrong: box 1, due at once") << History{wrong(0)} << 1 << 0 << 0 << S::Due;
        QTest::newRow("wrong three times then right: still due")
            << History{wrong(0), wrongAgain(0), wrongAgain(0), rightAfterWrong(0)} << 1 << 0 << 0 << S::Due;
        QTest::newRow("right after wrong, asked again the same day: up to box 2")
            << History{wrong(0), rightAfterWrong(0), right(0)} << 2 << 2 << 0 << S::Known;
        QTest::newRow("each box on its due day, up to the fifth")
            << History{right(0), right(1), right(3), right(7), right(15)} << 5 << 31 << 30 << S::Known;
        QTest::newRow("... due sixteen days after the fifth")
            << History{right(0), right(1), right(3), right(7), right(15)} << 5 << 31 << 31 << S::Due;
        QTest::newRow("no sixth box")
            << History{right(0), right(1), right(3), right(7), right(15), right(31)} << 5 << 47 << 40 << S::Known;
        QTest::newRow("five right rounds in one evening: still the first box")
            << History{right(0), right(0), right(0), right(0), right(0)} << 1 << 1 << 1 << S::Due;
        QTest::newRow("right before it is due: no move, the same due day")
            << History{right(0), right(1), right(2)} << 2 << 3 << 2 << S::Known;
        QTest::newRow("right long after it was due: up one box, due from the day answered")
            << History{right(0), right(10)} << 2 << 12 << 11 << S::Known;
        QTest::newRow("a wrong answer in the fourth box: back to the first, due at once")
            << History{right(0), right(1), right(3), right(7), wrong(20)} << 1 << 20 << 20 << S::Due;
        QTest::newRow("... then right the next day: box 2")
            << History{right(0), right(1), right(3), right(7), wrong(20), right(21)} << 2 << 23 << 22 << S::Known;
        QTest::newRow("a right answer after a wrong one, its question begun before: box 1, due")
            << History{right(0), right(1), rightAfterWrong(3)} << 1 << 3 << 3 << S::Due;
    }
    void boxesFromHistories()
    {
        QFETCH(History, history);
        QFETCH(int, box);
        QFETCH(int, dueDay);
        QFETCH(int, today);
        QFETCH(Leitner::State, state);

        const Leitner leitner = replay(history);
        QCOMPARE(leitner.box(), box);
        QCOMPARE(leitner.due(), dueDay < 0 ? QDate() : Start.addDays(dueDay));
        QCOMPARE(leitner.asked(), !history.isEmpty());
        QCOMPARE(leitner.state(Start.addDays(today)), state);
    }

    // A child who plays in the evening finds the region due the next morning, not 24 hours
    // later; an answer just before midnight and one just after are on two days.
    void daysAreTheLocalCalendars()
    {
        const QDate evening(2026, 5, 12);
        Knowledge knowledge;
        knowledge.apply(answer(localMoment(evening, QTime(21, 30)), 3, Skill::Place, true, true));
        QCOMPARE(knowledge.state(3, Skill::Place, evening), Leitner::State::Known);
        QCOMPARE(knowledge.state(3, Skill::Place, evening.addDays(1)), Leitner::State::Due);

        knowledge.apply(answer(localMoment(evening, QTime(23, 59, 59)), 4, Skill::Place, true, true));
        knowledge.apply(answer(localMoment(evening.addDays(1), QTime(0, 0, 1)), 4, Skill::Place, false, true));
        const QList<Knowledge::Day> days = knowledge.days(Skill::Place);
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).day, evening);
        QCOMPARE(days.at(0).answers, 2);
        QCOMPARE(days.at(1).day, evening.addDays(1));
        QCOMPARE(days.at(1).answers, 1);
    }

    // The cached days of a year of answers are the plain ones, across both changes of the
    // clock and every midnight: read forward once for each skill, then in any order.
    void cachedDaysAreTheLocalDays()
    {
        store::LocalDays days;
        const qint64 from = localMoment(QDate(2026, 1, 1), QTime(0, 0));
        const qint64 to = localMoment(QDate(2027, 1, 1), QTime(0, 0));
        int compared = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (qint64 at = from + pass * 1000; at < to; at += 7 * 60 * 1000 + 13 * 1000) {
                QCOMPARE(days.of(at), store::localDay(at));
                ++compared;
            }
        }
        QVERIFY(compared > 140000);
        std::mt19937 random(29);
        for (int i = 0; i < 20000; ++i) {
            const qint64 at = from + qint64(random() % 800) * 24 * 3600 * 1000 / 2 + qint64(random() % 3600000) - 3600000;
            QCOMPARE(days.of(at), store::localDay(at));
        }
        // The short day's last minute and the long day's last are still theirs.
        QCOMPARE(days.of(localMoment(QDate(2026, 3, 29), QTime(23, 59))), QDate(2026, 3, 29));
        QCOMPARE(days.of(localMoment(QDate(2026, 10, 25), QTime(23, 59))), QDate(2026, 10, 25));
        QCOMPARE(days.of(localMoment(QDate(2026, 10, 26), QTime(0, 0))), QDate(2026, 10, 26));
    }

    // What "La mia mappa" shows of a day played and of a skill: answers, questions met, and
    // those right at the first try; counts by state and the regions due.
    void daysAndCounts()
    {
        const QDate day(2026, 4, 20);
        Knowledge knowledge;
        const qint64 at = localMoment(day, QTime(17, 0));
        // Region 0: right at once. Region 1: wrong twice, then right. Region 2: wrong at once.
        knowledge.apply(answer(at, 0, Skill::Place, true, true));
        knowledge.apply(answer(at + 1000, 1, Skill::Place, false, true));
        knowledge.apply(answer(at + 2000, 1, Skill::Place, false, false));
        knowledge.apply(answer(at + 3000, 1, Skill::Place, true, false));
        knowledge.apply(answer(at + 4000, 2, Skill::Place, false, true));
        // Another skill, the same day: counted apart, and together in days().
        knowledge.apply(answer(at + 5000, 0, Skill::Capital, true, true));

        QCOMPARE(knowledge.days(Skill::Place), (QList<Knowledge::Day>{{day, 5, 3, 1}}));
        QCOMPARE(knowledge.days(Skill::Capital), (QList<Knowledge::Day>{{day, 1, 1, 1}}));
        QCOMPARE(knowledge.days(Skill::Match), QList<Knowledge::Day>{});
        QCOMPARE(knowledge.days(), (QList<Knowledge::Day>{{day, 6, 4, 2}}));

        QCOMPARE(knowledge.count(Skill::Place, Leitner::State::Known, day), 1);
        QCOMPARE(knowledge.count(Skill::Place, Leitner::State::Due, day), 2);
        QCOMPARE(knowledge.count(Skill::Place, Leitner::State::Unknown, day), 17);
        QCOMPARE(knowledge.due(Skill::Place, day), (QList<int>{1, 2}));
        QCOMPARE(knowledge.due(Skill::Place, day.addDays(1)), (QList<int>{0, 1, 2}));
        QCOMPARE(knowledge.count(Skill::Capital, Leitner::State::Known, day), 1);
    }

    // The database hands a player's answers over skill by skill, each in time order; the
    // windows apply them one by one as they are given. Both give the same knowledge.
    void theOrderOfSkillsDoesNotMatter()
    {
        std::mt19937 random(20260302);
        QList<Answer> answers;
        qint64 at = localMoment(QDate(2026, 1, 5), QTime(16, 0));
        for (int i = 0; i < 5000; ++i) {
            at += std::uniform_int_distribution<qint64>(2000, 8 * 3600 * 1000)(random);
            const Skill skill = store::Skills[size_t(std::uniform_int_distribution<int>(0, 3)(random))];
            answers.append(answer(at, std::uniform_int_distribution<int>(0, 19)(random), skill,
                                  random() % 3 != 0, random() % 4 != 0));
        }
        Knowledge inTime;
        for (const Answer &a : std::as_const(answers))
            inTime.apply(a);
        QList<Answer> bySkill = answers;
        std::stable_sort(bySkill.begin(), bySkill.end(),
                         [](const Answer &a, const Answer &b) { return int(a.skill) < int(b.skill); });
        Knowledge inSkills;
        store::LocalDays days;
        for (const Answer &a : std::as_const(bySkill))
            inSkills.apply(a, days.of(a.at));
        QVERIFY(inSkills == inTime);
        QVERIFY(inTime.count(Skill::Place, Leitner::State::Unknown, QDate(2027, 1, 1)) < regions::Count);
    }

    // An answer no database would take (a fault of its caller) changes nothing.
    void invalidAnswersChangeNothing()
    {
        Knowledge knowledge;
        knowledge.apply(answer(0, regions::Count, Skill::Place, true, true));
        knowledge.apply(answer(0, -1, Skill::Place, true, true));
        knowledge.apply(Answer{0, Exercise::Colour, 0, Skill(0), true, true});
        knowledge.apply(Answer{0, Exercise::Colour, 0, Skill(5), true, true});
        QVERIFY(knowledge == Knowledge());
    }
};

QTEST_GUILESS_MAIN(TestSchedule)
#include "test_schedule.moc"
