// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the latency benchmarks share: a stopwatch for manual timing, opening a window and
// letting the platform show it, painting what an answer left pending, and a count of paint
// events that proves a benchmark really measured a repaint.

#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

// Wall time, which the benchmarks report, and the processor time of this thread, which the
// other programs on a shared machine do not inflate: both tell whether a slow figure is the
// program's work or its waiting for a processor. Under callgrind started with
// --collect-atstart=no, only the timed gestures are profiled.
class Stopwatch
{
public:
    Stopwatch()
    {
        ++started();
        toggleProfile();
    }

    // How many gestures were timed in this process, to divide a profile's total by.
    static int &started()
    {
        static int count = 0;
        return count;
    }

    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    double cpuSeconds() const { return threadCpu() - m_cpuStart; }

    // Reports the wall time as the iteration's time and adds the processor time to the
    // benchmark's "cpu_time" counter (see reportCpu).
    void stop(benchmark::State &state, double &cpuTotal) const
    {
        toggleProfile();
        state.SetIterationTime(seconds());
        cpuTotal += cpuSeconds();
    }

private:
    static void toggleProfile()
    {
#if __has_include(<valgrind/callgrind.h>)
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }

    static double threadCpu()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    double m_cpuStart = threadCpu();
};

// The processor time of the timed gestures, per iteration, beside the wall time.
inline void reportCpu(benchmark::State &state, double cpuTotal)
{
    state.counters["cpu_time"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
}

// Paints every update that is pending, as the event loop does when it comes back to its
// queue after an event reaction: the repaint manager posts one update request to the window.
inline void paintPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Lets the platform show a window as the event loop would: processes events (without ever
// sleeping, so nothing is rounded to a timer's tick) until it is exposed, hence painted,
// and active, then paints what its activation changed. False when that never happens.
inline bool settle(QWidget *window)
{
    QElapsedTimer waited;
    waited.start();
    auto shown = [window] {
        const QWindow *handle = window->windowHandle();
        return handle && handle->isExposed() && window->isActiveWindow();
    };
    while (!shown()) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    paintPending();
    return true;
}

// Processes events, sleeping until they come, while `still` holds: what a store's worker
// does, outside any measurement.
template<class Still>
void waitWhile(Still still)
{
    while (still())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Closes every window, then builds and shows one afresh, outside any measurement.
template<class W>
W *reopen(const QString &name)
{
    toolkit::windows().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *window = qobject_cast<W *>(toolkit::windows().show(name));
    return window && settle(window) ? window : nullptr;
}

// Counts the paint events of a widget, and of all its descendants unless told otherwise.
class PaintCounter : public QObject
{
public:
    enum class Scope { WithDescendants, WidgetOnly };

    explicit PaintCounter(QWidget *top, Scope scope = Scope::WithDescendants)
    {
        top->installEventFilter(this);
        if (scope == Scope::WithDescendants) {
            for (QWidget *child : top->findChildren<QWidget *>())
                child->installEventFilter(this);
        }
    }

    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Every latency benchmark is repeated; what is reported is the median (with mean, spread,
// minimum and maximum) over the repetitions, each repetition being the mean of its runs.
inline benchmark::internal::Benchmark *aggregates(benchmark::internal::Benchmark *b)
{
    return b->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
}

} // namespace bench
