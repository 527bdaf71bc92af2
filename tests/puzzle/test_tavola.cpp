// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle's boards without the widget: dimensions, tile size, hit test, the two
// shuffles with their exact draws, slides, exchanges and the solved test.

#include "Tavola.h"

#include <component/ErrorCode.h>
#include <component/UniformRandom.h>

#include <QTest>
#include <numeric>
#include <vector>

using component::ErrorCode;
using component::guarded;

// Registers the cell type with QVariant, which QFETCH and the data tables need to carry it in a
// column. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(Cella)

namespace {

// Draws from a script first, then from the ordinary generator; keeps a log of what it did.
class Copione : public component::UniformRandom
{
public:
    explicit Copione(QList<float> estrazioni = {}) : m_copione(std::move(estrazioni)) {}

    // The script and the draw counter are left alone here. The fixed seed makes any draws beyond
    // the script the same on each run.
    void reseed() override
    {
        registro.append(QStringLiteral("reseed"));
        seed(4242);
    }
    float next() override
    {
        ++estratte;
        // The mark goes in only while the log is empty. A shuffle that reseeds first therefore
        // leaves exactly one entry, "reseed", while one that draws too early shows the mark as its
        // first entry.
        if (registro.isEmpty())
            registro.append(QStringLiteral("draw before reseed"));
        // Scripted values are used up in order, and the real generator does not advance until the
        // script is empty.
        return m_copione.isEmpty() ? UniformRandom::next() : m_copione.takeFirst();
    }

    QStringList registro;
    int estratte = 0;

private:
    QList<float> m_copione;
};

// A draw that gives direction d (0 up, 1 down, 2 left, 3 right), row or column k of n.
float direzione(int d) { return (d + 0.5f) / 4; }
// The middle of the k-th of n equal slices of 0..1, with k counted from 1, so float rounding
// cannot tip the draw into a neighbouring slice: di(2, 3) is 1.5 / 3 = 0.5.
float di(int k, int n) { return (k - 0.5f) / n; }

// One slide as the shuffle reports it: where the empty cell was and where it went.
struct Passo
{
    Cella prima;
    Cella dopo;
};

// Whether the slide board can be put back: the permutation of homes (the empty cell
// standing for the missing tile) has the parity of the empty cell's distance from home.
bool risolvibile(const Griglia &g, Cella vuota, Cella partenza)
{
    // Row by row index from 0: on three columns, cell (2, 3) gives 1 * 3 + 2 = 5.
    const auto indice = [&](Cella c) { return (c.riga - 1) * g.colonne() + (c.colonna - 1); };
    std::vector<int> permutazione;
    for (qint16 r = 1; r <= g.righe(); ++r) {
        for (qint16 c = 1; c <= g.colonne(); ++c) {
            const Cella p = g.pezzo({r, c});
            // The empty cell is entered as the tile missing from the board, the one whose home is
            // the starting cell. Without that the list would not be a full permutation and the
            // cycles below could not be followed.
            permutazione.push_back(indice(p.riga == 0 ? partenza : p));
        }
    }
    std::vector<bool> visto(permutazione.size());
    int trasposizioni = 0;
    for (size_t i = 0; i < permutazione.size(); ++i) {
        int lunghezza = 0;
        // Follows one cycle until it closes. A cycle of n tiles is worth n - 1 exchanges, so three
        // tiles in a ring add 2. An index already seen leaves the length at 0 and must be skipped,
        // or it would take one away.
        for (size_t j = i; !visto[j]; j = size_t(permutazione[j])) {
            visto[j] = true;
            ++lunghezza;
        }
        if (lunghezza > 0)
            trasposizioni += lunghezza - 1;
    }
    const int distanza = std::abs(vuota.riga - partenza.riga) + std::abs(vuota.colonna - partenza.colonna);
    // Each slide is one exchange and moves the empty cell by one step, so both parities flip
    // together and still agree after any number of slides.
    return trasposizioni % 2 == distanza % 2;
}

// True when each tile has a home on the board, no home occurs twice, and the board has exactly one
// empty cell, or none, as asked.
bool tuttiDiversi(const Griglia &g, bool conVuota)
{
    QSet<int> visti;
    int vuote = 0;
    for (qint16 r = 1; r <= g.righe(); ++r) {
        for (qint16 c = 1; c <= g.colonne(); ++c) {
            const Cella p = g.pezzo({r, c});
            // Both fields must be zero to count as empty. A tile with just one zero goes on to the
            // bounds test and fails there.
            if (p.riga == 0 && p.colonna == 0) {
                ++vuote;
                continue;
            }
            // Row and column are packed into one key, which stays unique while columns are below
            // 1000; the widest board checked here has 200.
            if (!g.contiene(p) || visti.contains(p.riga * 1000 + p.colonna))
                return false;
            visti.insert(p.riga * 1000 + p.colonna);
        }
    }
    return vuote == (conVuota ? 1 : 0);
}

// A 3 × 3 board whose walk, scripted, ends with the empty cell in the centre: it starts
// at (1, 2), steps down, then circles the right-hand block twenty times.
Tavola tavolaConVuotaAlCentro()
{
    // One step down and twenty laps of four make 81 slides, exactly the 9 * 9 that a 3 × 3 shuffle
    // counts. No step meets an edge or undoes the last one, so none is drawn again and the walk
    // stops at (2, 2).
    QList<float> copione{di(1, 3), di(2, 3), direzione(1)};
    for (int giro = 0; giro < 20; ++giro)
        copione << direzione(3) << direzione(0) << direzione(2) << direzione(1);
    Copione random(copione);
    Tavola t;
    t.mischiaScorrimento(3, 3, random);
    return t;
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which runs once per row.
// Each test builds its own boards, so the tests share no state.
class TestTavola : public QObject
{
    Q_OBJECT

private slots:
    void dimensionsInSolvedOrder();
    void refusesImpossibleDimensions_data();
    void refusesImpossibleDimensions();
    void tileSize_data();
    void tileSize();
    void tileSizeDividesByZero();
    void hitTest_data();
    void hitTest();
    void hitTestWithoutTileSize();

    void slideShuffleWalk_data();
    void slideShuffleWalk();
    void slideShuffleDrawOrder();
    void slideShuffleOfOneLine_data();
    void slideShuffleOfOneLine();
    void swapShuffle();
    void swapShuffleDrawOrder();
    void shufflesOverflow_data();
    void shufflesOverflow();

    void slides_data();
    void slides();
    void swapChoices();
    void solvedIgnoresTheEmptyCell();
};

void TestTavola::dimensionsInSolvedOrder()
{
    Griglia g;
    QCOMPARE(g.righe(), 0);
    QVERIFY(!g.contiene({1, 1}));
    g.dimensiona(3, 4);
    QCOMPARE(g.righe(), 3);
    QCOMPARE(g.colonne(), 4);
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 4; ++c)
            QCOMPARE(g.pezzo({r, c}), (Cella{r, c}));
    }
    QVERIFY(g.risolta());
    QVERIFY(!g.contiene({4, 1}));
    QVERIFY(!g.contiene({1, 0}));
}

void TestTavola::refusesImpossibleDimensions_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("errore");
    QTest::newRow("no rows") << 0 << 3 << 9;
    QTest::newRow("negative columns") << 3 << -2 << 9;
    QTest::newRow("both negative") << -5 << -4 << 9;
    // Both counts fit in 16 bits; it is their product, four million cells, that is refused.
    QTest::newRow("more cells than memory is worth") << 2000 << 2000 << 7;
}

void TestTavola::refusesImpossibleDimensions()
{
    QFETCH(int, righe);
    QFETCH(int, colonne);
    QFETCH(int, errore);
    Griglia g;
    g.dimensiona(2, 2);
    QCOMPARE(int(guarded([&] { g.dimensiona(qint16(righe), qint16(colonne)); })), errore);
    QCOMPARE(g.righe(), 2);   // the board it had is kept
}

void TestTavola::tileSize_data()
{
    QTest::addColumn<QSize>("immagine");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("altezza");
    QTest::addColumn<int>("larghezza");
    // QSize takes width first, while the expected values give height first. 423 / 5 = 84.6 is cut
    // to 84 and 358 / 4 = 89.5 to 89, leaving a strip at the right and bottom that belongs to no
    // tile.
    QTest::newRow("5 x 4 on the map") << QSize(358, 423) << 5 << 4 << 84 << 89;
    QTest::newRow("4 x 4 on the map") << QSize(358, 423) << 4 << 4 << 105 << 89;
    QTest::newRow("3 x 3 on the map") << QSize(358, 423) << 3 << 3 << 141 << 119;
    QTest::newRow("empty picture") << QSize(0, 0) << 2 << 2 << 0 << 0;
    QTest::newRow("more rows than pixels") << QSize(10, 10) << 20 << 3 << 0 << 3;
    QTest::newRow("negative counts truncate toward zero") << QSize(358, 423) << -5 << -4 << -84 << -89;
}

void TestTavola::tileSize()
{
    QFETCH(QSize, immagine);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    QFETCH(int, altezza);
    QFETCH(int, larghezza);
    Tavola t;
    t.misura(immagine, qint16(righe), qint16(colonne));
    QCOMPARE(t.altezzaCasella(), altezza);
    QCOMPARE(t.larghezzaCasella(), larghezza);
}

void TestTavola::tileSizeDividesByZero()
{
    Tavola t;
    t.misura(QSize(358, 423), 5, 4);
    // With zero rows the very first division fails, so the earlier height of 84 stays.
    QCOMPARE(guarded([&] { t.misura(QSize(358, 423), 0, 4); }), ErrorCode::DivisionByZero);
    QCOMPARE(t.altezzaCasella(), 84);
    // The height is worked out first, so it is already stored when the columns fail.
    QCOMPARE(guarded([&] { t.misura(QSize(358, 423), 3, 0); }), ErrorCode::DivisionByZero);
    QCOMPARE(t.altezzaCasella(), 141);
    // Still the width of the 5 × 4 board: height and width now come from different calls.
    QCOMPARE(t.larghezzaCasella(), 89);
}

void TestTavola::hitTest_data()
{
    QTest::addColumn<QPointF>("posizione");
    QTest::addColumn<Cella>("cella");   // (0, 0): off the board

    // Tiles of 89 × 84 on a 5 × 4 board.
    QTest::newRow("top left") << QPointF(0, 0) << Cella{1, 1};
    // Points are (x, y) but cells are (row, column). The expected cells follow from rounding each
    // coordinate, halves to the even number, dividing by the tile size with truncation, and adding
    // 1: 89.5 becomes 90, 90 / 89 = 1, column 2.
    QTest::newRow("inside the first tile") << QPointF(88.4, 83.4) << Cella{1, 1};
    QTest::newRow("88.5 rounds to 88") << QPointF(88.5, 10) << Cella{1, 1};
    QTest::newRow("89.5 rounds to 90") << QPointF(89.5, 10) << Cella{1, 2};
    QTest::newRow("83.5 rounds to 84") << QPointF(10, 83.5) << Cella{2, 1};
    QTest::newRow("last cell") << QPointF(355, 419) << Cella{5, 4};
    // Truncation toward zero sends -5 / 89 to 0, hence column 1. A full tile away, -89 / 89 = -1
    // gives column 0, which is off the board.
    QTest::newRow("just left of the control") << QPointF(-5, 100) << Cella{2, 1};
    QTest::newRow("-88.5 rounds to -88") << QPointF(-88.5, 10) << Cella{1, 1};
    QTest::newRow("just above the control") << QPointF(200, -83) << Cella{1, 3};
    QTest::newRow("a tile left of the control") << QPointF(-89, 10) << Cella{};
    QTest::newRow("a tile above the control") << QPointF(10, -84) << Cella{};
    // 357 / 89 = 4 gives column 5 on a board of four columns.
    QTest::newRow("right strip") << QPointF(357, 10) << Cella{};
    QTest::newRow("bottom strip") << QPointF(10, 421) << Cella{};
}

void TestTavola::hitTest()
{
    QFETCH(QPointF, posizione);
    QFETCH(Cella, cella);
    Tavola t;
    t.misura(QSize(358, 423), 5, 4);
    Griglia g;
    g.dimensiona(5, 4);
    const std::optional<Cella> trovata = t.cellaSotto(posizione, g);
    if (cella == Cella{})
        QVERIFY(!trovata);
    else
        QCOMPARE(trovata.value_or(Cella{}), cella);
}

void TestTavola::hitTestWithoutTileSize()
{
    Tavola t;
    Griglia g;
    g.dimensiona(2, 2);
    // Before any measuring there is no tile size to divide by, and the answer must be no cell.
    QVERIFY(!t.cellaSotto(QPointF(10, 10), g));
    t.misura(QSize(1, 1), 2, 2);   // more rows than pixels: tiles of size 0
    QVERIFY(!t.cellaSotto(QPointF(0, 0), g));
}

void TestTavola::slideShuffleWalk_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<quint64>("seme");
    QTest::newRow("3 x 3") << 3 << 3 << quint64(1);
    QTest::newRow("4 x 4") << 4 << 4 << quint64(2);
    QTest::newRow("4 x 4, another seed") << 4 << 4 << quint64(77);
    QTest::newRow("5 x 4") << 5 << 4 << quint64(3);
    QTest::newRow("5 x 5") << 5 << 5 << quint64(4);
    // On this board, barring the way back forces the empty cell round in a circle. Its 16 slides
    // are four laps, and as each lap shifts three tiles by one place, they end one place away from
    // home.
    QTest::newRow("2 x 2") << 2 << 2 << quint64(5);
}

void TestTavola::slideShuffleWalk()
{
    QFETCH(int, righe);
    QFETCH(int, colonne);
    QFETCH(quint64, seme);
    component::UniformRandom random;
    // The shuffle reseeds the generator itself, so the seed has to be supplied through the source
    // for the walk to be repeatable.
    random.setSeedSource([seme] { return seme; });
    Tavola t;
    // Set beforehand so that the check further down shows the shuffle clearing it.
    t.setRisolto(true);
    QList<Passo> passi;
    t.mischiaScorrimento(qint16(righe), qint16(colonne), random,
                         [&](Cella prima, Cella dopo) { passi.append({prima, dopo}); });

    // The walk is as long as the square of the number of cells: 81 slides on 3 × 3, 625 on 5 × 5.
    QCOMPARE(passi.size(), righe * colonne * righe * colonne);
    for (qsizetype i = 0; i < passi.size(); ++i) {
        const Passo &p = passi[i];
        QCOMPARE(std::abs(p.prima.riga - p.dopo.riga) + std::abs(p.prima.colonna - p.dopo.colonna), 1);
        if (i > 0) {
            QCOMPARE(p.prima, passi[i - 1].dopo);
            QVERIFY2(p.dopo != passi[i - 1].prima, "a slide undid the one before");
        }
    }
    // The starting cell is also the home of the missing tile, which the parity test needs.
    const Cella partenza = passi.first().prima;
    QCOMPARE(t.vuota(), passi.last().dopo);
    QCOMPARE(t.scorrimento().pezzo(t.vuota()), Cella{});
    QVERIFY(tuttiDiversi(t.scorrimento(), true));
    QVERIFY(risolvibile(t.scorrimento(), t.vuota(), partenza));
    QVERIFY(!t.risolto());

    // Replayed backwards with ordinary slides, the walk puts every tile home.
    for (qsizetype i = passi.size() - 1; i >= 0; --i)
        QVERIFY(t.scorri(passi[i].prima));
    // Sliding the tile at the earlier cell sends the empty cell back there, so undoing the last
    // step first retraces the whole walk.
    QCOMPARE(t.vuota(), partenza);
    QVERIFY(t.scorrimento().risolta());
}

void TestTavola::slideShuffleDrawOrder()
{
    // Empty cell: row, then column. Then directions: one into the edge and one that would
    // undo the last slide are drawn again without counting.
    QList<float> copione{di(2, 3), di(1, 3),
                         direzione(2),   // left from column 1: the edge
                         direzione(3),   // right: (2, 2)
                         direzione(2),   // left would undo it
                         direzione(0),   // up: (1, 2)
                         direzione(0),   // up from row 1: the edge
                         direzione(1),   // down would undo it
                         direzione(3)};  // right: (1, 3)
    Copione random(copione);
    Tavola t;
    QList<Passo> passi;
    t.mischiaScorrimento(3, 3, random, [&](Cella prima, Cella dopo) { passi.append({prima, dopo}); });

    QCOMPARE(random.registro.first(), QStringLiteral("reseed"));
    // Nothing but the single reseed is logged, although the generator goes on to supply the rest
    // of the walk once the script runs out.
    QCOMPARE(random.registro.size(), 1);
    QCOMPARE(passi.size(), 81);
    QCOMPARE(passi[0].prima, (Cella{2, 1}));
    // Seven scripted directions yield just three slides, since four are drawn again.
    QCOMPARE(passi[0].dopo, (Cella{2, 2}));
    QCOMPARE(passi[1].dopo, (Cella{1, 2}));
    QCOMPARE(passi[2].dopo, (Cella{1, 3}));
}

void TestTavola::slideShuffleOfOneLine_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    QTest::newRow("one row") << 1 << 5;
    QTest::newRow("one column") << 5 << 1;
    QTest::newRow("one cell") << 1 << 1;
    // The longest line accepted: 181 * 181 = 32761 still fits a signed 16-bit number, whose limit
    // is 32767.
    QTest::newRow("181 cells in a column") << 181 << 1;
}

void TestTavola::slideShuffleOfOneLine()
{
    QFETCH(int, righe);
    QFETCH(int, colonne);
    component::UniformRandom random;
    Tavola t;
    int passi = 0;
    t.mischiaScorrimento(qint16(righe), qint16(colonne), random, [&](Cella, Cella) { ++passi; });
    QCOMPARE(passi, 0);
    QVERIFY(tuttiDiversi(t.scorrimento(), true));
    QVERIFY(t.scorrimento().contiene(t.vuota()));
    // With no slide made, the tiles are still at home, and the empty cell does not spoil the
    // solved test.
    QVERIFY(t.scorrimento().risolta());
}

void TestTavola::swapShuffle()
{
    Copione random;
    Tavola t;
    t.setRisolto(true);
    t.mischiaScambio(4, 4, random);
    QCOMPARE(random.registro, QStringList({"reseed"}));
    // Sixteen cells give 16 * 16 = 256 exchanges of four draws each.
    QCOMPARE(random.estratte, 256 * 4);
    QVERIFY(tuttiDiversi(t.scambio(), false));
    // Chance could in principle bring a shuffle back to solved order; the fixed seed keeps the
    // outcome the same on each run.
    QVERIFY(!t.scambio().risolta());
    QVERIFY(!t.risolto());
    QVERIFY(!t.casellaScelta());
    QCOMPARE(t.scorrimento().righe(), 0);   // the slide board is not touched
}

void TestTavola::swapShuffleDrawOrder()
{
    // First row, first column, second row, second column; the fifteen exchanges after the
    // first are of (1, 1) with itself, which still count.
    QList<float> copione{di(1, 2), di(2, 2), di(2, 2), di(1, 2)};
    for (int i = 0; i < 15 * 4; ++i)
        copione.append(0.0f);
    Copione random(copione);
    Tavola t;
    t.mischiaScambio(2, 2, random);
    // Sixteen exchanges of four draws use up the script exactly, so the generator has no part in
    // the result.
    QCOMPARE(random.estratte, 64);
    QCOMPARE(t.scambio().pezzo({1, 2}), (Cella{2, 1}));
    QCOMPARE(t.scambio().pezzo({2, 1}), (Cella{1, 2}));
    QCOMPARE(t.scambio().pezzo({1, 1}), (Cella{1, 1}));
    QCOMPARE(t.scambio().pezzo({2, 2}), (Cella{2, 2}));
    QCOMPARE(t.scelta(), (Cella{1, 1}));
}

void TestTavola::shufflesOverflow_data()
{
    QTest::addColumn<bool>("scambio");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    // 14 * 13 is 182 cells, and 182 * 182 = 33124 no longer fits 16 bits. The 182 x 1 row shows
    // that the limit applies even where a single line would need no slides.
    QTest::newRow("slide, 14 x 13") << false << 14 << 13;
    QTest::newRow("swap, 14 x 13") << true << 14 << 13;
    QTest::newRow("slide, 182 x 1") << false << 182 << 1;
    // Here the number of cells, 40000, is already too large before it is squared.
    QTest::newRow("swap, 200 x 200") << true << 200 << 200;
}

void TestTavola::shufflesOverflow()
{
    QFETCH(bool, scambio);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    Copione random;
    Tavola t;
    t.setRisolto(true);
    const ErrorCode errore = guarded([&] {
        if (scambio)
            t.mischiaScambio(qint16(righe), qint16(colonne), random);
        else
            t.mischiaScorrimento(qint16(righe), qint16(colonne), random);
    });
    QCOMPARE(errore, ErrorCode::Overflow);
    // Left rebuilt in solved order (the slide board with its empty cell), still solved.
    const Griglia &g = scambio ? t.scambio() : t.scorrimento();
    QCOMPARE(g.righe(), righe);
    QCOMPARE(g.colonne(), colonne);
    QVERIFY(tuttiDiversi(g, !scambio));
    QVERIFY(g.risolta());
    // The slide shuffle has drawn the row and column of its empty cell before it fails; the
    // exchange shuffle fails before its first draw.
    QCOMPARE(random.estratte, scambio ? 0 : 2);
    QVERIFY(t.risolto());
}

void TestTavola::slides_data()
{
    QTest::addColumn<Cella>("cella");
    QTest::addColumn<bool>("scorre");
    QTest::newRow("above") << Cella{1, 2} << true;
    QTest::newRow("below") << Cella{3, 2} << true;
    QTest::newRow("left") << Cella{2, 1} << true;
    QTest::newRow("right") << Cella{2, 3} << true;
    QTest::newRow("the empty cell") << Cella{2, 2} << false;
    QTest::newRow("diagonal") << Cella{1, 1} << false;
    QTest::newRow("far corner") << Cella{3, 3} << false;
}

void TestTavola::slides()
{
    QFETCH(Cella, cella);
    QFETCH(bool, scorre);
    Tavola t = tavolaConVuotaAlCentro();
    // The table's cells are neighbours or not of (2, 2), so the rows mean nothing unless the empty
    // cell is there.
    QCOMPARE(t.vuota(), (Cella{2, 2}));
    // A copy by value, so it keeps the board as it was before the slide.
    const Griglia prima = t.scorrimento();
    const Cella pezzo = prima.pezzo(cella);

    QCOMPARE(t.scorri(cella), scorre);
    if (scorre) {
        QCOMPARE(t.vuota(), cella);
        QCOMPARE(t.scorrimento().pezzo({2, 2}), pezzo);
        QCOMPARE(t.scorrimento().pezzo(cella), Cella{});
    } else {
        QCOMPARE(t.vuota(), (Cella{2, 2}));
        for (qint16 r = 1; r <= 3; ++r) {
            for (qint16 c = 1; c <= 3; ++c)
                QCOMPARE(t.scorrimento().pezzo({r, c}), prima.pezzo({r, c}));
        }
    }
}

void TestTavola::swapChoices()
{
    Copione random;
    Tavola t;
    t.mischiaScambio(3, 3, random);
    const Griglia prima = t.scambio();

    QCOMPARE(t.scegli({1, 1}), Tavola::Scelta::Selezionata);
    QVERIFY(t.casellaScelta());
    QCOMPARE(t.scelta(), (Cella{1, 1}));
    // The second choice makes the exchange and clears the selection, so the next choice begins a
    // new pair.
    QCOMPARE(t.scegli({3, 2}), Tavola::Scelta::Scambiata);
    QVERIFY(!t.casellaScelta());
    QCOMPARE(t.scambio().pezzo({1, 1}), prima.pezzo({3, 2}));
    QCOMPARE(t.scambio().pezzo({3, 2}), prima.pezzo({1, 1}));

    // The same cell twice: exchanged with itself, nothing changes.
    const Griglia dopo = t.scambio();
    t.scegli({2, 2});
    QCOMPARE(t.scegli({2, 2}), Tavola::Scelta::Scambiata);
    QVERIFY(!t.casellaScelta());
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 3; ++c)
            QCOMPARE(t.scambio().pezzo({r, c}), dopo.pezzo({r, c}));
    }
}

void TestTavola::solvedIgnoresTheEmptyCell()
{
    Griglia g;
    g.dimensiona(2, 3);
    g.metti({2, 3}, {});
    QVERIFY(g.risolta());
    // The tile of (2, 2) now stands in (2, 3) and the gap has moved to (2, 2). The gap is ignored
    // but the misplaced tile is not.
    g.metti({2, 3}, {2, 2});
    g.metti({2, 2}, {});
    QVERIFY(!g.risolta());
    g.scambia({1, 1}, {1, 2});
    // The same exchange twice cancels out, so once the tile and the gap are put back the board
    // must count as solved again.
    g.scambia({1, 1}, {1, 2});
    g.metti({2, 2}, {2, 2});
    g.metti({2, 3}, {});
    QVERIFY(g.risolta());
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below
// it.
QTEST_MAIN(TestTavola)
#include "test_tavola.moc"
