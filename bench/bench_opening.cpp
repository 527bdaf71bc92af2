// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a window: from the click on the menu's button to the exercise shown (built,
// loaded, exposed, painted and active, the menu gone), and the same for the puzzle window
// from the moment it is asked for. Bringing up the menu before each opening is not timed.
// The same with a part of the map chosen for the lesson, and a "Ripassa" round started in
// an open window, from the press of the button to the first question painted.

#include "LatencySupport.h"
#include "TestSupport.h"

#include "exercise/ExerciseModel.h"
#include "exercise/Round.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormMenu.h"

#include <QPushButton>

#include <optional>

namespace {

// The lesson's part for one benchmark, the whole map again after it.
struct Lesson
{
    explicit Lesson(std::optional<regions::MapPart> part) { lesson::choosePart(part); }
    ~Lesson() { lesson::choosePart(std::nullopt); }
};

void open(benchmark::State &state, QPushButton *FormMenu::*command, const QString &name)
{
    testing::Harness harness;
    double cpu = 0;
    for (auto _ : state) {
        auto *menu = bench::reopen<FormMenu>(QStringLiteral("FormMenu"));
        if (!menu) {
            state.SkipWithError("the menu did not show");
            break;
        }
        const bench::Stopwatch watch;
        toolkit::Window *window = nullptr;
        if (command) {
            QTest::mouseClick(menu->*command, Qt::LeftButton);
            window = toolkit::windows().find(name);
        } else {
            // As a completed series hands over: the puzzle is shown, then the window before it closes.
            window = toolkit::windows().show(name);
            toolkit::windows().close(menu);
        }
        const bool shown = window && bench::settle(window);
        watch.stop(state, cpu);
        if (!shown || toolkit::windows().openWindows() != QStringList{name}) {
            state.SkipWithError("the window did not show alone");
            break;
        }
    }
    bench::reportCpu(state, cpu);
}

void BM_OpenWindow(benchmark::State &state, QPushButton *FormMenu::*command, const char *name)
{
    open(state, command, QLatin1String(name));
}

// The north: the largest part, the most pieces standing given in grey in the rebuild.
void BM_OpenWindowPart(benchmark::State &state, QPushButton *FormMenu::*command, const char *name)
{
    const Lesson lesson(regions::MapPart::North);
    open(state, command, QLatin1String(name));
}

// "Ripassa" after a round of the whole map with five regions missed: the review round
// begins in the same window (the regions made ready again, the first question asked and
// painted).
void BM_RipassaRound(benchmark::State &state, const char *name)
{
    testing::Harness harness;
    double cpu = 0;
    const QList<int> missed{2, 7, 11, 14, 19};
    for (auto _ : state) {
        auto *window = bench::reopen<toolkit::Window>(QLatin1String(name));
        auto *frame = window ? window->findChild<ExerciseFrame *>() : nullptr;
        if (!frame) {
            state.SkipWithError("the exercise did not show");
            break;
        }
        const bench::Stopwatch watch;
        frame->startReview(missed);
        bench::paintPending();
        watch.stop(state, cpu);
        if (frame->model->round().kind != Round::Kind::Review || !missed.contains(frame->model->currentRegion())) {
            state.SkipWithError("no review round began");
            break;
        }
    }
    bench::reportCpu(state, cpu);
}

} // namespace

#define OPENING(label, command, name)                                                              \
    BENCHMARK_CAPTURE(BM_OpenWindow, label, command, name)                                           \
        ->Apply([](benchmark::internal::Benchmark *b) {                                              \
            bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);      \
        })

OPENING(FormOrvessa1_names, &FormMenu::Command4, "FormOrvessa1");
OPENING(FormOrvessa2_colour, &FormMenu::Command2, "FormOrvessa2");
OPENING(FormOrvessa3_rebuild, &FormMenu::Command3, "FormOrvessa3");
OPENING(FormOrvessa4_capitals, &FormMenu::Command5, "FormOrvessa4");
OPENING(FormOrvessa5_match, &FormMenu::Command6, "FormOrvessa5");
OPENING(FormPuzzle, nullptr, "FormPuzzle");

#define PART_OPENING(label, command, name)                                                         \
    BENCHMARK_CAPTURE(BM_OpenWindowPart, label, command, name)                                       \
        ->Apply([](benchmark::internal::Benchmark *b) {                                              \
            bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);      \
        })

PART_OPENING(FormOrvessa1_names, &FormMenu::Command4, "FormOrvessa1");
PART_OPENING(FormOrvessa2_colour, &FormMenu::Command2, "FormOrvessa2");
PART_OPENING(FormOrvessa3_rebuild, &FormMenu::Command3, "FormOrvessa3");
PART_OPENING(FormOrvessa4_capitals, &FormMenu::Command5, "FormOrvessa4");
PART_OPENING(FormOrvessa5_match, &FormMenu::Command6, "FormOrvessa5");

#define RIPASSA(label, name)                                                                       \
    BENCHMARK_CAPTURE(BM_RipassaRound, label, name)                                                  \
        ->Apply([](benchmark::internal::Benchmark *b) {                                              \
            bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);      \
        })

RIPASSA(FormOrvessa2_colour, "FormOrvessa2");
RIPASSA(FormOrvessa3_rebuild, "FormOrvessa3");
RIPASSA(FormOrvessa4_capitals, "FormOrvessa4");
