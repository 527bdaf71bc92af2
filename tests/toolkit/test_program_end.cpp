// SPDX-License-Identifier: GPL-3.0-or-later
// How the program ends: the threads of Qt's pools, which Qt ends with the application object,
// are gone before the program's own end, however slowly they free what they hold.
#include "../common/TestSupport.h"
#include "threads/ThreadsEnd.h"

#include <QApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

int pooledThreads()
{
    return testing::threadsNamed("Thread (pooled)");
}

// Held by a pool's thread: once its run is over, the thread takes this long to end, as one
// whose libraries free what they hold there on a busy machine.
struct SlowThreadEnd
{
    ~SlowThreadEnd() { QThread::msleep(300); }
};

bool checkAtTheEnd = false;

// Runs after everything the program does at its end (registered before any of it).
void noPooledThreadLeft()
{
    if (checkAtTheEnd && pooledThreads() != 0) {
        std::fprintf(stderr, "FAIL!  : TestProgramEnd: a thread of Qt's pool outlived the program's end\n");
        _exit(1);
    }
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void thePoolsThreadsAreGoneAtTheEnd()
    {
        threads::waitAtTheEndForQtsThreads(); // as the program's start and its first window do
        QSemaphore ran;
        QThreadPool::globalInstance()->start([&ran] {
            thread_local SlowThreadEnd slowEnd;
            (void)slowEnd;
            ran.release();
        });
        QVERIFY(ran.tryAcquire(1, 30000));
        QCOMPARE(pooledThreads(), 1);
        checkAtTheEnd = true;
    }
};

int main(int argc, char **argv)
{
    std::atexit(noPooledThreadLeft);
    QApplication app(argc, argv);
    TestProgramEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_end.moc"
