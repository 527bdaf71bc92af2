// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Tavola.h"

#include <component/ErrorCode.h>
#include <component/UniformRandom.h>
#include <component/Variant.h>

#include <cmath>

using component::ErrorCode;
using component::Failure;

namespace {

// Directions of the walk: 0 up, 1 down, 2 left, 3 right; each one's reverse.
constexpr int Nessuna = -1;
constexpr int Opposta[4] = {1, 0, 3, 2};

qint16 divisione(int dividendo, qint16 divisore)
{
    if (divisore == 0)
        throw Failure(ErrorCode::DivisionByZero);
    return component::checkedInteger(dividendo / divisore);
}

} // namespace

void Tavola::misura(QSize immagine, qint16 righe, qint16 colonne)
{
    m_altezzaCasella = divisione(immagine.height(), righe);
    m_larghezzaCasella = divisione(immagine.width(), colonne);
}

std::optional<Cella> Tavola::cellaSotto(QPointF posizione, const Griglia &board) const
{
    if (m_altezzaCasella <= 0 || m_larghezzaCasella <= 0)
        return std::nullopt;
    // A position farther out than any board reaches (32767 tiles of 32767 pixels) is off
    // the board, and may not fit a 64-bit whole number at all, nor may a NaN: it is turned
    // away before the conversion.
    constexpr double Lontano = 1e15;
    if (!(std::fabs(posizione.x()) < Lontano && std::fabs(posizione.y()) < Lontano))
        return std::nullopt;
    // nearbyint rounds a half to the even neighbour; C++ division truncates toward zero,
    // so a release less than a tile to the left of the control still counts as column 1.
    const qint64 x = qint64(std::nearbyint(posizione.x()));
    const qint64 y = qint64(std::nearbyint(posizione.y()));
    const qint64 riga = y / m_altezzaCasella + 1;
    const qint64 colonna = x / m_larghezzaCasella + 1;
    if (riga < 1 || riga > board.righe() || colonna < 1 || colonna > board.colonne())
        return std::nullopt;
    return Cella{qint16(riga), qint16(colonna)};
}

qint16 Tavola::passi(qint16 righe, qint16 colonne)
{
    // The count of moves is a 16-bit number: beyond 181 cells its square overflows.
    const qint16 celle = component::checkedInteger(qint64(righe) * colonne);
    return component::checkedInteger(qint64(celle) * celle);
}

void Tavola::preparaScorrimento(qint16 righe, qint16 colonne)
{
    m_scorrimento.dimensiona(righe, colonne);
}

void Tavola::mischiaScorrimento(qint16 righe, qint16 colonne, component::UniformRandom &random,
                                const Osservatore &osserva)
{
    m_scorrimento.dimensiona(righe, colonne);
    random.reseed();
    m_vuota.riga = qint16(random.below(righe) + 1);
    m_vuota.colonna = qint16(random.below(colonne) + 1);
    m_scorrimento.metti(m_vuota, {});

    qint16 rimanenti = passi(righe, colonne);
    if (righe < 2 || colonne < 2)
        rimanenti = 0;
    int ultima = Nessuna;   // the direction that would undo the slide just made
    while (rimanenti >= 1) {
        Cella cella = m_vuota;
        const int direzione = random.below(4);
        if (direzione == ultima)
            continue;
        switch (direzione) {
        case 0: if (cella.riga > 1) { --cella.riga; ultima = Opposta[0]; } break;
        case 1: if (cella.riga < righe) { ++cella.riga; ultima = Opposta[1]; } break;
        case 2: if (cella.colonna > 1) { --cella.colonna; ultima = Opposta[2]; } break;
        case 3: if (cella.colonna < colonne) { ++cella.colonna; ultima = Opposta[3]; } break;
        }
        if (cella == m_vuota)
            continue;   // ran into the edge
        m_scorrimento.metti(m_vuota, m_scorrimento.pezzo(cella));
        if (osserva)
            osserva(m_vuota, cella);
        m_vuota = cella;
        --rimanenti;
    }
    m_scorrimento.metti(m_vuota, {});
    m_risolto = false;
}

bool Tavola::scorri(Cella cella)
{
    const bool accanto = (std::abs(cella.riga - m_vuota.riga) == 1 && cella.colonna == m_vuota.colonna)
                      || (std::abs(cella.colonna - m_vuota.colonna) == 1 && cella.riga == m_vuota.riga);
    // The empty cell is off the board when the board was rebuilt smaller since the shuffle.
    if (!accanto || !m_scorrimento.contiene(cella) || !m_scorrimento.contiene(m_vuota))
        return false;
    m_scorrimento.metti(m_vuota, m_scorrimento.pezzo(cella));
    m_scorrimento.metti(cella, {});
    m_vuota = cella;
    return true;
}

void Tavola::mischiaScambio(qint16 righe, qint16 colonne, component::UniformRandom &random)
{
    m_scambio.dimensiona(righe, colonne);
    random.reseed();
    for (qint16 rimanenti = passi(righe, colonne); rimanenti >= 1; --rimanenti) {
        // The cells may coincide: the exchange then changes nothing but still counts.
        m_scelta.riga = qint16(random.below(righe) + 1);
        m_scelta.colonna = qint16(random.below(colonne) + 1);
        Cella seconda;
        seconda.riga = qint16(random.below(righe) + 1);
        seconda.colonna = qint16(random.below(colonne) + 1);
        m_scambio.scambia(m_scelta, seconda);
    }
    m_risolto = false;
}

Tavola::Scelta Tavola::scegli(Cella cella)
{
    if (!m_casellaScelta) {
        m_scelta = cella;
        m_casellaScelta = true;
        return Scelta::Selezionata;
    }
    // The second click may be the selected cell again: exchanged with itself, it cancels.
    m_scambio.scambia(m_scelta, cella);
    m_casellaScelta = false;
    return Scelta::Scambiata;
}
