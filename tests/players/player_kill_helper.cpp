// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own windows and store, played by a child who is a player: the start window
// chooses the only player (made first if there is none), "Avvio", "Colora le regioni", and
// answers from a seeded generator, right and wrong, round after round, by clicking the map's
// squares, faster than any child (one every 20 to 80 ms). Each answer, once the window shows
// it (the face and the count), is printed as "shown <region> <right>", until the program is
// killed. test_player_kill kills it.
//
// Arguments: the data folder, the seed, the player to make when there is none, and, for two
// programs at once (test_two_programs), how many answers to give: then, once the store has
// them all in the database, it prints "longest <ms>", the longest an answer held the window,
// and ends.
#include "../common/TestSupport.h"

#include "Modulo1.h"
#include "WindowNames.h"
#include "forms/FormColora.h"
#include "forms/Forms.h"
#include "players/ProgramStore.h"
#include "store/Store.h"
#include "toolkit/Random.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

template<class Still>
bool waitWhile(Still still)
{
    QElapsedTimer waited;
    waited.start();
    while (still()) {
        if (waited.hasExpired(20000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        return 2;
    const int answers = argc == 5 ? QByteArray(argv[4]).toInt() : -1;
    qint64 longest = 0;
    int given = 0;
    store::Store store;
    const players::StoreInUse inUse(&store);
    // The clips are recorded, the boxes answered OK: nothing waits on a sound device or a child.
    testing::Harness harness(QByteArray(argv[2]).toULongLong());
    registerForms();
    store.open(QString::fromLocal8Bit(argv[1]));
    if (!waitWhile([&] { return store.status() == store::Store::Status::Opening; }))
        return 3;
    if (store.players().isEmpty()) {
        store.addPlayer(QString::fromUtf8(argv[3]), 0);
        if (!waitWhile([&] { return store.players().isEmpty(); }))
            return 4;
    }
    Modulo1::Main();
    toolkit::programRandom().seed(QByteArray(argv[2]).toULongLong());
    if (!waitWhile([&] { return store.status() != store::Store::Status::Keeping || !store.knowledgeIsRead(); }))
        return 5;
    toolkit::RandomGenerator child(QByteArray(argv[2]).toULongLong() ^ 0x9E3779B97F4A7C15ull);
    for (;;) {
        toolkit::windows().destroyAll();
        testing::Harness::flushDeletes();
        auto *map = qobject_cast<FormColora *>(toolkit::windows().show(windowName::Colour));
        if (!map)
            return 6;
        while (toolkit::windows().find(windowName::Colour) == map) {
            const int asked = map->RegioneCorrente();
            const bool right = child.below(3) != 0;
            const int clicked = right ? asked : (asked + 1 + child.below(regions::Count - 1)) % regions::Count;
            QElapsedTimer held;
            held.start();
            QTest::mouseClick(map->Command1[clicked], Qt::LeftButton);
            longest = std::max(longest, held.elapsed());
            // The face and the count are on the window now: the child has seen the answer.
            std::printf("shown %d %d\n", asked, right ? 1 : 0);
            std::fflush(stdout);
            if (++given == answers) {
                if (!waitWhile([&] { return store.waitingAnswers() > 0; }))
                    return 7;
                std::printf("longest %lld\n", longest);
                return 0;
            }
            QTest::qWait(20 + child.below(61));
        }
    }
}
