// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the puzzle widget by keyboard: the shared cases of play, a whole puzzle by keys
// alone against the pointer, the cursor as drawn, Tab, and what assistive technology is told.

#include "CasiGioco.h"
#include "PuzzleTestSupport.h"

#include <QAccessible>
#include <QPushButton>

using namespace puzzletest;

namespace {

class PilotaWidget : public Pilota
{
public:
    const Gioco &gioco() const override { return banco.puzzle->gioco(); }
    void prepara(int righe, int colonne, bool scambio, quint64 seme) override
    {
        banco.seme = seme;
        banco.prepara(righe, colonne, scambio);
    }
    void rilascia(QPointF posizione) override { banco.rilascia(posizione); }
    void tasto(int key) override { QTest::keyClick(banco.puzzle, Qt::Key(key)); }
    QString eventi() const override
    {
        QString testo;
        for (const component::DispId evento : banco.sito.eventi)
            testo += evento == dispid::MossaEseguita ? u'M' : u'R';
        return testo;
    }
    QImage mostrata() override { return banco.puzzle->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    component::ManualTimer &timer() override { return *banco.timer; }

    Banco banco;
};

// What assistive technology is told, and when: the widget sends a name change when the
// cursor moves, and name, description and value changes when the board changes. (Qt sends
// them on only while a screen reader listens, which no test platform has; so the moments are
// taken from the game's signals, the texts from the accessible interface at that moment.)
struct Ascolto
{
    explicit Ascolto(GiocoPuzzle *puzzle) : iface(QAccessible::queryAccessibleInterface(puzzle))
    {
        QObject::connect(&puzzle->gioco(), &Gioco::cursoreSpostato, &contesto,
                         [this] { sentiti.append({QAccessible::NameChanged, iface->text(QAccessible::Name)}); });
        QObject::connect(&puzzle->gioco(), &Gioco::tavolaCambiata, &contesto, [this] {
            sentiti.append({QAccessible::DescriptionChanged, iface->text(QAccessible::Description)});
            valori.append(iface->valueInterface()->currentValue().toInt());
        });
        QObject::connect(puzzle, &GiocoPuzzle::PuzzleRisolto, &contesto,
                         [this] { sentiti.append({QAccessible::Alert, iface->text(QAccessible::Name)}); });
    }
    QList<QAccessible::Event> tipi() const
    {
        QList<QAccessible::Event> elenco;
        for (const auto &[tipo, testo] : sentiti)
            elenco.append(tipo);
        return elenco;
    }

    QAccessibleInterface *iface;
    QObject contesto;
    QList<std::pair<QAccessible::Event, QString>> sentiti;
    QList<int> valori;
};

} // namespace

class TestTastiera : public QObject
{
    Q_OBJECT

private slots:
    void casi_data() { casiGioco(); }
    void casi()
    {
        PilotaWidget pilota;
        verificaCaso(pilota);
    }

    void keysSolveAsThePointerDoes_data()
    {
        QTest::addColumn<bool>("scambio");
        QTest::newRow("slide") << false;
        QTest::newRow("swap") << true;
    }
    void keysSolveAsThePointerDoes()
    {
        QFETCH(bool, scambio);
        PilotaWidget daTastiera;
        PilotaWidget colPuntatore;
        verificaRisoluzione(daTastiera, colPuntatore, scambio);
    }

    void cursorIsDrawnOverThePicture()
    {
        PilotaWidget pilota;
        verificaCursoreDisegnato(pilota);
    }

    void keysWithoutABoardPassOn()
    {
        // Before a shuffle there is nothing to play: the keys go to the parent.
        Banco banco;
        QKeyEvent freccia(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(banco.puzzle, &freccia);
        QVERIFY(!freccia.isAccepted());
        banco.prepara(3, 3, false);
        QKeyEvent ancora(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(banco.puzzle, &ancora);
        QVERIFY(ancora.isAccepted());
        QVERIFY(banco.puzzle->gioco().cursoreVisibile());
    }

    void tabBringsTheCursorAndTakesIt()
    {
        Banco banco;
        auto *prima = new QPushButton(QStringLiteral("prima"), &banco.contenitore);
        auto *dopo = new QPushButton(QStringLiteral("dopo"), &banco.contenitore);
        banco.puzzle->move(0, 40);
        dopo->move(0, 500);
        QWidget::setTabOrder(prima, banco.puzzle);
        QWidget::setTabOrder(banco.puzzle, dopo);
        banco.prepara(3, 3, false);
        banco.contenitore.show();
        banco.contenitore.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&banco.contenitore));
        prima->setFocus(Qt::OtherFocusReason);

        QVERIFY(prima->hasFocus());
        QTest::keyClick(prima, Qt::Key_Tab);
        QVERIFY(banco.puzzle->hasFocus());
        QVERIFY(banco.puzzle->gioco().cursoreVisibile());
        // The arrows stay in the puzzle; Tab leaves it, and the cursor goes with the focus.
        QTest::keyClick(banco.puzzle, Qt::Key_Down);
        QVERIFY(banco.puzzle->hasFocus());
        QCOMPARE(banco.puzzle->gioco().cursore(), (Cella{2, 1}));
        QTest::keyClick(banco.puzzle, Qt::Key_Tab);
        QVERIFY(dopo->hasFocus());
        QVERIFY(!banco.puzzle->gioco().cursoreVisibile());
        QCOMPARE(banco.puzzle->grab().toImage().convertToFormat(QImage::Format_RGB32), banco.puzzle->superficie());

        // A click gives it the focus but not the cursor, which comes with the first key.
        QTest::mouseClick(banco.puzzle, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(banco.puzzle->hasFocus());
        QVERIFY(!banco.puzzle->gioco().cursoreVisibile());
        QTest::keyClick(banco.puzzle, Qt::Key_Left);
        QVERIFY(banco.puzzle->gioco().cursoreVisibile());
        QCOMPARE(banco.puzzle->gioco().cursore(), (Cella{1, 1}));
    }

    void accessibleNameAndDescription()
    {
        Banco banco;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(banco.puzzle);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Canvas);
        QVERIFY(iface->state().focusable);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Puzzle"));
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());

        banco.prepara(3, 3, true);
        const Griglia &g = banco.puzzle->tavola().scambio();
        const QString nome = iface->text(QAccessible::Name);
        QVERIFY2(nome.contains(QStringLiteral("casella 1 di 9, riga 1, colonna 1")), qPrintable(nome));
        QVERIFY2(nome.endsWith(g.pezzo({1, 1}) == Cella{1, 1} ? QStringLiteral("al suo posto")
                                                              : QStringLiteral("fuori posto")),
                 qPrintable(nome));
        const QString descrizione = iface->text(QAccessible::Description);
        QVERIFY2(descrizione.contains(QStringLiteral("3 righe e 3 colonne")), qPrintable(descrizione));
        QVERIFY2(descrizione.contains(QStringLiteral("scambiarle")), qPrintable(descrizione));
        const int alPosto = banco.puzzle->gioco().tessereAlPosto();
        QVERIFY2(descrizione.contains(QStringLiteral("%1 tessere su 9").arg(alPosto)), qPrintable(descrizione));

        QAccessibleValueInterface *valore = iface->valueInterface();
        QVERIFY(valore);
        QCOMPARE(valore->currentValue().toInt(), alPosto);
        QCOMPARE(valore->maximumValue().toInt(), 9);

        // Reading order: the last cell is the ninth; a selected cell says so.
        QTest::keyClick(banco.puzzle, Qt::Key_Down);
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
            QTest::keyClick(banco.puzzle, Qt::Key(key));
        QVERIFY2(iface->text(QAccessible::Name).contains(QStringLiteral("casella 9 di 9, riga 3, colonna 3")),
                 qPrintable(iface->text(QAccessible::Name)));
        QVERIFY2(iface->text(QAccessible::Name).endsWith(QStringLiteral("posto, scelta")),
                 qPrintable(iface->text(QAccessible::Name)));

        // A host's own name wins.
        banco.puzzle->setAccessibleName(QStringLiteral("La mappa a pezzi"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("La mappa a pezzi"));
    }

    void slideBoardNamesTheGap()
    {
        PilotaWidget pilota;
        QVERIFY(pilota.preparaConVuota(3, 3, {1, 1}));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(pilota.banco.puzzle);
        QVERIFY(iface->text(QAccessible::Name).endsWith(QStringLiteral("posto vuoto")));
        QVERIFY(iface->text(QAccessible::Description).contains(QStringLiteral("su 8")));
        QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 8);
    }

    void movesAndSolutionAreAnnounced()
    {
        PilotaWidget pilota;
        QVERIFY(pilota.preparaConVuota(3, 3, {2, 2}));
        Ascolto ascolto(pilota.banco.puzzle);

        // A key that only moves the cursor: its new cell, in the name.
        gioca(pilota, QStringLiteral("R R"));
        QCOMPARE(ascolto.tipi(), QList<QAccessible::Event>(2, QAccessible::NameChanged));
        QVERIFY(ascolto.sentiti.last().second.contains(QStringLiteral("casella 2 di 9")));

        // A move: the description and the tiles in place, once the board has changed.
        ascolto.sentiti.clear();
        const int primaAlPosto = pilota.gioco().tessereAlPosto();
        gioca(pilota, QStringLiteral("S"));
        QCOMPARE(ascolto.tipi(), QList<QAccessible::Event>{QAccessible::DescriptionChanged});
        QCOMPARE(ascolto.valori.last(), pilota.gioco().tessereAlPosto());
        QVERIFY(qAbs(ascolto.valori.last() - primaAlPosto) <= 1);
        QVERIFY(ascolto.iface->text(QAccessible::Name).endsWith(QStringLiteral("posto vuoto")));

        // A key that does nothing says nothing.
        ascolto.sentiti.clear();
        gioca(pilota, QStringLiteral("S X"));
        QVERIFY(ascolto.sentiti.isEmpty());

        // Solved: said in the description before PuzzleRisolto comes, and in the name.
        ascolto.sentiti.clear();
        QCOMPARE(risolvi(pilota, true).right(1), QStringLiteral("R"));
        QCOMPARE(ascolto.tipi().mid(ascolto.tipi().size() - 2), (QList<QAccessible::Event>{QAccessible::DescriptionChanged, QAccessible::Alert}));
        const QString descrizione = ascolto.sentiti[ascolto.sentiti.size() - 2].second;
        QVERIFY2(descrizione.contains(QStringLiteral("Il puzzle è risolto!")), qPrintable(descrizione));
        QVERIFY(ascolto.sentiti.last().second.startsWith(QStringLiteral("Puzzle risolto:")));
        QCOMPARE(ascolto.valori.last(), 8);
    }
};

QTEST_MAIN(TestTastiera)
#include "test_tastiera.moc"
