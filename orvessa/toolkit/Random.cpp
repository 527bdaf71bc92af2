// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>

namespace toolkit {

// Seeds a generator by mixing a monotonic and a wall clock reading, and holds the shared one, made
// on first use.
void RandomGenerator::seedFromClock()
{
    seed(quint64(std::chrono::steady_clock::now().time_since_epoch().count())
         ^ quint64(std::chrono::system_clock::now().time_since_epoch().count()));
}

RandomGenerator &programRandom()
{
    static RandomGenerator generator;
    return generator;
}

} // namespace toolkit
