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

    std::vector<Cella> celle;
    celle.reserve(size_t(righe) * size_t(colonne));
    for (qint16 r = 1; r <= righe; ++r) {
        for (qint16 c = 1; c <= colonne; ++c)
            celle.push_back({r, c});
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
    for (qint16 r = 1; r <= m_righe; ++r) {
        for (qint16 c = 1; c <= m_colonne; ++c) {
            const Cella tile = pezzo({r, c});
            if (tile.riga > 0 && tile != Cella{r, c})
                return false;
        }
    }
    return true;
}
