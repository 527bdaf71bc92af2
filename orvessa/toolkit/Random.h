// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <random>

namespace toolkit {

// The program's one source of chance: uniform draws 0 <= r < 1. Start-up seeds it from the
// clock; tests seed it with a number and replay exact sequences.
class RandomGenerator
{
public:
    RandomGenerator() = default;
    explicit RandomGenerator(quint64 seed) { this->seed(seed); }

    void seed(quint64 value) { m_engine.seed(value); }
    void seedFromClock();

    // A uniform double in [0, 1), never 1 (53 random bits).
    double next() { return double(m_engine() >> 11) * 0x1.0p-53; }

    // The integer part of r * n: uniform in 0 .. n - 1.
    int below(int n) { return int(next() * n); }

private:
    std::mt19937_64 m_engine;
};

// The generator that every window of the program draws from.
RandomGenerator &programRandom();

} // namespace toolkit
