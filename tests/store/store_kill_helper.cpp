// SPDX-License-Identifier: GPL-3.0-or-later
// Plays as a player of the store in the folder given, as fast as the database takes the
// answers: records the next made-up answer (StoreTestSupport's numbering, from the number
// given), waits until the store has it in the database, prints "kept N" and goes on, until it
// is killed. test_store_kill kills it at random moments.
#include "StoreTestSupport.h"

#include "store/Store.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

template<class Still>
void waitWhile(Still still)
{
    while (still())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    store::Store store;
    store.open(QString::fromLocal8Bit(argv[1]));
    waitWhile([&store] { return store.status() == store::Store::Status::Opening; });
    if (store.players().isEmpty()) {
        store.addPlayer(QStringLiteral("Ana"), 0);
        waitWhile([&store] { return store.players().isEmpty(); });
    }
    store.choosePlayer(store.players().at(0).id);
    waitWhile([&store] { return !store.knowledgeIsRead(); });
    for (int i = std::atoi(argv[2]); store.status() == store::Store::Status::Keeping; ++i) {
        store.record(testing::answerNumber(i));
        waitWhile([&store] { return store.waitingAnswers() > 0; });
        std::printf("kept %d\n", i);
        std::fflush(stdout);
    }
    return 1;
}
