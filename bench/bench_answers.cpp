// SPDX-License-Identifier: GPL-3.0-or-later
// Answer latency of the exercises: from the child's click or drop to the repainted window.
// Only the answer is timed (manual time); opening windows between series is not.

#include "LatencySupport.h"
#include "ExerciseSupport.h"

#include "Modulo1.h"
#include "RegionTables.h"
#include "exercise/ExerciseModel.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "toolkit/DragDrop.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FloodFill.h"
#include "toolkit/Twips.h"

#include "players/ProgramStore.h"
#include "store/Store.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace {

// The twentieth correct answer ends the series and hands over to the puzzle, so a window
// is opened afresh after nineteen.
constexpr int AnswersPerWindow = regions::Count - 1;

// A player of a store in a folder of its own, chosen, their answers kept: what a child who
// made a player plays as. Without it, a guest.
class Player
{
public:
    Player()
    {
        players::setProgramStore(&m_store);
        m_store.open(m_folder.path());
        waitFor([this] { return m_store.status() != store::Store::Status::Opening; });
        m_store.addPlayer(QStringLiteral("Ada"), 0);
        waitFor([this] { return !m_store.players().isEmpty(); });
        m_store.choosePlayer(m_store.players().first().id);
        waitFor([this] { return m_store.knowledgeIsRead(); });
    }
    ~Player() { players::setProgramStore(nullptr); }

    bool keeping() const { return m_store.status() == store::Store::Status::Keeping; }

private:
    template<class Done>
    static void waitFor(Done done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && !waited.hasExpired(10000))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QTemporaryDir m_folder;
    store::Store m_store;
};

// "Colora le regioni": a click on the button of the region named, which flood-fills it,
// and the repaint that shows it. The button repaints itself at once when it comes up, and
// that paints everything the answer left dirty, the map included; whatever is left after
// that is painted as the event loop would. As a guest (kept:0), and as a player whose
// answer is handed to the store (kept:1).
void BM_ColourAnswer(benchmark::State &state)
{
    testing::Harness harness;
    std::optional<Player> player;
    if (state.range(0)) {
        player.emplace();
        if (!player->keeping()) {
            state.SkipWithError("the player's answers are not kept");
            return;
        }
    }
    FormColora *window = nullptr;
    int paints = 0;
    double cpu = 0;
    for (auto _ : state) {
        if (!window || window->RegioniColorate() == AnswersPerWindow) {
            window = bench::reopen<FormColora>(QStringLiteral("FormOrvessa2"));
            harness.sounds.played.clear();
            if (!window) {
                state.SkipWithError("the window did not show");
                break;
            }
        }
        QPushButton *right = window->Command1[window->RegioneCorrente()];
        const bench::PaintCounter counter(window->surface, bench::PaintCounter::Scope::WidgetOnly);
        const bench::Stopwatch watch;
        QTest::mouseClick(right, Qt::LeftButton);
        bench::paintPending();
        watch.stop(state, cpu);
        paints += counter.paints;
    }
    bench::reportCpu(state, cpu);
    if (paints == 0)
        state.SkipWithError("the map was never repainted");
}

// "Colora le regioni", a child stuck: a wrong click that brings the help (the third wrong
// answer to the question and every one after it), with the ring that starts blinking
// around the right button and the repaint that shows it.
void BM_ColourHelpAnswer(benchmark::State &state)
{
    testing::Harness harness;
    auto *window = bench::reopen<FormColora>(QStringLiteral("FormOrvessa2"));
    if (!window) {
        state.SkipWithError("the window did not show");
        return;
    }
    QPushButton *wrong = window->Command1[(window->RegioneCorrente() + 1) % regions::Count];
    QTest::mouseClick(wrong, Qt::LeftButton);
    QTest::mouseClick(wrong, Qt::LeftButton);
    bench::paintPending();
    int paints = 0;
    double cpu = 0;
    for (auto _ : state) {
        if (harness.sounds.played.size() > 10000)
            harness.sounds.played.clear();
        const bench::PaintCounter counter(window->surface);
        const bench::Stopwatch watch;
        QTest::mouseClick(wrong, Qt::LeftButton);
        bench::paintPending();
        watch.stop(state, cpu);
        paints += counter.paints;
        if (window->frame->model->helpFor() != window->RegioneCorrente()) {
            state.SkipWithError("the wrong answer brought no help");
            break;
        }
    }
    bench::reportCpu(state, cpu);
    if (paints == 0)
        state.SkipWithError("nothing was repainted");
}

// The flood fill alone, of the region that covers the most pixels of the map as the window
// shows it (outline and lines), on a copy of its image. Filling the same region again and
// again with two colours in turn is the same work every time: the fill stops at black and
// keeps its own record of what it has visited.
void BM_FloodFillLargestRegion(benchmark::State &state)
{
    testing::Harness harness;
    auto *window = bench::reopen<FormColora>(QStringLiteral("FormOrvessa2"));
    if (!window) {
        state.SkipWithError("the window did not show");
        return;
    }
    const QImage map = window->surface->image().copy();
    int largest = 0;
    int pixels = 0;
    for (int k = 0; k < regions::Count; ++k) {
        QImage probe = map.copy();
        const regions::Region &region = regions::Catalogue[k];
        const int painted = toolkit::floodFill(probe, QPoint(region.fillX, region.fillY), Qt::red);
        if (painted > pixels) {
            pixels = painted;
            largest = k;
        }
    }
    const regions::Region &region = regions::Catalogue[largest];
    const QPoint start(region.fillX, region.fillY);
    QImage surface = map.copy();
    const QColor colours[2] = {QColor(200, 30, 30), QColor(30, 200, 30)};
    int turn = 0;
    for (auto _ : state) {
        const int painted = toolkit::floodFill(surface, start, colours[turn]);
        benchmark::DoNotOptimize(painted);
        turn ^= 1;
    }
    state.SetLabel(QStringLiteral("%1, %2 px").arg(QLatin1String(region.name)).arg(pixels).toStdString());
}

// "Ricostruisci l'Orvessa": the offered picture dragged onto its zone (press, move,
// release through the window's drag controller), then the repaint of what changed: the
// region painted into the silhouette, the next picture, its name and the score.
int offered(const FormOrvessa3 *window)
{
    const QString *first = Modulo1::Regioni;
    return int(std::find(first, first + regions::Count, window->Label3->text()) - first);
}

void BM_RebuildDrop(benchmark::State &state)
{
    testing::Harness harness;
    FormOrvessa3 *window = nullptr;
    int placed = 0;
    int paints = 0;
    double cpu = 0;
    for (auto _ : state) {
        if (!window || placed == AnswersPerWindow) {
            window = bench::reopen<FormOrvessa3>(QStringLiteral("FormOrvessa3"));
            harness.sounds.played.clear();
            placed = 0;
            if (!window) {
                state.SkipWithError("the window did not show");
                break;
            }
        }
        const regions::TwipsRect &zone = regions::DropZones[offered(window)];
        const QPoint target = window->client()->mapToGlobal(
            toolkit::twipsRect(zone.left, zone.top, zone.width, zone.height).center());
        const qint16 before = Modulo1::NumeroEsatti;
        const bench::PaintCounter counter(window);
        const bench::Stopwatch watch;
        testing::dragTo(window->Image2, target);
        bench::paintPending();
        watch.stop(state, cpu);
        paints += counter.paints;
        if (Modulo1::NumeroEsatti != before + 1) {
            state.SkipWithError("the drop was not taken as correct");
            break;
        }
        ++placed;
    }
    bench::reportCpu(state, cpu);
    if (paints == 0)
        state.SkipWithError("nothing was repainted");
}

// "Abbina capoluoghi e regioni": a region name dragged onto its capital, then the repaint.
// With argument 0 the drop is one of the first six of a set; with 1 it is the seventh,
// which deals a new set (new colour, names and capitals, names shuffled).
void BM_MatchDrop(benchmark::State &state)
{
    const bool dealing = state.range(0) == 1;
    testing::Harness harness;
    auto *window = bench::reopen<FormOrvessa5>(QStringLiteral("FormOrvessa5"));
    if (!window) {
        state.SkipWithError("the window did not show");
        return;
    }
    auto match = [window](int pair) {
        testing::dragTo(window->Label3[pair], window->Label4[pair]->mapToGlobal(QPoint(20, 10)));
    };
    auto unmatched = [window] {
        QList<int> pairs;
        for (int i = 0; i < 7; ++i) {
            if (window->dragDrop->isDragSource(window->Label3[i]))
                pairs.append(i);
        }
        return pairs;
    };
    int paints = 0;
    double cpu = 0;
    for (auto _ : state) {
        // Untimed: bring the set to the drop to be measured.
        QList<int> pairs = unmatched();
        if (dealing) {
            while (pairs.size() > 1) {
                match(pairs.first());
                pairs = unmatched();
            }
        } else if (pairs.size() == 1) {
            match(pairs.first());
            pairs = unmatched();
        }
        bench::paintPending();
        if (harness.sounds.played.size() > 10000)
            harness.sounds.played.clear();

        const qint16 before = Modulo1::NumeroEsatti;
        const bench::PaintCounter counter(window);
        const bench::Stopwatch watch;
        match(pairs.first());
        bench::paintPending();
        watch.stop(state, cpu);
        paints += counter.paints;
        if (Modulo1::NumeroEsatti != before + 1 || (dealing && unmatched().size() != 7)) {
            state.SkipWithError("the drop did not do what was expected");
            break;
        }
    }
    bench::reportCpu(state, cpu);
    if (paints == 0)
        state.SkipWithError("nothing was repainted");
}

} // namespace

// One step of a drag: the pointer moves with the button held and the outline follows it,
// repainted where it was and where it is, as the event loop would. Matching drags a small
// name box, rebuilding the large picture of a region; the pointer goes back and forth.
void BM_DragMove(benchmark::State &state)
{
    testing::Harness harness;
    const bool rebuild = state.range(0) == 1;
    toolkit::Window *window = rebuild ? static_cast<toolkit::Window *>(bench::reopen<FormOrvessa3>(QStringLiteral("FormOrvessa3")))
                                      : bench::reopen<FormOrvessa5>(QStringLiteral("FormOrvessa5"));
    QWidget *source = !window ? nullptr
                      : rebuild ? qobject_cast<FormOrvessa3 *>(window)->Image2
                                : static_cast<QWidget *>(qobject_cast<FormOrvessa5 *>(window)->Label3[0]);
    if (!source) {
        state.SkipWithError("the window did not show");
        return;
    }
    const QPoint start = source->rect().center();
    QTest::mousePress(source, Qt::LeftButton, {}, start);
    bench::paintPending();
    double cpu = 0;
    int step = 0;
    for (auto _ : state) {
        const QPoint to = start - QPoint(40 + (step % 2) * 25, 30 + (step % 2) * 20) * window->layoutScale();
        ++step;
        const bench::Stopwatch watch;
        QTest::mouseMove(source, to);
        bench::paintPending();
        watch.stop(state, cpu);
    }
    QTest::mouseRelease(source, Qt::LeftButton, {}, start);
    bench::reportCpu(state, cpu);
}

BENCHMARK(BM_ColourAnswer)->ArgName("kept")->Arg(0)->Arg(1)->Apply([](benchmark::internal::Benchmark *b) { bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMicrosecond); });
BENCHMARK(BM_ColourHelpAnswer)->Apply([](benchmark::internal::Benchmark *b) { bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMicrosecond); });
BENCHMARK(BM_FloodFillLargestRegion)->Apply([](benchmark::internal::Benchmark *b) { bench::aggregates(b)->Unit(benchmark::kMicrosecond); });
BENCHMARK(BM_RebuildDrop)->Apply([](benchmark::internal::Benchmark *b) { bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMicrosecond); });
BENCHMARK(BM_MatchDrop)->ArgName("newset")->Arg(0)->Arg(1)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMicrosecond);
});
BENCHMARK(BM_DragMove)->ArgName("rebuild")->Arg(0)->Arg(1)->Apply([](benchmark::internal::Benchmark *b) {
    bench::aggregates(b)->UseManualTime()->Unit(benchmark::kMicrosecond);
});
