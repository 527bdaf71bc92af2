// SPDX-License-Identifier: GPL-3.0-or-later
// The store of players and answers: record() on the windows' thread, opening the store and
// reading the knowledge of a player with a year of daily play, and the check a database
// passes when it is opened (quick_check, which the store runs, beside integrity_check).

#include "LatencySupport.h"
#include "YearOfPlay.h"

#include "store/DataFile.h"
#include "store/Database.h"
#include "store/Store.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <optional>
#include <random>

namespace {

using store::Answer;
using store::Exercise;
using store::Skill;

// Another program's connection holding the database's write lock while it lives.
class Holder
{
public:
    explicit Holder(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Holder()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("holder"));
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
};

// record() on the windows' thread: the answer applied to the knowledge and handed to the
// worker. Between answers the worker commits the last one, as it does between a child's
// answers; with held:1 another program holds the database and the answers pile up.
void BM_StoreRecord(benchmark::State &state)
{
    const bool held = state.range(0) != 0;
    QTemporaryDir folder;
    store::Store store;
    store.setDeadline(std::chrono::hours(1));
    store.open(folder.path());
    bench::waitWhile([&store] { return store.status() == store::Store::Status::Opening; });
    store.addPlayer(QStringLiteral("Ana"), 0);
    bench::waitWhile([&store] { return store.players().isEmpty(); });
    store.choosePlayer(store.players().at(0).id);
    bench::waitWhile([&store] { return !store.knowledgeIsRead(); });
    std::optional<Holder> holder;
    if (held)
        holder.emplace(store::dataFile::pathIn(folder.path()));

    std::mt19937 random(7);
    qint64 at = QDateTime::currentMSecsSinceEpoch();
    double cpu = 0;
    for (auto _ : state) {
        at += 3000;
        const Answer answer{at, Exercise::Colour, int(random() % regions::Count), Skill::Place, random() % 4 != 0, true};
        const bench::Stopwatch watch;
        store.record(answer);
        watch.stop(state, cpu);
        if (!held)
            bench::waitWhile([&store] { return store.waitingAnswers() > 0; });
    }
    bench::reportCpu(state, cpu);
    holder.reset();
    bench::waitWhile([&store] { return store.waitingAnswers() > 0; });
    if (store.status() != store::Store::Status::Keeping)
        state.SkipWithError("the answers were not kept");
}

// From open() to the chosen player's knowledge read, as the start window would have it: the
// players read, the player chosen, the year replayed. The store's end is not timed.
void BM_StoreOpenAndRead(benchmark::State &state)
{
    const bench::YearOfPlay &year = bench::YearOfPlay::instance();
    double cpu = 0;
    for (auto _ : state) {
        store::Store store;
        const bench::Stopwatch watch;
        store.open(year.folder());
        bench::waitWhile([&store] { return store.status() == store::Store::Status::Opening; });
        store.choosePlayer(year.player());
        bench::waitWhile([&store] { return !store.knowledgeIsRead(); });
        watch.stop(state, cpu);
        if (store.knowledge().days().size() != bench::YearOfPlay::Days) {
            state.SkipWithError("the year was not read");
            break;
        }
    }
    bench::reportCpu(state, cpu);
}

// The worker's part of it, on this thread: the file checked and opened, then the year read.
void BM_StoreDatabaseOpen(benchmark::State &state)
{
    const bench::YearOfPlay &year = bench::YearOfPlay::instance();
    for (auto _ : state) {
        store::Database database(year.folder());
        if (database.open().found != store::Database::Opening::Found::Sound) {
            state.SkipWithError("the year's database was not found sound");
            break;
        }
    }
}

void BM_StoreDatabaseKnowledge(benchmark::State &state)
{
    const bench::YearOfPlay &year = bench::YearOfPlay::instance();
    store::Database database(year.folder());
    database.open();
    for (auto _ : state) {
        const std::optional<store::Knowledge> knowledge = database.knowledge(year.player());
        if (!knowledge || knowledge->days().size() != bench::YearOfPlay::Days) {
            state.SkipWithError("the year was not read");
            break;
        }
    }
    state.counters["answers"] = year.answers();
}

// The two checks SQLite offers, alone, on the year's database.
void BM_StoreCheck(benchmark::State &state)
{
    const bench::YearOfPlay &year = bench::YearOfPlay::instance();
    const QString check = state.range(0) ? QStringLiteral("PRAGMA integrity_check") : QStringLiteral("PRAGMA quick_check");
    state.SetLabel(check.mid(7).toStdString());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(store::dataFile::pathIn(year.folder()));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        for (auto _ : state) {
            QSqlQuery query(db);
            if (!query.exec(check) || !query.next() || query.value(0).toString() != QLatin1String("ok")) {
                state.SkipWithError("the check did not say ok");
                break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

} // namespace

BENCHMARK(BM_StoreRecord)->ArgName("held")->Arg(0)->Arg(1)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
});
BENCHMARK(BM_StoreOpenAndRead)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
});
BENCHMARK(BM_StoreDatabaseOpen)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->Unit(benchmark::kMillisecond)->Iterations(5);
});
BENCHMARK(BM_StoreDatabaseKnowledge)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->Unit(benchmark::kMillisecond)->Iterations(5);
});
BENCHMARK(BM_StoreCheck)->ArgName("integrity")->Arg(0)->Arg(1)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->Unit(benchmark::kMillisecond)->Iterations(5);
});
