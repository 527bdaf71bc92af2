// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <map>

// Drives one puzzle control through a fuzz input as a careless host would: a saved
// property bag of random names, types and values, then late-bound calls with any
// identifier, kind and arguments, mouse releases anywhere, blink ticks, repaints, resizes
// and save-and-load round trips, with events answered by more calls. After every step it
// checks what a host relies on: only the runtime's error codes come back, a value written
// stays written, a saved bag loads back the same, and the control still answers.
namespace fuzzdriver {

struct Statistics
{
    qint64 inputs = 0;
    qint64 steps = 0;                  // nested ones included
    std::map<int, qint64> errors;      // error code returned -> how often
    qint64 slowestStep = 0;            // nanoseconds
    QString slowestStepWas;
};

// The most steps one input takes, so that every input ends soon whatever its length.
constexpr int MaxSteps = 48;

// Runs one input through a new control. Returns what went wrong, or nothing when the
// control held up. With trace, each step is logged before it runs.
QString run(QByteArrayView input, Statistics &statistics, bool trace = false);

// The figures in one line: inputs, steps and the histogram of error codes.
QString summary(const Statistics &statistics);

} // namespace fuzzdriver
