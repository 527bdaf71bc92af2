// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Testi.h"

#include "Partita.h"

// Composes the spoken texts from the game's present state on each call and stores nothing, so a
// caller must ask again after a change. Both methods test giocabile() first and fall back to a
// short text without reading board or cursor.
QString Testi::nome(const Partita &partita)
{
    const Tavola &tavola = partita.tavola();
    const QString puzzle = tavola.risolto() ? tr("Puzzle risolto") : tr("Puzzle");
    if (!partita.giocabile())
        return puzzle;
    // The board's column count turns the cursor into a running number: with 4 columns, row 2,
    // column 2 is (2 - 1) * 4 + 2 = 6.
    const Griglia &board = partita.attuale();
    const Cella cella = partita.cursore();
    const Cella pezzo = board.pezzo(cella);
    // A tile is identified by the cell it belongs in, so it is home when the two are equal. Rows
    // count from 1, which leaves row 0 to mark the empty cell.
    QString stato = pezzo.riga == 0 ? tr("posto vuoto") : pezzo == cella ? tr("tessera al suo posto")
                                                                        : tr("tessera fuori posto");
    // scelta() keeps its old cell after the selection ends, so casellaScelta() has to be tested
    // too.
    if (partita.PuzzleAScambio() && tavola.casellaScelta() && tavola.scelta() == cella)
        stato = tr("%1, scelta").arg(stato);
    // Cells are counted in reading order, as a person reads the picture.
    return tr("%1: casella %2 di %3, riga %4, colonna %5, %6")
        .arg(puzzle)
        .arg((cella.riga - 1) * board.colonne() + cella.colonna)
        .arg(board.righe() * board.colonne())
        .arg(cella.riga)
        .arg(cella.colonna)
        .arg(stato);
}

QString Testi::descrizione(const Partita &partita)
{
    if (!partita.giocabile())
        return tr("Un puzzle: le sue tessere non sono ancora state mescolate.");
    const QString gioco = partita.PuzzleAScambio()
        ? tr("Un puzzle di %1 righe e %2 colonne: scegli una tessera e poi un'altra per scambiarle di posto.")
        : tr("Un puzzle di %1 righe e %2 colonne: fai scivolare una tessera accanto al posto vuoto.");
    // The arg calls bind to the second text only; the solved text has no placeholders.
    const QString stato = partita.tavola().risolto() ? tr("Il puzzle è risolto!")
                                                     : tr("%1 tessere su %2 sono al loro posto.")
                                                           .arg(partita.tessereAlPosto())
                                                           .arg(partita.tessere());
    // The three-argument arg fills all places in one pass, so a percent sign inside an inserted
    // text is not taken for a placeholder.
    return QStringLiteral("%1 %2 %3")
        .arg(gioco.arg(partita.Righe()).arg(partita.Colonne()), stato,
             tr("Le frecce muovono il riquadro, Spazio o Invio muove la tessera."));
}
