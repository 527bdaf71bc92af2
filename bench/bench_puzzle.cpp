// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle control: a shuffle with its redraw, and one slide with the solved test. The
// control is the library's own code, hosted here directly as the puzzle window hosts it
// (user mode, the coloured map), with a timer that never ticks and a fixed seed.

#include "LatencySupport.h"

#include "GiocoPuzzle.h"

#include <component/ClassInfo.h>
#include <component/Site.h>
#include <component/Timer.h>

#include <QFile>
#include <QJsonDocument>
#include <QMouseEvent>

namespace {

namespace dispid {
constexpr component::DispId Righe = 0x68030005;
constexpr component::DispId Colonne = 0x68030004;
constexpr component::DispId PuzzleAScambio = 0x68030000;
constexpr component::DispId Picture = 0x68030006;
constexpr component::DispId MischiaCaselle = 0x60030012;
} // namespace dispid

component::ClassInfo description()
{
    QFile file(QStringLiteral(ORVESSA_SOURCE_DIR "/GiocoPuzzle/Puzzle.json"));
    file.open(QIODevice::ReadOnly);
    QString error;
    const auto classes = component::readClassDescriptions(QJsonDocument::fromJson(file.readAll()).object(), &error);
    return classes.isEmpty() ? component::ClassInfo{} : classes.first();
}

// A shown window holding the control, set to a grid and a move mode and shuffled once.
struct Board
{
    Board(qint16 rows, qint16 columns, bool swap)
    {
        puzzle = new GiocoPuzzle(description(), &site, &host, std::make_unique<component::ManualTimer>());
        puzzle->initNew();
        puzzle->generatore().setSeedSource([this] { return ++seed; });
        ok = put(dispid::Picture, QImage(QStringLiteral(":/pictures/coloured-map.bmp")))
             && put(dispid::Righe, rows) && put(dispid::Colonne, columns)
             && put(dispid::PuzzleAScambio, swap) && shuffle();
        host.resize(400, 450);
        host.show();
        ok = ok && bench::settle(&host);
    }

    bool put(component::DispId member, const QVariant &value)
    {
        return puzzle->invoke(member, component::InvokeKind::Put, {value}).ok();
    }
    bool shuffle() { return puzzle->invoke(dispid::MischiaCaselle, component::InvokeKind::Method).ok(); }

    // A click on a cell: the control moves a tile when the button comes up.
    void click(Cella cella)
    {
        const Tavola &t = puzzle->tavola();
        const QPointF at((cella.colonna - 0.5) * t.larghezzaCasella(), (cella.riga - 0.5) * t.altezzaCasella());
        QMouseEvent release(QEvent::MouseButtonRelease, at, puzzle->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(puzzle, &release);
    }

    component::BasicSite site{true};
    QWidget host; // after the site: destroyed first, with the control
    GiocoPuzzle *puzzle = nullptr;
    quint64 seed = 0;
    bool ok = false;
};

// MischiaCaselle through the control's dispatch, as the puzzle window calls it, then the
// repaint that shows the shuffled board.
void BM_PuzzleShuffle(benchmark::State &state)
{
    Board board(qint16(state.range(0)), qint16(state.range(1)), state.range(2) == 1);
    if (!board.ok) {
        state.SkipWithError("the puzzle could not be set up");
        return;
    }
    const bench::PaintCounter counter(board.puzzle);
    for (auto _ : state) {
        board.shuffle();
        board.puzzle->repaint();
    }
    if (counter.paints == 0)
        state.SkipWithError("the puzzle was never repainted");
}

// One slide into the empty cell, its redraw, the move event and the solved test, then the
// repaint. The tile slides back and forth between two cells; should either position be the
// solved one, the board is shuffled afresh outside the measurement.
void BM_PuzzleSlide(benchmark::State &state)
{
    Board board(4, 4, false);
    if (!board.ok) {
        state.SkipWithError("the puzzle could not be set up");
        return;
    }
    const bench::PaintCounter counter(board.puzzle);
    auto neighbour = [&board] {
        const Cella empty = board.puzzle->tavola().vuota();
        return empty.riga > 1 ? Cella{qint16(empty.riga - 1), empty.colonna}
                              : Cella{qint16(empty.riga + 1), empty.colonna};
    };
    int solved = 0;
    for (auto _ : state) {
        if (board.puzzle->tavola().risolto()) {
            state.PauseTiming();
            ++solved;
            board.shuffle();
            state.ResumeTiming();
        }
        board.click(neighbour());
        board.puzzle->repaint();
    }
    state.counters["reshuffles"] = solved;
    if (counter.paints == 0)
        state.SkipWithError("the puzzle was never repainted");
}

} // namespace

// Arguments: rows, columns, swap (1) or slide (0).
BENCHMARK(BM_PuzzleShuffle)->ArgNames({"rows", "cols", "swap"})->Args({5, 4, 1})->Args({4, 4, 0})->Apply(
    [](benchmark::internal::Benchmark *b) { bench::aggregates(b)->Unit(benchmark::kMicrosecond); });
BENCHMARK(BM_PuzzleSlide)->Apply(
    [](benchmark::internal::Benchmark *b) { bench::aggregates(b)->Unit(benchmark::kMicrosecond); });
