// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a window: from the click on the menu's button to the exercise shown (built,
// loaded, exposed, painted and active, the menu gone), and the same for the puzzle window
// from the moment it is asked for. Bringing up the menu before each opening is not timed.

#include "LatencySupport.h"
#include "TestSupport.h"

#include "forms/FormMenu.h"

#include <QPushButton>

namespace {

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
