// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise model without any window: the series of questions, the round and the score.
#include "Modulo1.h"
#include "RegionTables.h"
#include "exercise/ExerciseModel.h"
#include "toolkit/Random.h"

#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

// Plays one whole series of twenty correct answers and returns the regions in the order
// they were asked.
QList<int> playSeries(ExerciseModel &model, const std::optional<Round> &round = std::nullopt)
{
    QSignalSpy asked(&model, &ExerciseModel::questionAsked);
    QSignalSpy ended(&model, &ExerciseModel::roundCompleted);
    if (round)
        model.startRound(*round);
    else
        model.startRound();
    model.askNext();
    for (int i = 0; i < regions::Count && !asked.isEmpty() && ended.isEmpty(); ++i)
        model.answer(true);
    QList<int> order;
    for (const QList<QVariant> &signal : asked)
        order.append(signal.at(0).toInt());
    return order;
}

} // namespace

class TestExerciseModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Modulo1::NumeroEsatti = 0;
        Modulo1::NumeroErrati = 0;
    }

    // Whatever the seed, a series asks every region exactly once and then ends, once.
    void seriesAsksEachRegionOnceThenEnds_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {0ull, 1ull, 42ull, 20261213ull, 0xFFFFFFFFFFull})
            QTest::addRow("seed %llu", seed) << seed;
    }
    void seriesAsksEachRegionOnceThenEnds()
    {
        QFETCH(quint64, seed);
        toolkit::programRandom().seed(seed);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        QSignalSpy ended(&model, &ExerciseModel::roundCompleted);
        const QList<int> order = playSeries(model);
        QCOMPARE(order.size(), regions::Count);
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < regions::Count; ++k)
            QCOMPARE(sorted.at(k), k);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(model.askedCount(), regions::Count);
        QCOMPARE(model.correctInRound(), regions::Count);
        QCOMPARE(ExerciseModel::correctCount(), qint16(regions::Count));
    }

    void sameSeedReplaysTheSameSeriesAnotherSeedNot()
    {
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        toolkit::programRandom().seed(7);
        const QList<int> first = playSeries(model);
        toolkit::programRandom().seed(7);
        QCOMPARE(playSeries(model), first);
        toolkit::programRandom().seed(8);
        QVERIFY(playSeries(model) != first);
    }

    // A wrong answer counts, keeps the question and asks nothing new.
    void wrongAnswerKeepsTheQuestion()
    {
        toolkit::programRandom().seed(3);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        model.startRound();
        model.askNext();
        const int question = model.currentRegion();
        QSignalSpy asked(&model, &ExerciseModel::questionAsked);
        QSignalSpy answered(&model, &ExerciseModel::answered);
        model.answer(false);
        model.answer(false);
        QCOMPARE(asked.size(), 0);
        QCOMPARE(model.currentRegion(), question);
        QCOMPARE(model.correctInRound(), 0);
        QCOMPARE(ExerciseModel::wrongCount(), qint16(2));
        QCOMPARE(ExerciseModel::correctCount(), qint16(0));
        QCOMPARE(answered.size(), 2);
        QCOMPARE(answered.at(0).at(0).toBool(), false);
    }

    // The window hears of the answer after it is counted, first to set its scene, then for the
    // feedback, and only then comes the next question.
    void answeredComesBetweenCountAndNextQuestion()
    {
        toolkit::programRandom().seed(5);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        model.startRound();
        model.askNext();
        const int question = model.currentRegion();
        QList<QString> events;
        connect(&model, &ExerciseModel::answerCounted, this, [&](bool) { events.append(QStringLiteral("counted")); });
        connect(&model, &ExerciseModel::answered, this, [&](bool) {
            events.append(QStringLiteral("answered %1 %2").arg(ExerciseModel::correctCount()).arg(model.currentRegion()));
        });
        connect(&model, &ExerciseModel::questionAsked, this, [&](int) { events.append(QStringLiteral("asked")); });
        model.answer(true);
        QCOMPARE(events, (QList<QString>{QStringLiteral("counted"), QStringLiteral("answered 1 %1").arg(question),
                                 QStringLiteral("asked")}));
    }

    // Help comes at the third wrong answer to the same question and with every wrong one
    // after it, never before and never for a question answered right: played from seeds,
    // each row a child's answers to the first question ('x' wrong, 'o' right), then the
    // answers after which help came (counted from 1).
    void helpComesFromTheThirdWrongAnswer_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QList<int>>("helped");
        QTest::newRow("right at once") << 1ull << "o" << QList<int>{};
        QTest::newRow("two wrong, then right") << 2ull << "xxo" << QList<int>{};
        QTest::newRow("third wrong") << 3ull << "xxx" << QList<int>{3};
        QTest::newRow("fourth and fifth again") << 4ull << "xxxxxo" << QList<int>{3, 4, 5};
    }
    void helpComesFromTheThirdWrongAnswer()
    {
        QFETCH(quint64, seed);
        QFETCH(QString, answers);
        QFETCH(QList<int>, helped);
        toolkit::programRandom().seed(seed);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        model.startRound();
        model.askNext();
        const int question = model.currentRegion();
        QSignalSpy help(&model, &ExerciseModel::helpDue);
        QList<int> came;
        for (qsizetype n = 0; n < answers.size(); ++n) {
            model.answer(answers[n] == QLatin1Char('o'));
            if (model.helpFor() >= 0) {
                QCOMPARE(model.helpFor(), question);
                came.append(int(n + 1));
            }
        }
        QCOMPARE(came, helped);
        QCOMPARE(help.size(), helped.size());
        for (const QList<QVariant> &signal : help)
            QCOMPARE(signal.at(0).toInt(), question);
        // Counted as ever, the wrong ones too; answered right, its help is over.
        QCOMPARE(int(ExerciseModel::wrongCount()), int(answers.count(QLatin1Char('x'))));
        QCOMPARE(model.helpShown(question), !helped.isEmpty() && !answers.endsWith(QLatin1Char('o')));
        // The next question starts without help.
        if (answers.endsWith(QLatin1Char('o'))) {
            model.answer(false);
            QCOMPARE(model.helpFor(), -1);
            QVERIFY(!model.helpShown(model.currentRegion()));
        }
    }

    // The help and the review follow the region the window names where the whole set is on
    // show: three wrong drops of one name bring its help, another name's do not add to it.
    void wholeSetHelpFollowsTheNameAnswered()
    {
        ExerciseModel model(7, ExerciseModel::Asking::WholeSet);
        model.startRound();
        model.answer(false, 4);
        model.answer(false, 9);
        model.answer(false, 4);
        QCOMPARE(model.helpFor(), -1);
        model.answer(false, 4);
        QCOMPARE(model.helpFor(), 4);
        QVERIFY(model.helpShown(4) && !model.helpShown(9));
        model.answer(true, 4);
        QVERIFY(!model.helpShown(4));
        QCOMPARE(model.review(), (QList<ExerciseModel::Miss>{{4, 3}, {9, 1}}));
        model.startRound();
        QVERIFY(model.review().isEmpty());
        QCOMPARE(model.wrongTries(4), 0);
    }

    // A whole series from seeds, with wrong answers on some questions: the review lists
    // exactly those regions, in the order asked, with their wrong answers; a series with
    // none reviews nothing. Row: the wrong answers before the right one, by question number.
    void reviewListsTheRegionsWithWrongAnswers_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QList<int>>("wrongByQuestion");
        QTest::newRow("all right") << 11ull << QList<int>(regions::Count, 0);
        QList<int> some(regions::Count, 0);
        some[0] = 1;
        some[6] = 4;
        some[19] = 2;
        QTest::newRow("first, seventh, last") << 12ull << some;
        QTest::newRow("every one once") << 13ull << QList<int>(regions::Count, 1);
    }
    void reviewListsTheRegionsWithWrongAnswers()
    {
        QFETCH(quint64, seed);
        QFETCH(QList<int>, wrongByQuestion);
        toolkit::programRandom().seed(seed);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        QSignalSpy ended(&model, &ExerciseModel::roundCompleted);
        model.startRound();
        model.askNext();
        QList<ExerciseModel::Miss> expected;
        for (int wrong : wrongByQuestion) {
            const int region = model.currentRegion();
            for (int n = 0; n < wrong; ++n)
                model.answer(false);
            if (wrong > 0)
                expected.append({region, wrong});
            // Halfway through, the score is reset: the round's review stays.
            if (model.correctInRound() == regions::Count / 2)
                model.resetScore();
            model.answer(true);
        }
        QCOMPARE(ended.size(), 1);
        QCOMPARE(model.review(), expected);
    }

    void countsStopAt32767_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::newRow("correct") << true;
        QTest::newRow("wrong") << false;
    }
    void countsStopAt32767()
    {
        QFETCH(bool, correct);
        // A round longer than any play, so that the round never ends here.
        ExerciseModel model(1 << 20, ExerciseModel::Asking::WholeSet);
        qint16 &count = correct ? Modulo1::NumeroEsatti : Modulo1::NumeroErrati;
        count = 32766;
        for (int i = 0; i < 3; ++i)
            model.answer(correct);
        QCOMPARE(count, qint16(32767));
        model.resetScore();
        QCOMPARE(ExerciseModel::correctCount(), qint16(0));
        QCOMPARE(ExerciseModel::wrongCount(), qint16(0));
    }

    // The match round: only correct answers count towards it, and the round ends at its length.
    void wholeSetRoundEndsAfterItsCorrectAnswers()
    {
        ExerciseModel model(7, ExerciseModel::Asking::WholeSet);
        QSignalSpy ended(&model, &ExerciseModel::roundCompleted);
        QSignalSpy asked(&model, &ExerciseModel::questionAsked);
        model.startRound();
        for (int i = 0; i < 6; ++i) {
            model.answer(true);
            model.answer(false);
        }
        QCOMPARE(ended.size(), 0);
        model.answer(true);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(asked.size(), 0);
    }

    // A round of a part or a review asks exactly its regions, each once, in an order drawn
    // from the seed, and then ends, once; the whole map given as a round is the series a
    // window has always asked, draw for draw.
    void roundAsksExactlyItsRegionsOnceThenEnds_data()
    {
        QTest::addColumn<Round>("round");
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1ull, 77ull, 20261214ull}) {
            QTest::addRow("north, seed %llu", seed) << Round::ofPart(regions::MapPart::North) << seed;
            QTest::addRow("centre, seed %llu", seed) << Round::ofPart(regions::MapPart::Centre) << seed;
            QTest::addRow("south, seed %llu", seed) << Round::ofPart(regions::MapPart::South) << seed;
            QTest::addRow("review of three, seed %llu", seed) << Round::review({19, 3, 10}) << seed;
            QTest::addRow("review of one, seed %llu", seed) << Round::review({13}) << seed;
            QTest::addRow("whole map, seed %llu", seed) << Round::wholeMap() << seed;
        }
    }
    void roundAsksExactlyItsRegionsOnceThenEnds()
    {
        QFETCH(Round, round);
        QFETCH(quint64, seed);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        QSignalSpy ended(&model, &ExerciseModel::roundCompleted);
        toolkit::programRandom().seed(seed);
        const QList<int> order = playSeries(model, round);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(model.roundLength(), int(round.regions.size()));
        QList<int> sortedOrder = order, sortedRound = round.regions;
        std::sort(sortedOrder.begin(), sortedOrder.end());
        std::sort(sortedRound.begin(), sortedRound.end());
        QCOMPARE(sortedOrder, sortedRound);
        if (round.kind == Round::Kind::WholeMap) {
            toolkit::programRandom().seed(seed);
            QCOMPARE(playSeries(model), order);
        }
    }

    // After a round of a part, a review of what it missed: the misses of the review are its
    // own, and a review's end is reported as any round's.
    void reviewRoundStartsAfreshFromTheMisses()
    {
        toolkit::programRandom().seed(11);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        model.startRound(Round::ofPart(regions::MapPart::Centre));
        model.askNext();
        const int missed = model.currentRegion();
        model.answer(false);
        while (model.correctInRound() < model.roundLength())
            model.answer(true);
        QCOMPARE(model.review(), (QList<ExerciseModel::Miss>{{missed, 1}}));
        QVERIFY(model.round().earnsReward());

        QSignalSpy started(&model, &ExerciseModel::roundStarted);
        QSignalSpy ended(&model, &ExerciseModel::roundCompleted);
        model.startRound(Round::review({missed}));
        QCOMPARE(started.size(), 1);
        QVERIFY(model.review().isEmpty());
        QVERIFY(!model.round().earnsReward());
        model.askNext();
        QCOMPARE(model.currentRegion(), missed);
        model.answer(true);
        QCOMPARE(ended.size(), 1);
        QVERIFY(model.review().isEmpty());
    }

    // Each answer is given with its question's region and whether it was the question's first
    // answer in the round: what a player's record keeps. A wrong try first, then a right one,
    // is not right at the first try; the whole set on show names its region, or none.
    void answersCarryTheirRegionAndFirstTry()
    {
        toolkit::programRandom().seed(21);
        ExerciseModel model(regions::Count, ExerciseModel::Asking::OneRegionAtATime);
        QSignalSpy given(&model, &ExerciseModel::answerGiven);
        model.startRound(Round::ofPart(regions::MapPart::South));
        model.askNext();
        const int first = model.currentRegion();
        model.answer(false);
        model.answer(false);
        model.answer(true);
        const int second = model.currentRegion();
        model.answer(true);
        const QList<QList<QVariant>> expected{{first, false, true}, {first, false, false}, {first, true, false},
                                              {second, true, true}};
        QCOMPARE(QList<QList<QVariant>>(given), expected);

        ExerciseModel match(7, ExerciseModel::Asking::WholeSet);
        QSignalSpy matched(&match, &ExerciseModel::answerGiven);
        match.startRound(Round::review({4, 9, 12}));
        match.answer(false, 9);
        match.answer(true, 4);
        match.answer(true, 9);
        match.answer(false, -1);
        const QList<QList<QVariant>> pairs{{9, false, true}, {4, true, true}, {9, true, false}, {-1, false, false}};
        QCOMPARE(QList<QList<QVariant>>(matched), pairs);
    }

    // The match window's sets come from the lesson's regions alone.
    void distinctRegionsComeFromThePool()
    {
        toolkit::programRandom().seed(4);
        const QList<int> pool = Round::ofPart(regions::MapPart::South).regions;
        for (int set = 0; set < 50; ++set) {
            const QList<int> drawn = ExerciseModel::drawDistinctRegions(int(pool.size()), pool);
            QList<int> sorted = drawn;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, pool);
        }
    }

    void drawDistinctRegionsGivesDifferentRegions_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1ull, 2ull, 99ull})
            QTest::addRow("seed %llu", seed) << seed;
    }
    // Many sets from each seed, so that a repeat the draw lets through shows, and the
    // largest set, which must hold every region.
    void drawDistinctRegionsGivesDifferentRegions()
    {
        QFETCH(quint64, seed);
        toolkit::programRandom().seed(seed);
        for (int set = 0; set < 100; ++set) {
            for (const int count : {7, regions::Count}) {
                const QList<int> drawn = ExerciseModel::drawDistinctRegions(count);
                QCOMPARE(drawn.size(), count);
                for (int k : drawn) {
                    QVERIFY(k >= 0 && k < regions::Count);
                    QCOMPARE(drawn.count(k), 1);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestExerciseModel)
#include "test_exercise_model.moc"
