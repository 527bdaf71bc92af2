// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/UniformRandom.h"

#include <chrono>

namespace component {
namespace {

// Seeds a random generator from two clocks combined, unless the caller supplies another seed
// source. The constructor seeds at once.
quint64 clockSeed()
{
    return quint64(std::chrono::steady_clock::now().time_since_epoch().count())
         ^ quint64(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

UniformRandom::UniformRandom() : m_seedSource(clockSeed)
{
    seed(m_seedSource());
}

void UniformRandom::setSeedSource(SeedSource source)
{
    // An empty source brings back the clocks. Nothing is reseeded here.
    m_seedSource = source ? std::move(source) : SeedSource(clockSeed);
}

} // namespace component
