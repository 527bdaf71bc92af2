// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A year of daily play of one player in a database of a temporary folder, for the benchmarks
// of the store and of the windows that show what a player knows.

#include "store/Answer.h"
#include "store/Database.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include <random>

namespace bench {

// One session a day in the afternoon, 250 to 300 answers of whole rounds of twenty questions,
// three in four right at the first try, the others after one to three wrong answers: about
// 100,000 answers, and a second player with none. The same answers every run from the same
// first day.
class YearOfPlay
{
public:
    static constexpr int Days = 365;

    // From 5 January 2026: the same database every run, for the store's figures.
    static const YearOfPlay &instance()
    {
        static const YearOfPlay year(QDate(2026, 1, 5));
        return year;
    }

    // The year up to yesterday: a child who has played every day of the last year opens the
    // windows today, the last weeks full.
    static const YearOfPlay &untilYesterday()
    {
        static const YearOfPlay year(QDate::currentDate().addDays(-Days));
        return year;
    }

    QString folder() const { return m_folder.path(); }
    qint64 player() const { return m_player; }
    int answers() const { return m_answers; }

private:
    explicit YearOfPlay(QDate first)
    {
        using store::Exercise;
        using store::Skill;
        store::Database database(folder());
        database.open();
        m_player = database.addPlayer(QStringLiteral("Ana"), 0, 0).id;
        database.addPlayer(QStringLiteral("Bea"), 1, 0);
        std::mt19937 random(20260105);
        auto below = [&random](int n) { return int(random() % unsigned(n)); };
        for (int day = 0; day < Days; ++day) {
            qint64 at = QDateTime(first.addDays(day), QTime(15, 0).addSecs(60 * below(180))).toMSecsSinceEpoch();
            const int target = 250 + below(51);
            for (int given = 0; given < target;) {
                const Skill skill = store::Skills[size_t(below(store::SkillCount))];
                const Exercise exercise = skill == Skill::Place     ? Exercise::Colour
                                          : skill == Skill::Capital ? Exercise::Capitals
                                          : skill == Skill::Rebuild ? Exercise::Rebuild
                                                                    : Exercise::Match;
                for (int region = 0; region < regions::Count; ++region) {
                    const int wrong = below(4) == 0 ? 1 + below(3) : 0;
                    for (int i = 0; i <= wrong; ++i) {
                        at += 2000 + below(6000);
                        database.addAnswer(m_player, store::Answer{at, exercise, region, skill, i == wrong, i == 0});
                        ++given;
                    }
                }
            }
            m_answers += target;
        }
    }

    QTemporaryDir m_folder;
    qint64 m_player = 0;
    int m_answers = 0;
};

} // namespace bench
