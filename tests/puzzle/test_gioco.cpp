// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the puzzle control: slides and exchanges by mouse, the events and their order,
// what the control shows, and the blink after a solution, ticked by hand.

#include "PuzzleTestSupport.h"

using namespace puzzletest;
using component::ErrorCode;

// Plays whole boards of the puzzle through simulated mouse releases and compares the board, the
// event list and the drawn pixels with what each move should give. Each test builds its own Banco,
// prepares or shuffles a board, clicks cells, then reads the board from tavola(), the picture from
// superficie() and the events from sito.eventi. The helpers below find a wanted shuffle, solve a
// board and classify what is on show. Time passes only when a test calls tick() on the timer, so
// blinking is checked frame by frame. The metatype lets Cella be a column type in the data tables.
Q_DECLARE_METATYPE(Cella)

namespace {

// Shuffles with one seed after another until the empty cell falls where wanted.
bool vuotaIn(Banco &banco, Cella cella)
{
    // The seed lives in the Banco, so after a success banco.seme is the one that produced the
    // current board. A failed shuffle or 999 seeds without a match both return false, which is why
    // callers wrap the call in QVERIFY.
    for (banco.seme = 1; banco.seme < 1000; ++banco.seme) {
        if (banco.mischia() != ErrorCode::None)
            return false;
        if (banco.puzzle->tavola().vuota() == cella)
            return true;
    }
    return false;
}

// Altro is whatever is neither the whole picture nor plain background, in practice a board with
// its lines or its empty cell.
enum class Fotogramma { Immagine, Vuoto, Altro };

Fotogramma fotogramma(const Banco &banco, const QImage &picture)
{
    if (mostraIntera(banco.puzzle->superficie(), picture))
        return Fotogramma::Immagine;
    if (tuttoDi(banco.puzzle->superficie(), sfondo()))
        return Fotogramma::Vuoto;
    return Fotogramma::Altro;
}

// Gives the expected look of a selected tile. XOR with 0x00FFFFFF flips the three colour bytes and
// leaves the top byte alone, so applying it twice restores the original.
QImage invertita(const QImage &image, QRect rect)
{
    QImage result = image;
    // QRect's bottom() and right() are the last pixels inside, hence <=. A 119 x 141 tile at the
    // origin runs to x = 118 and y = 140, just short of the lines at 119 and 141.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            result.setPixel(x, y, image.pixel(x, y) ^ 0x00FFFFFFu);
    }
    return result;
}

QRect rettangolo(const Tavola &t, Cella cella)
{
    // Cells count from 1 and name the row first, while QRect takes x first. With tiles of 119 x
    // 141, cell {3, 2} starts at x = 1 * 119 = 119 and y = 2 * 141 = 282.
    return QRect((cella.colonna - 1) * t.larghezzaCasella(), (cella.riga - 1) * t.altezzaCasella(),
                 t.larghezzaCasella(), t.altezzaCasella());
}

// Solves a slide board by mouse; returns the events the site received.
void risolviScorrimento(Banco &banco)
{
    // The whole list of moves is worked out before the first click, so it holds only if nothing
    // else changes the board in between. A failing QVERIFY leaves just this helper, and the
    // calling test runs on with the failure recorded.
    const QList<Cella> mosse = soluzioneScorrimento(banco.puzzle->tavola());
    QVERIFY(!mosse.isEmpty());
    for (const Cella cella : mosse)
        banco.clic(cella);
    QVERIFY(banco.puzzle->tavola().risolto());
}

void risolviScambio(Banco &banco)
{
    // Each pair takes two clicks, one to select and one to exchange. No tile may be selected on
    // entry: a pending selection would shift the pairing and exchange the wrong tiles.
    const auto scambi = soluzioneScambio(banco.puzzle->tavola().scambio());
    QVERIFY(!scambi.isEmpty());
    for (const auto &[a, b] : scambi) {
        banco.clic(a);
        banco.clic(b);
    }
    QVERIFY(banco.puzzle->tavola().risolto());
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row. No fields are kept here, so tests do not depend on each other's order.
class TestGioco : public QObject
{
    Q_OBJECT

private slots:
    void slideReleases_data();
    void slideReleases();
    void swapSelectsThenExchanges();
    void swapSameCellCancels();
    void swapIgnoresTheStrips();
    void slideEventsInOrder();
    void slideSolvedWithoutBlink();
    void swapSolvedAlwaysBlinks();
    void blinkFrames_data();
    void blinkFrames();
    void slideShuffleLeavesBlinkRunning();
    void swapShuffleStopsBlink();
    void playContinuesAfterSolution();
    void drawsSlideBoard();
    void drawsSwapStrips();
    void oneRowShowsNothing();
    void lineWidths_data();
    void lineWidths();
    void lineWidthRemovesInversion();
    void releasesBeforeAnyBoard();
    void staleCountsShowAndTakeNothing();
    void displayShowsTheSurface();
    void laterWritesLeaveTheShownBoard();
    void denserDrawingCopiesTheSharpPicture_data();
    void denserDrawingCopiesTheSharpPicture();
};

void TestGioco::slideReleases_data()
{
    QTest::addColumn<QPointF>("posizione");   // in tiles of 119 x 141
    QTest::addColumn<int>("pulsante");
    QTest::addColumn<Cella>("mossa");          // (0, 0): nothing moves

    // Turns a position counted in tiles into pixels, column first: in(1.5, 0.5) is (178.5, 70.5),
    // the middle of column 2 in row 1. The expected Cella beside it names the row first, so the
    // same place reads {1, 2}.
    const auto in = [](double colonne, double righe) { return QPointF(colonne * 119, righe * 141); };
    QTest::newRow("above") << in(1.5, 0.5) << int(Qt::LeftButton) << Cella{1, 2};
    QTest::newRow("below, right button") << in(1.5, 2.5) << int(Qt::RightButton) << Cella{3, 2};
    QTest::newRow("left, middle button") << in(0.5, 1.5) << int(Qt::MiddleButton) << Cella{2, 1};
    QTest::newRow("right") << in(2.5, 1.5) << int(Qt::LeftButton) << Cella{2, 3};
    QTest::newRow("the empty cell") << in(1.5, 1.5) << int(Qt::LeftButton) << Cella{};
    QTest::newRow("diagonal") << in(0.5, 0.5) << int(Qt::LeftButton) << Cella{};
    QTest::newRow("far corner") << in(2.5, 2.5) << int(Qt::LeftButton) << Cella{};
    // Less than one tile outside still counts as the first column or row: -5 / 119 is above -1 and
    // is taken as column 1, and y = 200 falls in row 2. The next row does the same upwards with
    // -140.4 against a height of 141.
    QTest::newRow("just left of the control") << QPointF(-5, 200) << int(Qt::LeftButton) << Cella{2, 1};
    QTest::newRow("just above the control") << QPointF(180, -140.4) << int(Qt::LeftButton) << Cella{1, 2};
    // Exactly one tile outside is the first position that no longer counts.
    QTest::newRow("a tile left of the control") << QPointF(-119, 200) << int(Qt::LeftButton) << Cella{};
    // 360 / 119 is just over 3, so the release falls in a fourth column that the board lacks.
    // Likewise 430 / 141 falls in a fourth row.
    QTest::newRow("beyond the last column") << QPointF(360, 200) << int(Qt::LeftButton) << Cella{};
    QTest::newRow("beyond the last row") << QPointF(180, 430) << int(Qt::LeftButton) << Cella{};
}

void TestGioco::slideReleases()
{
    QFETCH(QPointF, posizione);
    QFETCH(int, pulsante);
    QFETCH(Cella, mossa);
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(3, 3, false, picture);
    // With the empty cell in the centre, all four of its neighbours can slide and the corners are
    // the diagonal cases.
    QVERIFY(vuotaIn(banco, {2, 2}));
    // Both are copies, since the release below changes the live board and surface, and the checks
    // need the state before it.
    const Tavola prima = banco.puzzle->tavola();
    const QImage mostrata = banco.puzzle->superficie();

    banco.rilascia(posizione, Qt::MouseButton(pulsante));
    const Tavola &t = banco.puzzle->tavola();
    // Cells count from 1, so a default Cella can name no real cell and stands for no move. Then
    // events, board and every pixel must be as before.
    if (mossa == Cella{}) {
        QVERIFY(banco.sito.eventi.isEmpty());
        QCOMPARE(t.vuota(), (Cella{2, 2}));
        QCOMPARE(banco.puzzle->superficie(), mostrata);
        return;
    }
    QCOMPARE(banco.sito.eventi, QList<component::DispId>({dispid::MossaEseguita}));
    // The slide trades places: the empty cell is now where the clicked tile was, and {2, 2} holds
    // that tile. The centre pixel is sampled for the background because the grid lines run along
    // the cell's edges.
    QCOMPARE(t.vuota(), mossa);
    QCOMPARE(t.scorrimento().pezzo({2, 2}), prima.scorrimento().pezzo(mossa));
    QVERIFY(mostra(banco.puzzle->superficie(), picture, t, {2, 2}, prima.scorrimento().pezzo(mossa)));
    QCOMPARE(banco.puzzle->superficie().pixelColor(rettangolo(t, mossa).center()), sfondo());
}

void TestGioco::swapSelectsThenExchanges()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(3, 3, true, picture);
    // t follows the live board while prima is a copy of the grid, so t can be compared with prima
    // after the exchange.
    const Tavola &t = banco.puzzle->tavola();
    const Griglia prima = t.scambio();
    const QImage mostrata = banco.puzzle->superficie();
    const Cella a{1, 1};
    const Cella b{3, 2};

    banco.clic(a);
    QVERIFY(t.casellaScelta());
    // The comparison covers the whole surface, so it also proves that nothing outside the selected
    // tile was redrawn differently. The pieces themselves must not have moved yet.
    QCOMPARE(banco.puzzle->superficie(), invertita(mostrata, rettangolo(t, a)));
    QCOMPARE(t.scambio().pezzo(a), prima.pezzo(a));

    // The second click uses another button on purpose: any of the two may complete an exchange
    // begun with the left one.
    banco.clic(b, Qt::RightButton);
    QVERIFY(!t.casellaScelta());
    QCOMPARE(t.scambio().pezzo(a), prima.pezzo(b));
    QCOMPARE(t.scambio().pezzo(b), prima.pezzo(a));
    QVERIFY(mostra(banco.puzzle->superficie(), picture, t, a, prima.pezzo(b)));
    QVERIFY(mostra(banco.puzzle->superficie(), picture, t, b, prima.pezzo(a)));
    // An exchange is no slide: no MossaEseguita.
    QCOMPARE(banco.sito.eventi.contains(dispid::MossaEseguita), false);
}

void TestGioco::swapSameCellCancels()
{
    Banco banco;
    banco.prepara(3, 3, true);
    const Griglia prima = banco.puzzle->tavola().scambio();
    const QImage mostrata = banco.puzzle->superficie();
    banco.clic({2, 3});
    // Without this check the test would also pass if both clicks were ignored, since the final
    // surface equals the first.
    QVERIFY(banco.puzzle->superficie() != mostrata);
    banco.clic({2, 3});
    QVERIFY(!banco.puzzle->tavola().casellaScelta());
    QCOMPARE(banco.puzzle->superficie(), mostrata);
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 3; ++c)
            QCOMPARE(banco.puzzle->tavola().scambio().pezzo({r, c}), prima.pezzo({r, c}));
    }
    QVERIFY(banco.sito.eventi.isEmpty());
}

void TestGioco::swapIgnoresTheStrips()
{
    // 5 x 4 on 358 x 423: the control covers the picture, the grid only 356 x 420.
    Banco banco;
    banco.prepara(5, 4, true);
    const QImage mostrata = banco.puzzle->superficie();
    // The picture leaves 358 - 4 * 89 = 2 pixels at the right and 423 - 5 * 84 = 3 below. Each
    // release falls in one of these strips and must not be rounded into the last column or row.
    banco.rilascia(QPointF(357, 10));
    banco.rilascia(QPointF(10, 421));
    QVERIFY(!banco.puzzle->tavola().casellaScelta());
    QCOMPARE(banco.puzzle->superficie(), mostrata);
    // The last pixel inside the grid: 355 / 89 gives column 4 and 419 / 84 gives row 5, counted
    // from 1.
    banco.rilascia(QPointF(355, 419));
    QCOMPARE(banco.puzzle->tavola().scelta(), (Cella{5, 4}));
}

// Checks the state the host sees from inside each event, not just after the click, because a
// handler may read the board or the display at that moment.
void TestGioco::slideEventsInOrder()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(2, 3, false, picture);
    const QList<Cella> mosse = soluzioneScorrimento(banco.puzzle->tavola());
    QVERIFY(!mosse.isEmpty());

    // Set before every click and read by the handler through the reference capture. By the time
    // the event arrives the board has changed and no longer tells where the tile came from.
    Cella vuotaPrima;
    Cella pezzoMosso;
    int controllati = 0;
    banco.sito.allEvento = [&](component::DispId event) {
        const Tavola &t = banco.puzzle->tavola();
        if (event == dispid::MossaEseguita) {
            // The display already shows the tile in its new cell, and the cell it left empty.
            QVERIFY(mostra(banco.puzzle->superficie(), picture, t, vuotaPrima, pezzoMosso));
            QCOMPARE(banco.puzzle->superficie().pixelColor(rettangolo(t, t.vuota()).center()), sfondo());
            // This holds for the last move too: its MossaEseguita arrives before the board counts
            // as solved, and only PuzzleRisolto finds it solved.
            QVERIFY(!t.risolto());
        } else {
            QVERIFY(t.risolto());
            QVERIFY(banco.timer->isEnabled());
            QCOMPARE(banco.puzzle->contaLampeggi(), 0);
            // The blink has started but not ticked: the last move is still on show.
            QCOMPARE(fotogramma(banco, picture), Fotogramma::Altro);
        }
        // A failing QVERIFY above returns from the lambda before this line, so the final count
        // also shows that each event passed its checks.
        ++controllati;
    };
    for (const Cella cella : mosse) {
        vuotaPrima = banco.puzzle->tavola().vuota();
        pezzoMosso = banco.puzzle->tavola().scorrimento().pezzo(cella);
        banco.clic(cella);
    }
    // One MossaEseguita per move and a single PuzzleRisolto at the end; a solution of 5 moves
    // gives 6 events.
    QList<component::DispId> attesi(mosse.size(), dispid::MossaEseguita);
    attesi.append(dispid::PuzzleRisolto);
    QCOMPARE(banco.sito.eventi, attesi);
    QCOMPARE(controllati, attesi.size());
}

void TestGioco::slideSolvedWithoutBlink()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(2, 3, false, picture);
    // Must be written before the solving move, since the choice between blinking and showing the
    // picture at once is made when the board is solved.
    banco.put(dispid::SeLampeggiare, false);
    bool visto = false;
    banco.sito.allEvento = [&](component::DispId event) {
        if (event != dispid::PuzzleRisolto)
            return;
        // Records that the event came at all; if it never did, the checks in the handler would not
        // run and the test would pass unnoticed.
        visto = true;
        QVERIFY(!banco.timer->isEnabled());
        // At once the whole picture, clipped by the control, which is exactly the grid.
        QCOMPARE(banco.puzzle->size(), QSize(357, 422));
        QCOMPARE(fotogramma(banco, picture), Fotogramma::Immagine);
    };
    risolviScorrimento(banco);
    QVERIFY(visto);
}

// On a swap board the blink starts even with SeLampeggiare off, unlike the slide board above. The
// only event is PuzzleRisolto, as exchanges raise none.
void TestGioco::swapSolvedAlwaysBlinks()
{
    Banco banco;
    banco.prepara(3, 3, true);
    banco.put(dispid::SeLampeggiare, false);
    risolviScambio(banco);
    QCOMPARE(banco.sito.eventi, QList<component::DispId>({dispid::PuzzleRisolto}));
    QVERIFY(banco.timer->isEnabled());
    QCOMPARE(banco.puzzle->contaLampeggi(), 0);
}

void TestGioco::blinkFrames_data()
{
    QTest::addColumn<bool>("scambio");
    QTest::newRow("slide") << false;
    QTest::newRow("swap") << true;
}

void TestGioco::blinkFrames()
{
    QFETCH(bool, scambio);
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(2, 3, scambio, picture);
    if (scambio)
        risolviScambio(banco);
    else
        risolviScorrimento(banco);
    // Before the first tick the solved board is still drawn as a board, with its lines.
    QCOMPARE(fotogramma(banco, picture), Fotogramma::Altro);

    QList<Fotogramma> fotogrammi;
    // Each tick changes the frame once, and tick() returns false when the timer has stopped, which
    // ends the loop.
    while (banco.timer->tick())
        fotogrammi.append(fotogramma(banco, picture));
    QList<Fotogramma> attesi;
    // Index 0 is the first tick. Even indexes 0 to 16 show the picture and odd ones 1 to 15 the
    // blank, so the sequence cannot end on a blank.
    for (int i = 0; i < 17; ++i)
        attesi.append(i % 2 == 0 ? Fotogramma::Immagine : Fotogramma::Vuoto);
    QCOMPARE(fotogrammi, attesi);   // 9 pictures and 8 blanks, ending on the picture
    // 17 ticks of 200 make 3400.
    QCOMPARE(banco.timer->elapsed(), qint64(3400));
    QVERIFY(!banco.timer->isEnabled());
    QCOMPARE(banco.puzzle->contaLampeggi(), 17);
}

// On a slide board a new shuffle during the blink neither stops nor restarts it; the remaining
// ticks alternate between blank and the new board.
void TestGioco::slideShuffleLeavesBlinkRunning()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(2, 3, false, picture);
    risolviScorrimento(banco);
    QVERIFY(banco.timer->tick());
    QCOMPARE(fotogramma(banco, picture), Fotogramma::Immagine);

    banco.seme = 99;
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QVERIFY(banco.timer->isEnabled());
    QVERIFY(!banco.puzzle->tavola().risolto());
    // The second tick is the blank one, as without the shuffle, so the count of frames went on.
    // The third would have shown the picture, but the board is no longer solved and is drawn
    // instead.
    QVERIFY(banco.timer->tick());
    QCOMPARE(fotogramma(banco, picture), Fotogramma::Vuoto);
    QVERIFY(banco.timer->tick());
    QCOMPARE(fotogramma(banco, picture), Fotogramma::Altro);   // the new board
    while (banco.timer->tick()) {
    }
    QCOMPARE(fotogramma(banco, picture), Fotogramma::Altro);   // it ends on that board
    // The total is the same as for an undisturbed blink, which proves the shuffle did not start
    // the count again.
    QCOMPARE(banco.timer->elapsed(), qint64(3400));
}

// The opposite of the slide board: shuffling a swap board ends the blink at once and the new tiles
// are on show without waiting for a tick.
void TestGioco::swapShuffleStopsBlink()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(3, 3, true, picture);
    risolviScambio(banco);
    // One tick puts the plain picture on show, so the tiles and lines found below must come from
    // the shuffle.
    banco.timer->tick();
    banco.seme = 99;
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QVERIFY(!banco.timer->isEnabled());
    // The new tiles, with their grid lines.
    const Tavola &t = banco.puzzle->tavola();
    QVERIFY(mostra(banco.puzzle->superficie(), picture, t, {2, 2}, t.scambio().pezzo({2, 2})));
    // The first horizontal line lies at y = one tile height; x = 10 is well away from the vertical
    // lines.
    QCOMPARE(banco.puzzle->superficie().pixelColor(10, t.altezzaCasella()), testoPulsanti());
}

void TestGioco::playContinuesAfterSolution()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(2, 3, false, picture);
    banco.put(dispid::SeLampeggiare, false);
    risolviScorrimento(banco);
    // Drops the events of the solution so that the lists below hold only the later moves.
    banco.sito.eventi.clear();

    const Cella vuota = banco.puzzle->tavola().vuota();
    // With two rows the cell above or below the empty one is always in the other row of the same
    // column, so it is sure to slide wherever the empty cell ended.
    const Cella vicina{vuota.riga == 1 ? qint16(2) : qint16(1), vuota.colonna};
    banco.clic(vicina);
    QCOMPARE(banco.sito.eventi, QList<component::DispId>({dispid::MossaEseguita}));
    // The board did move and the event was raised, but the display keeps the solved picture.
    QCOMPARE(fotogramma(banco, picture), Fotogramma::Immagine);   // still shown solved
    // The empty cell has moved to vicina, so the tile now lies where the gap was, and clicking
    // there slides it back. The board is solved a second time and PuzzleRisolto is raised again.
    banco.clic(vuota);
    QCOMPARE(banco.sito.eventi, QList<component::DispId>({dispid::MossaEseguita, dispid::MossaEseguita,
                                                          dispid::PuzzleRisolto}));
}

void TestGioco::drawsSlideBoard()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(3, 3, false, picture);
    const Tavola &t = banco.puzzle->tavola();
    const QImage &s = banco.puzzle->superficie();
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 3; ++c) {
            const Cella pezzo = t.scorrimento().pezzo({r, c});
            // Row 0 marks the empty cell, which has no piece to compare and must show the
            // background.
            if (pezzo.riga > 0)
                QVERIFY(mostra(s, picture, t, {r, c}, pezzo));
            else
                QCOMPARE(s.pixelColor(rettangolo(t, {r, c}).center()), sfondo());
        }
    }
    // Inner lines only, across the whole control, the empty cell included.
    for (int x = 0; x < s.width(); ++x) {
        // Two inner lines each way for three cells: y = 141 and 2 * 141, x = 119 and 2 * 119.
        QCOMPARE(s.pixelColor(x, 141), testoPulsanti());
        QCOMPARE(s.pixelColor(x, 282), testoPulsanti());
    }
    for (int y = 0; y < s.height(); ++y) {
        QCOMPARE(s.pixelColor(119, y), testoPulsanti());
        QCOMPARE(s.pixelColor(238, y), testoPulsanti());
    }
    QVERIFY(s.pixelColor(60, 0) != testoPulsanti());   // no border
    QVERIFY(s.pixelColor(0, 60) != testoPulsanti());
}

void TestGioco::drawsSwapStrips()
{
    Banco banco;
    banco.prepara(5, 4, true);
    const QImage &s = banco.puzzle->superficie();
    QCOMPARE(s.size(), QSize(358, 423));
    for (int y = 0; y < 420; ++y) {
        // The horizontal lines run on through the right strip at y = 84, 168, 252 and 336; y = 0
        // is left out because the grid has no border.
        const QColor atteso = y % 84 == 0 && y > 0 ? testoPulsanti() : sfondo();
        QCOMPARE(s.pixelColor(356, y), atteso);
        QCOMPARE(s.pixelColor(357, y), atteso);
    }
    for (int x = 0; x < 356; ++x) {
        // The same for the strip below, where the vertical lines at x = 89, 178 and 267 continue
        // for its 3 rows of pixels.
        const QColor atteso = x % 89 == 0 && x > 0 ? testoPulsanti() : sfondo();
        for (int y = 420; y < 423; ++y)
            QCOMPARE(s.pixelColor(x, y), atteso);
    }
}

// A single row leaves the surface plain background, although the board itself is built with its 3
// columns.
void TestGioco::oneRowShowsNothing()
{
    Banco banco;
    banco.prepara(1, 3, false);
    QVERIFY(tuttoDi(banco.puzzle->superficie(), sfondo()));
    QCOMPARE(banco.puzzle->tavola().scorrimento().colonne(), 3);
}

void TestGioco::lineWidths_data()
{
    QTest::addColumn<int>("spessore");
    QTest::addColumn<int>("primaRiga");   // first and last pixel row of the line at y = 141
    QTest::addColumn<int>("ultimaRiga");
    // A line of width w starts at 141 - w / 2 in whole numbers and covers w rows: width 3 starts
    // at 140 and ends at 142, width 6 at 138 and ends at 143. Widths below 1 behave as 1.
    QTest::newRow("1") << 1 << 141 << 141;
    QTest::newRow("2") << 2 << 140 << 141;
    QTest::newRow("3") << 3 << 140 << 142;
    QTest::newRow("6") << 6 << 138 << 143;
    QTest::newRow("0 draws one pixel") << 0 << 141 << 141;
    QTest::newRow("negative draws one pixel") << -5 << 141 << 141;
}

void TestGioco::lineWidths()
{
    QFETCH(int, spessore);
    QFETCH(int, primaRiga);
    QFETCH(int, ultimaRiga);
    Banco banco;
    banco.prepara(3, 3, true);
    // The colour keeps blue in the third byte and red in the lowest, the reverse of QRgb.
    QVERIFY(banco.put(dispid::ColoreLinea, 0x00FF0000).ok());   // blue
    QVERIFY(banco.put(dispid::SpessoreLinea, spessore).ok());
    for (int y = 135; y <= 147; ++y) {
        const bool linea = y >= primaRiga && y <= ultimaRiga;
        // Compares both ways: rows of the line must be blue and the rows around it must not. The
        // range 135 to 147 leaves room on both sides of the widest line.
        QCOMPARE(banco.puzzle->superficie().pixelColor(60, y) == QColor(0, 0, 255), linea);
    }
}

void TestGioco::lineWidthRemovesInversion()
{
    Banco banco;
    banco.prepara(3, 3, true);
    const QImage mostrata = banco.puzzle->superficie();
    banco.clic({2, 2});
    QVERIFY(banco.puzzle->superficie() != mostrata);
    // Writing the property redraws the board, even at the width it already had, and the redraw
    // does not invert the selected tile. Picture and state therefore differ until the next click.
    QVERIFY(banco.put(dispid::SpessoreLinea, 1).ok());
    QCOMPARE(banco.puzzle->superficie(), mostrata);
    QVERIFY(banco.puzzle->tavola().casellaScelta());   // the selection is still pending
    const Griglia prima = banco.puzzle->tavola().scambio();
    // The pending {2, 2} is still the first half of the exchange, so this click completes it.
    banco.clic({1, 3});
    QCOMPARE(banco.puzzle->tavola().scambio().pezzo({1, 3}), prima.pezzo({2, 2}));
}

void TestGioco::releasesBeforeAnyBoard()
{
    Banco banco;
    const QImage mostrata = banco.puzzle->superficie();
    for (const QPointF p : {QPointF(0, 0), QPointF(10, 10), QPointF(-3, -3), QPointF(500, 500)})
        banco.rilascia(p);
    // Mode and picture alone make no board; until a shuffle, releases raise no event and leave the
    // surface alone.
    banco.put(dispid::PuzzleAScambio, true);
    banco.put(dispid::Picture, immagine());
    banco.rilascia(QPointF(10, 10));
    banco.rilascia(QPointF(10, 10));
    QVERIFY(banco.sito.eventi.isEmpty());
    QCOMPARE(banco.puzzle->superficie(), mostrata);

    // A board of tiles of size 0: more rows than the picture has pixels.
    banco.put(dispid::Picture, immagine(3, 3));
    // Tile height is 3 / 5 = 0 in whole numbers, so no release can be turned into a cell by
    // dividing. The shuffle still succeeds, and the release must select nothing.
    banco.put(dispid::Righe, 5);
    QCOMPARE(banco.mischia(), ErrorCode::None);
    banco.rilascia(QPointF(0, 0));
    QVERIFY(!banco.puzzle->tavola().casellaScelta());
}

void TestGioco::staleCountsShowAndTakeNothing()
{
    Banco banco;
    banco.prepara(3, 3, false);
    QVERIFY(vuotaIn(banco, {2, 2}));
    // The property now says 4 rows while the board was built with 3. A click on {1, 2}, next to
    // the empty cell, would otherwise slide.
    banco.put(dispid::Righe, 4);
    banco.clic({1, 2});
    QVERIFY(banco.sito.eventi.isEmpty());
    QCOMPARE(banco.puzzle->tavola().vuota(), (Cella{2, 2}));
    // Used for its redraw: while counts and board disagree, drawing gives plain background.
    banco.put(dispid::SpessoreLinea, 2);
    QVERIFY(tuttoDi(banco.puzzle->superficie(), sfondo()));

    // Changing the mode to a board never built: the same.
    banco.put(dispid::Righe, 3);
    banco.put(dispid::PuzzleAScambio, true);
    banco.put(dispid::SpessoreLinea, 1);
    QVERIFY(tuttoDi(banco.puzzle->superficie(), sfondo()));
    banco.clic({1, 1});
    QVERIFY(!banco.puzzle->tavola().casellaScelta());
}

void TestGioco::displayShowsTheSurface()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(3, 3, false, picture);
    QVERIFY(vuotaIn(banco, {2, 2}));
    // Larger than the control, so that no part of it is cut off when clicked or grabbed.
    banco.contenitore.resize(400, 450);
    banco.contenitore.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banco.contenitore));
    // The grab may come in another pixel format, and images of different formats do not compare
    // equal.
    QCOMPARE(banco.puzzle->grab().toImage().convertToFormat(QImage::Format_RGB32), banco.puzzle->superficie());

    // A real click goes through the window to the control.
    QTest::mouseClick(banco.puzzle, Qt::LeftButton, {}, banco.centro({1, 2}).toPoint());
    QCOMPARE(banco.puzzle->tavola().vuota(), (Cella{1, 2}));
    QCOMPARE(banco.puzzle->grab().toImage().convertToFormat(QImage::Format_RGB32), banco.puzzle->superficie());
}

// The image shows each board as it stood when it was shown, however late it is looked at:
// writes that redraw nothing (a user-mode host changing the grid, the picture or the mode
// before its next shuffle) leave it as it was.
void TestGioco::laterWritesLeaveTheShownBoard()
{
    Banco banco;
    const QImage picture = immagine();
    banco.prepara(3, 3, false, picture);
    // Keeps the pieces and tile sizes of the board on show, for comparison after the properties
    // have changed.
    const Tavola prima = banco.puzzle->tavola();
    QVERIFY(banco.put(dispid::Righe, 4).ok());
    QVERIFY(banco.put(dispid::Picture, immagine(200, 200)).ok());
    QVERIFY(banco.put(dispid::PuzzleAScambio, true).ok());
    // Read only after the three writes, so a surface drawn late from the new values would be
    // caught here.
    const QImage &mostrata = banco.puzzle->superficie();
    QCOMPARE(mostrata.size(), QSize(3 * prima.larghezzaCasella(), 3 * prima.altezzaCasella()));
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 3; ++c) {
            const Cella pezzo = prima.scorrimento().pezzo({r, c});
            if (pezzo.riga > 0)
                QVERIFY2(mostra(mostrata, picture, prima, {r, c}, pezzo), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
        }
    }
}

void TestGioco::denserDrawingCopiesTheSharpPicture_data()
{
    QTest::addColumn<double>("scala");
    QTest::addColumn<bool>("scambio");
    // Tiles of 89 x 105 picture pixels: on whole device pixels at 2 and 3, not at 1.5.
    QTest::newRow("2x swap") << 2.0 << true;
    QTest::newRow("2x slide") << 2.0 << false;
    QTest::newRow("3x swap") << 3.0 << true;
    // 89 * 1.5 = 133.5 and 105 * 1.5 = 157.5, so tile edges fall between device pixels.
    QTest::newRow("1.5x swap") << 1.5 << true;
}

// Shown larger with a picture made for that density, each tile is that picture's own pixels
// of its home, in device pixels, whether or not its edges fall on whole device pixels.
void TestGioco::denserDrawingCopiesTheSharpPicture()
{
    QFETCH(double, scala);
    QFETCH(bool, scambio);
    Banco banco;
    banco.prepara(4, 4, scambio);
    // At 2 the picture has 716 x 846 pixels, at 1.5 it has 537 x 635. The pixel ratio set next
    // makes it stand for the same 358 x 423 area.
    QImage nitida = immagine(qRound(358 * scala), qRound(423 * scala));
    nitida.setDevicePixelRatio(scala);
    // setProperty returns false for a name the class does not declare, so these checks also prove
    // that both properties exist.
    QVERIFY(banco.puzzle->setProperty("layoutScale", scala));
    QVERIFY(banco.puzzle->setProperty("sharpPicture", nitida));
    const Tavola &t = banco.puzzle->tavola();
    const QImage &mostrata = banco.puzzle->superficie();
    // A swap board takes the whole picture, a slide board its tiles.
    const QSize tavola = scambio ? QSize(358, 423) : QSize(4 * t.larghezzaCasella(), 4 * t.altezzaCasella());
    QCOMPARE(mostrata.size(), (QSizeF(tavola) * scala).toSize());
    const Griglia &board = scambio ? t.scambio() : t.scorrimento();
    // Inside each tile, clear of the lines and of a rounded edge, the shown pixel is the
    // sharp picture's pixel as far from the home tile's corner (within one device pixel
    // where the corner falls between two).
    const bool esatto = scala != 1.5;
    // Skips the lines at the tile's edge: 4 device pixels at 2, 6 at 3 and 3 at 1.5. The offsets
    // in the loop below are device pixels too, and the largest, (80, 90), still fits the smallest
    // tile of 133 x 157.
    const int margine = qCeil(2 * scala);
    for (qint16 r = 1; r <= 4; ++r) {
        for (qint16 c = 1; c <= 4; ++c) {
            const Cella pezzo = board.pezzo({r, c});
            if (pezzo.riga == 0)
                continue;
            for (const QPoint dentro : {QPoint(margine, margine), QPoint(40, 50), QPoint(80, 90)}) {
                // qui is the corner of the cell on show and casa the corner of the piece's home,
                // both in device pixels. At 1.5, cell {2, 3} starts at (267, 157.5), which
                // toPoint() rounds to (267, 158).
                const QPointF qui = QPointF((c - 1) * t.larghezzaCasella(), (r - 1) * t.altezzaCasella()) * scala;
                const QPointF casa = QPointF((pezzo.colonna - 1) * t.larghezzaCasella(),
                                             (pezzo.riga - 1) * t.altezzaCasella()) * scala;
                const QPoint mostrato = qui.toPoint() + dentro;
                const QColor visto = mostrata.pixelColor(mostrato);
                bool trovato = false;
                // At whole scales both loops run once with an offset of 0, so the pixel must match
                // exactly. At 1.5 they search the 3 x 3 pixels around it and stop at the first
                // match, as the two corners may round differently.
                for (int dy = esatto ? 0 : -1; dy <= (esatto ? 0 : 1) && !trovato; ++dy) {
                    for (int dx = esatto ? 0 : -1; dx <= (esatto ? 0 : 1) && !trovato; ++dx)
                        trovato = nitida.pixelColor(casa.toPoint() + dentro + QPoint(dx, dy)) == visto;
                }
                QVERIFY2(trovato, qPrintable(QStringLiteral("cell %1,%2 at %3,%4").arg(r).arg(c)
                                                 .arg(mostrato.x()).arg(mostrato.y())));
            }
        }
    }
}

QTEST_MAIN(TestGioco)
#include "test_gioco.moc"
