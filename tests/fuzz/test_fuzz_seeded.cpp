// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz driver of the puzzle control on a fixed set of random inputs: every build runs
// what the fuzzer runs, a few thousand times, and the same inputs each time.

#include "FuzzDriver.h"

#include <QTest>
#include <random>

class TestFuzzSeeded : public QObject
{
    Q_OBJECT

private slots:
    void randomInputsHoldUp();
};

void TestFuzzSeeded::randomInputsHoldUp()
{
    constexpr int Inputs = 3000;
    std::mt19937_64 generator(0x0E55A);
    fuzzdriver::Statistics statistics;
    for (int i = 0; i < Inputs; ++i) {
        QByteArray input(qsizetype(generator() % 400), Qt::Uninitialized);
        for (char &byte : input)
            byte = char(generator());
        const QString failure = fuzzdriver::run(input, statistics);
        if (!failure.isEmpty()) {
            fuzzdriver::Statistics again;
            fuzzdriver::run(input, again, /*trace=*/true);
            QFAIL(qPrintable(QStringLiteral("input %1 (%2): %3").arg(i).arg(QString::fromLatin1(input.toHex()), failure)));
        }
    }
    qInfo().noquote() << fuzzdriver::summary(statistics);

    // The inputs reached every answer the control gives, not only the easy ones.
    QCOMPARE(statistics.inputs, Inputs);
    for (const int code : {0, 6, 9, 11, 13, 91, 438, 450})
        QVERIFY2(statistics.errors.count(code), qPrintable(QStringLiteral("no call returned %1").arg(code)));
}

QTEST_MAIN(TestFuzzSeeded)
#include "test_fuzz_seeded.moc"
