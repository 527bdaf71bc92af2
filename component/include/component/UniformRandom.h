// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

namespace component {

// The runtime's uniform generator: single-precision draws 0 <= r < 1. Each control that
// draws owns one, apart from its host's. reseed() takes a new seed from the clock, or from
// the seed source a test puts in its place to replay exact sequences; a test may also
// replace the draws themselves by overriding next().
class UniformRandom
{
public:
    using SeedSource = std::function<quint64()>;

    UniformRandom();
    virtual ~UniformRandom() = default;

    void seed(quint64 value) { m_engine.seed(value); }
    virtual void reseed() { seed(m_seedSource()); }
    void setSeedSource(SeedSource source);   // an empty source restores the clock

    virtual float next() { return float(m_engine() >> 40) * 0x1.0p-24f; }   // 24 random bits

    // The integer part of r × n, computed exactly, so it stays below n.
    int below(int n) { return int(double(next()) * n); }

private:
    std::mt19937_64 m_engine;
    SeedSource m_seedSource;
};

} // namespace component
