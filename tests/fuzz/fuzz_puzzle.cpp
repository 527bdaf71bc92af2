// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry to the puzzle control: each input is one run of the fuzz driver on a
// new control. A broken promise aborts, so libFuzzer keeps the input that broke it.
// FUZZ_PUZZLE_TRACE=1 logs every step, to replay a saved input by hand.

#include "FuzzDriver.h"

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

fuzzdriver::Statistics statistics;
bool trace = false;

void report(const char *what, const QString &text)
{
    std::fprintf(stderr, "fuzz_puzzle: %s%s\n", what, qPrintable(text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // One application for the whole process, on arguments of its own: libFuzzer's are not Qt's.
    // It is never destroyed: at exit Qt's own globals are already gone.
    static int argc = 1;
    static char name[] = "fuzz_puzzle";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    trace = qEnvironmentVariableIsSet("FUZZ_PUZZLE_TRACE");
    std::atexit([] { report("", fuzzdriver::summary(statistics)); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const qint64 slowest = statistics.slowestStep;
    const QString failure = fuzzdriver::run(QByteArrayView(data, qsizetype(size)), statistics, trace);
    if (!failure.isEmpty()) {
        report("broken: ", failure);
        std::abort();
    }
    if (statistics.slowestStep > slowest && statistics.slowestStep > 5'000'000)
        report("slowest step so far: ", QStringLiteral("%1 ms: %2").arg(statistics.slowestStep / 1e6, 0, 'f', 1)
                                             .arg(statistics.slowestStepWas.left(300)));
    return 0;
}
