// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "Griglia.h"

#include <QPointF>
#include <QSize>
#include <functional>
#include <optional>

namespace component {
class UniformRandom;
}

// The puzzle without its widget: the tile size, the slide board with its empty cell, the
// swap board with its pending selection, the shuffles, the moves and the solved tests.
// The rules around it (Partita) size the view, run the blink and raise the events; the
// drawing (Disegno) reads it.
class ORVESSA_PUZZLE_EXPORT Tavola
{
public:
    // Reports each slide of a shuffle's walk: the empty cell before and after it.
    using Osservatore = std::function<void(Cella prima, Cella dopo)>;

    enum class Scelta { Selezionata, Scambiata };

    // Tile size from the picture's size in pixels: AltezzaCasella = H \ righe, then
    // LarghezzaCasella = W \ colonne. A count of 0 is a Failure (division by zero).
    void misura(QSize immagine, qint16 righe, qint16 colonne);
    qint16 altezzaCasella() const { return m_altezzaCasella; }
    qint16 larghezzaCasella() const { return m_larghezzaCasella; }

    // The cell under a position of the control, if it lies on board: coordinates round
    // half to even, then divide by the tile size truncating toward zero. Before the tile
    // size is known, no cell.
    std::optional<Cella> cellaSotto(QPointF posizione, const Griglia &board) const;

    // Slide board.
    const Griglia &scorrimento() const { return m_scorrimento; }
    Cella vuota() const { return m_vuota; }
    void preparaScorrimento(qint16 righe, qint16 colonne);
    // Rebuilds and shuffles: draws the empty cell, then walks it (righe × colonne)² slides,
    // never undoing the slide just made. A board of one row or one column keeps its empty
    // cell where it fell and takes no walk, since there the walk could never end.
    void mischiaScorrimento(qint16 righe, qint16 colonne, component::UniformRandom &random,
                            const Osservatore &osserva = {});
    // Slides the tile in cella into the empty cell if they share an edge; says whether it did.
    bool scorri(Cella cella);

    // Swap board.
    const Griglia &scambio() const { return m_scambio; }
    bool casellaScelta() const { return m_casellaScelta; }
    Cella scelta() const { return m_scelta; }
    void annullaScelta() { m_casellaScelta = false; }
    // Rebuilds and shuffles with (righe × colonne)² exchanges of two random cells.
    void mischiaScambio(qint16 righe, qint16 colonne, component::UniformRandom &random);
    // First click selects cella; the second exchanges it with the selected one.
    Scelta scegli(Cella cella);

    // The puzzle is shown solved: the whole picture instead of the tiles.
    bool risolto() const { return m_risolto; }
    void setRisolto(bool risolto) { m_risolto = risolto; }

private:
    static qint16 passi(qint16 righe, qint16 colonne);

    qint16 m_altezzaCasella = 0;
    qint16 m_larghezzaCasella = 0;
    Griglia m_scorrimento;
    Cella m_vuota;
    bool m_risolto = false;
    bool m_casellaScelta = false;
    Cella m_scelta;
    Griglia m_scambio;
};
