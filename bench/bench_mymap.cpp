// SPDX-License-Identifier: GPL-3.0-or-later
// "La mia mappa" opening for a player with a year of daily play: from the click on the menu's
// button to the window built, loaded, exposed, painted and active, the menu gone, as the
// exercises' openings are timed. The store is opened on the year's database, the player chosen and their
// knowledge read before anything is timed: the window reads only that knowledge, never the
// disk.

#include "LatencySupport.h"
#include "TestSupport.h"
#include "YearOfPlay.h"

#include "WindowNames.h"
#include "forms/FormMenu.h"
#include "mymap/FormMiaMappa.h"
#include "players/ProgramStore.h"
#include "store/Store.h"

#include <QToolButton>

namespace {

void BM_OpenMyMap(benchmark::State &state)
{
    const store::Skill skill = state.range(0) == 0 ? store::Skill::Place : store::Skill::Capital;
    const bench::YearOfPlay &year = bench::YearOfPlay::untilYesterday();
    store::Store store;
    const players::StoreInUse inUse(&store);
    testing::Harness harness;
    store.open(year.folder());
    bench::waitWhile([&store] { return store.status() == store::Store::Status::Opening; });
    store.choosePlayer(year.player());
    bench::waitWhile([&store] { return !store.knowledgeIsRead(); });
    if (store.knowledge().days().size() != bench::YearOfPlay::Days) {
        state.SkipWithError("the year was not read");
        return;
    }
    // The skill shown is the one chosen last.
    if (auto *map = bench::reopen<FormMiaMappa>(windowName::MyMap))
        map->showSkill(skill);

    double cpu = 0;
    for (auto _ : state) {
        auto *menu = bench::reopen<FormMenu>(windowName::Menu);
        if (!menu) {
            state.SkipWithError("the menu did not show");
            break;
        }
        const bench::Stopwatch watch;
        QTest::mouseClick(menu->LaMiaMappa, Qt::LeftButton);
        toolkit::Window *window = toolkit::windows().find(windowName::MyMap);
        const bool shown = window && bench::settle(window);
        watch.stop(state, cpu);
        auto *map = qobject_cast<FormMiaMappa *>(window);
        if (!shown || toolkit::windows().openWindows() != QStringList{windowName::MyMap} || map->skill() != skill) {
            state.SkipWithError("the window did not show alone, with the skill chosen");
            break;
        }
    }
    bench::reportCpu(state, cpu);
    state.counters["answers"] = year.answers();
}

} // namespace

BENCHMARK(BM_OpenMyMap)->ArgName("capital")->Arg(0)->Arg(1)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);
});
