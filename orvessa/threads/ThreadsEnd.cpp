// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreadsEnd.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <dirent.h>
#include <unistd.h>

namespace threads {

namespace {

// The name Qt gives the threads of its pools, which it ends with the application object.
const char *const PoolThread = "Thread (pooled)";

// What the end waits at most: such a thread is gone in microseconds on an idle machine.
constexpr std::chrono::milliseconds GoneWait(500);

// The program's threads that Qt ends with the application. Read from the system's own list,
// with the C library only: by then the application, and some of Qt with it, are gone.
int threadsLeft()
{
    int left = 0;
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return 0;
    while (const dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        const std::string path = std::string("/proc/self/task/") + task->d_name + "/comm";
        std::FILE *comm = std::fopen(path.c_str(), "r");
        if (!comm)
            continue; // gone meanwhile
        char name[32] = {};
        if (std::fgets(name, sizeof name, comm))
            name[std::strcspn(name, "\n")] = '\0';
        std::fclose(comm);
        left += std::strcmp(name, PoolThread) == 0 ? 1 : 0;
    }
    closedir(tasks);
    return left;
}

// Waits, at most `most`, while still() holds, looking again every half millisecond.
template<class Still>
void waitWhile(Still still, std::chrono::milliseconds most)
{
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (still() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// Made while the program runs, so that its end comes after the application object's (which
// ends the pools' threads) and before Qt's own.
struct AtTheEnd
{
    ~AtTheEnd()
    {
        // A program that ends from within the application object (as Qt ends it when the
        // display's connection breaks) has not ended the pools' threads: none will go.
        if (!QCoreApplication::instance())
            waitWhile([] { return threadsLeft() > 0; }, GoneWait);
    }
};

} // namespace

void waitUntilGone(qint64 threadId, std::chrono::milliseconds most)
{
    if (threadId == 0)
        return;
    const std::string task = "/proc/self/task/" + std::to_string(threadId);
    waitWhile([&task] { return access(task.c_str(), F_OK) == 0; }, most);
}

void waitAtTheEndForQtsThreads()
{
    static AtTheEnd atTheEnd;
}

} // namespace threads
