// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Griglia.h"

#include <component/ErrorCode.h>

namespace {

// Beyond this a board no longer fits in memory worth giving it; no picture has a use for
// a million tiles, and the shuffles refuse far fewer (181) anyway.
constexpr qint64 MaxCells = qint64(1) << 20;

} // namespace

void Griglia::dimensiona(qint16 righe, qint16 colonne)
{
    using component::ErrorCode;
    using component::Failure;
    if (righe < 1 || colonne < 1)
        throw Failure(ErrorCode::SubscriptOutOfRange);
    if (qint64(righe) * colonne > MaxCells)
        throw Failure(ErrorCode::OutOfMemory);

    // The counters are wider than the counts: a 16-bit one could never pass 32767.
    std::vector<Cella> celle;
    celle.reserve(size_t(righe) * size_t(colonne));
    for (int r = 1; r <= righe; ++r) {
        for (int c = 1; c <= colonne; ++c)
            celle.push_back({qint16(r), qint16(c)});
    }
    m_celle = std::move(celle);
    m_righe = righe;
    m_colonne = colonne;
}

bool Griglia::contiene(Cella cella) const
{
    return cella.riga >= 1 && cella.riga <= m_righe && cella.colonna >= 1 && cella.colonna <= m_colonne;
}

void Griglia::scambia(Cella a, Cella b)
{
    const Cella appoggio = pezzo(b);
    metti(b, pezzo(a));
    metti(a, appoggio);
}

bool Griglia::risolta() const
{
    for (int r = 1; r <= m_righe; ++r) {
        for (int c = 1; c <= m_colonne; ++c) {
            const Cella cella{qint16(r), qint16(c)};
            const Cella tile = pezzo(cella);
            if (tile.riga > 0 && tile != cella)
                return false;
        }
    }
    return true;
}
