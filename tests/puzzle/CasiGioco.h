// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cases of play that every view of the puzzle passes alike, the widget and the Qt Quick
// item: moves by pointer and by keyboard on a seeded 3 × 3 board, with what the board, the
// events and the keyboard's cursor are afterwards; a whole puzzle played by keys alone and
// by pointer alone; and the cursor as it is drawn over the picture.

#include "Gioco.h"
#include "PuzzleTestSupport.h"

#include <QImage>
#include <QKeyEvent>
#include <QPointF>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(Cella)

namespace puzzletest {

// A view under test: it builds a board, takes input as its user gives it, and shows it.
class Pilota
{
public:
    virtual ~Pilota() = default;
    virtual const Gioco &gioco() const = 0;
    // A picture, a grid and a mode, then a shuffle seeded with seme.
    virtual void prepara(int righe, int colonne, bool scambio, quint64 seme) = 0;
    virtual void rilascia(QPointF posizione) = 0;
    virtual void tasto(int key) = 0;
    // The events so far, in order: 'M' for MossaEseguita, 'R' for PuzzleRisolto.
    virtual QString eventi() const = 0;
    // What the view paints.
    virtual QImage mostrata() = 0;
    // Timer1, ticked by hand.
    virtual component::ManualTimer &timer() = 0;

    QPointF centro(Cella cella) const
    {
        const Tavola &t = gioco().tavola();
        return QPointF((cella.colonna - 0.5) * t.larghezzaCasella(), (cella.riga - 0.5) * t.altezzaCasella());
    }

    // Shuffles a slide board with one seed after another until the empty cell falls there.
    bool preparaConVuota(int righe, int colonne, Cella vuota)
    {
        for (quint64 seme = 1; seme < 1000; ++seme) {
            prepara(righe, colonne, false, seme);
            if (gioco().tavola().vuota() == vuota)
                return true;
        }
        return false;
    }
};

inline const Griglia &attuale(const Gioco &gioco)
{
    return gioco.PuzzleAScambio() ? gioco.tavola().scambio() : gioco.tavola().scorrimento();
}

// "23" is cell (2, 3).
inline Cella cella(QStringView testo)
{
    return {qint16(testo[0].digitValue()), qint16(testo[1].digitValue())};
}

// Plays a script: L R U D arrows, S Space, E Return, K the keypad's Enter, X a key the puzzle
// does not use, cRC a pointer release at the centre of cell (R, C), pX,Y one at pixel (X, Y).
inline void gioca(Pilota &pilota, const QString &azioni)
{
    static const QHash<QChar, int> tasti{{u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'U', Qt::Key_Up},
                                          {u'D', Qt::Key_Down}, {u'S', Qt::Key_Space}, {u'E', Qt::Key_Return},
                                          {u'K', Qt::Key_Enter}, {u'X', Qt::Key_A}};
    for (const QString &azione : azioni.split(u' ', Qt::SkipEmptyParts)) {
        if (azione[0] == u'c') {
            pilota.rilascia(pilota.centro(cella(QStringView(azione).mid(1))));
        } else if (azione[0] == u'p') {
            const QStringList xy = azione.mid(1).split(u',');
            pilota.rilascia(QPointF(xy[0].toDouble(), xy[1].toDouble()));
        } else {
            QVERIFY2(tasti.contains(azione[0]), qPrintable(azione));
            pilota.tasto(tasti[azione[0]]);
        }
    }
}

inline void casiGioco()
{
    QTest::addColumn<bool>("scambio");
    QTest::addColumn<QString>("azioni");
    QTest::addColumn<QString>("eventi");
    // Cells that changed, as "22=12": (2, 2) now shows what (1, 2) showed; "12=0": empty.
    // Every other cell shows what it showed before.
    QTest::addColumn<QString>("cambi");
    QTest::addColumn<Cella>("cursore");
    QTest::addColumn<bool>("visibile");
    QTest::addColumn<Cella>("scelta");   // swap board: the pending selection, (0, 0) none

    // Slide board, 3 × 3, the empty cell in the middle.
    const Cella no{};
    QTest::newRow("pointer above the gap") << false << "c12" << "M" << "22=12 12=0" << Cella{1, 2} << false << no;
    QTest::newRow("pointer on a far cell") << false << "c33" << "" << "" << Cella{3, 3} << false << no;
    QTest::newRow("pointer just left of the control") << false << "p-5,200" << "M" << "22=21 21=0" << Cella{2, 1}
                                                      << false << no;
    QTest::newRow("the first arrow shows the cursor") << false << "R" << "" << "" << Cella{1, 1} << true << no;
    QTest::newRow("arrows then Space slide") << false << "R R S" << "M" << "22=12 12=0" << Cella{1, 2} << true << no;
    QTest::newRow("Return slides from below") << false << "D D D R E" << "M" << "22=32 32=0" << Cella{3, 2} << true
                                              << no;
    QTest::newRow("the keypad's Enter slides") << false << "D D K" << "M" << "22=21 21=0" << Cella{2, 1} << true << no;
    QTest::newRow("Space plays at once, here a far cell") << false << "S" << "" << "" << Cella{1, 1} << true << no;
    QTest::newRow("the cursor stops at the edges") << false << "U L U L S" << "" << "" << Cella{1, 1} << true << no;
    QTest::newRow("Space on the gap does nothing") << false << "D D R S" << "" << "" << Cella{2, 2} << true << no;
    QTest::newRow("keys go on where the pointer was") << false << "c23 L L S" << "MM" << "" << Cella{2, 2} << true
                                                      << no;
    QTest::newRow("the pointer hides the cursor") << false << "R R c21" << "M" << "22=21 21=0" << Cella{2, 1} << false
                                                  << no;
    QTest::newRow("other keys do nothing") << false << "X" << "" << "" << Cella{1, 1} << false << no;

    // Swap board, 3 × 3.
    QTest::newRow("swap: Space selects") << true << "R D S" << "" << "" << Cella{2, 1} << true << Cella{2, 1};
    QTest::newRow("swap: Space twice exchanges") << true << "R S D D S" << "" << "11=31 31=11" << Cella{3, 1} << true
                                                 << no;
    QTest::newRow("swap: the same cell twice cancels") << true << "S S" << "" << "" << Cella{1, 1} << true << no;
    QTest::newRow("swap: pointer selects, keys exchange") << true << "c22 R R S" << "" << "22=23 23=22" << Cella{2, 3}
                                                          << true << no;
    QTest::newRow("swap: keys select, pointer exchanges") << true << "R R S c33" << "" << "12=33 33=12" << Cella{3, 3}
                                                          << false << no;
}

inline void verificaCaso(Pilota &pilota)
{
    QFETCH(bool, scambio);
    QFETCH(QString, azioni);
    QFETCH(QString, eventi);
    QFETCH(QString, cambi);
    QFETCH(Cella, cursore);
    QFETCH(bool, visibile);
    QFETCH(Cella, scelta);

    if (scambio)
        pilota.prepara(3, 3, true, 7);
    else
        QVERIFY(pilota.preparaConVuota(3, 3, {2, 2}));
    const Griglia prima = attuale(pilota.gioco());
    const QString eventiPrima = pilota.eventi();

    gioca(pilota, azioni);

    Griglia attesa = prima;
    for (const QString &cambio : cambi.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parti = cambio.split(u'=');
        attesa.metti(cella(parti[0]), parti[1] == u"0" ? Cella{} : prima.pezzo(cella(parti[1])));
    }
    const Griglia &dopo = attuale(pilota.gioco());
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 3; ++c)
            QCOMPARE(dopo.pezzo({r, c}), attesa.pezzo({r, c}));
    }
    QCOMPARE(pilota.eventi().mid(eventiPrima.size()), eventi);
    QCOMPARE(pilota.gioco().cursore(), cursore);
    QCOMPARE(pilota.gioco().cursoreVisibile(), visibile);
    if (scambio) {
        QCOMPARE(pilota.gioco().tavola().casellaScelta(), scelta != Cella{});
        if (scelta != Cella{})
            QCOMPARE(pilota.gioco().tavola().scelta(), scelta);
    }
    // Whatever the keys did, the retained drawing is the board's: the cursor is not in it.
    if (!visibile)
        QCOMPARE(pilota.mostrata(), pilota.gioco().superficie());
}

// Keys that take the cursor from where it is to cella, then play it.
inline QString verso(Cella da, Cella a)
{
    QString tasti;
    for (int r = da.riga; r < a.riga; ++r)
        tasti += QStringLiteral("D ");
    for (int r = da.riga; r > a.riga; --r)
        tasti += QStringLiteral("U ");
    for (int c = da.colonna; c < a.colonna; ++c)
        tasti += QStringLiteral("R ");
    for (int c = da.colonna; c > a.colonna; --c)
        tasti += QStringLiteral("L ");
    return tasti + QStringLiteral("S ");
}

// The cells to play, in order, that solve the board: each cell in turn gets its own tile by
// exchanges (swap board), or the shortest walk of slides found by search (slide board).
inline QList<Cella> mosseRisolutive(const Gioco &gioco)
{
    if (!gioco.PuzzleAScambio())
        return soluzioneScorrimento(gioco.tavola());
    QList<Cella> celle;
    for (const auto &[a, b] : soluzioneScambio(gioco.tavola().scambio()))
        celle << a << b;
    return celle;
}

// Plays the whole puzzle, by keyboard only or by pointer only; the events it raised.
inline QString risolvi(Pilota &pilota, bool daTastiera)
{
    const QString prima = pilota.eventi();
    const QList<Cella> mosse = mosseRisolutive(pilota.gioco());
    if (mosse.isEmpty())
        return QStringLiteral("no solution");
    if (daTastiera)
        pilota.tasto(Qt::Key_Right);   // shows the cursor where it is
    for (const Cella cella : mosse) {
        if (daTastiera)
            gioca(pilota, verso(pilota.gioco().cursore(), cella));
        else
            pilota.rilascia(pilota.centro(cella));
    }
    return pilota.eventi().mid(prima.size());
}

// The same seed solved by keys and by pointer gives the same events and the same blink.
inline void verificaRisoluzione(Pilota &daTastiera, Pilota &colPuntatore, bool scambio)
{
    daTastiera.prepara(3, 3, scambio, 11);
    colPuntatore.prepara(3, 3, scambio, 11);
    const qsizetype mosse = mosseRisolutive(colPuntatore.gioco()).size();
    QVERIFY(mosse > 0);
    const QString attesi = scambio ? QStringLiteral("R") : QString(mosse, u'M') + u'R';
    QCOMPARE(risolvi(daTastiera, true), attesi);
    QCOMPARE(risolvi(colPuntatore, false), attesi);
    QCOMPARE(daTastiera.gioco().superficie(), colPuntatore.gioco().superficie());
    for (Pilota *pilota : {&daTastiera, &colPuntatore}) {
        QVERIFY(pilota->gioco().tavola().risolto());
        QVERIFY(attuale(pilota->gioco()).risolta());
        QCOMPARE(pilota->gioco().tessereAlPosto(), pilota->gioco().tessere());
        // The blink: 17 ticks, ending on the whole picture.
        int ticks = 0;
        while (pilota->timer().tick())
            ++ticks;
        QCOMPARE(ticks, 17);
        QVERIFY(mostraIntera(pilota->gioco().superficie(), immagine()));
    }
}

// The cursor as drawn: a dark ring outside a light one, inside the cell's edge, over the
// picture and not in the retained drawing; the middle of the tile shows the picture.
inline void verificaCursoreDisegnato(Pilota &pilota)
{
    pilota.prepara(3, 3, true, 5);
    gioca(pilota, QStringLiteral("R D R"));   // shows it on (1, 1), then moves it to (2, 2)
    const QImage mostrata = pilota.mostrata();
    const QImage &superficie = pilota.gioco().superficie();
    const Tavola &t = pilota.gioco().tavola();
    const QRect cella(t.larghezzaCasella(), t.altezzaCasella(), t.larghezzaCasella(), t.altezzaCasella());
    QCOMPARE(mostrata.size(), superficie.size());
    // The retained drawing still holds the whole tile, right up to its grid lines.
    QVERIFY(mostra(superficie, immagine(), t, {2, 2}, t.scambio().pezzo({2, 2})));

    // Along the middle of the cell's left edge: line, dark ring, light ring, picture.
    const int y = cella.center().y();
    const QList<QRgb> attesi{superficie.pixel(cella.left(), y), qRgb(0, 0, 0), qRgb(255, 255, 255),
                             superficie.pixel(cella.left() + 20, y)};
    QCOMPARE(mostrata.pixel(cella.left(), y), attesi[0]);
    QCOMPARE(mostrata.pixel(cella.left() + 2, y), attesi[1]);
    QCOMPARE(mostrata.pixel(cella.left() + 8, y), attesi[2]);
    QCOMPARE(mostrata.pixel(cella.left() + 20, y), attesi[3]);
    // Everything but the ring is the retained drawing, and the ring stays inside the cell.
    const QRect interno = cella.adjusted(14, 14, -14, -14);
    for (int yy = 0; yy < mostrata.height(); ++yy) {
        for (int xx = 0; xx < mostrata.width(); ++xx) {
            if (!cella.contains(xx, yy) || interno.contains(xx, yy))
                QCOMPARE(mostrata.pixel(xx, yy), superficie.pixel(xx, yy));
        }
    }
    // The keys touched nothing of the board's drawing.
    gioca(pilota, QStringLiteral("c33 c33"));   // the pointer hides the cursor: select, cancel
    QCOMPARE(pilota.mostrata(), pilota.gioco().superficie());
}

} // namespace puzzletest
