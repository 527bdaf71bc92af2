// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs on one computer account, the same player in both, playing at once (a child in
// each, or one program started twice): both keep every answer, none is lost or mixed, and
// neither window is held by the other's writing.
#include "../store/StoreTestSupport.h"

#include "store/DataFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Whether `all` is `a` and `b` interleaved, each in its own order.
bool interleaves(const QStringList &all, const QStringList &a, const QStringList &b)
{
    if (all.size() != a.size() + b.size())
        return false;
    // can[i][j]: the first i + j of `all` are the first i of `a` and the first j of `b`.
    QList<QList<bool>> can(a.size() + 1, QList<bool>(b.size() + 1, false));
    can[0][0] = true;
    for (qsizetype i = 0; i <= a.size(); ++i)
        for (qsizetype j = 0; j <= b.size(); ++j) {
            if (i > 0 && can[i - 1][j] && a[i - 1] == all[i + j - 1])
                can[i][j] = true;
            if (j > 0 && can[i][j - 1] && b[j - 1] == all[i + j - 1])
                can[i][j] = true;
        }
    return can[a.size()][b.size()];
}

} // namespace

class TestTwoPrograms : public QObject
{
    Q_OBJECT

private slots:
    void bothKeepEveryAnswer()
    {
        QTemporaryDir data;
        constexpr int Answers = 150;
        QList<QProcess *> programs;
        for (const char *seed : {"11", "12"}) {
            auto *program = new QProcess(this);
            program->start(QStringLiteral(PLAYER_KILL_HELPER),
                           {data.path(), QLatin1String(seed), QStringLiteral("Ada"), QString::number(Answers)});
            QVERIFY(program->waitForStarted());
            programs.append(program);
            // The second starts once the first has made the player, so both play as one.
            if (programs.size() == 1) {
                while (program->state() == QProcess::Running && !program->canReadLine())
                    program->waitForReadyRead(100);
            }
        }
        QList<QStringList> shown;
        for (QProcess *program : std::as_const(programs)) {
            QVERIFY(program->waitForFinished(120000));
            QCOMPARE(program->exitCode(), 0);
            const QStringList lines = QString::fromUtf8(program->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), Answers + 1);
            // The longest an answer held its window, while the other program wrote: a figure,
            // and a window held by the other's writing would show here as seconds.
            const int longest = lines.last().section(QLatin1Char(' '), 1).toInt();
            qInfo("The longest answer held its window %d ms", longest);
            QVERIFY2(longest < 1000, qPrintable(lines.last()));
            shown.append(lines.mid(0, Answers));
        }

        testing::Peek peek(store::dataFile::pathIn(data.path()));
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM player")).toInt(), 1);
        const QList<store::Answer> kept = peek.answers(1);
        QCOMPARE(kept.size(), 2 * Answers);
        // Each program's answers are in the database in the order it gave them, the two
        // interleaved as they were written.
        QStringList all;
        for (const store::Answer &answer : kept)
            all.append(QStringLiteral("shown %1 %2").arg(answer.region).arg(answer.correct ? 1 : 0));
        QVERIFY(interleaves(all, shown[0], shown[1]));
    }
};

QTEST_GUILESS_MAIN(TestTwoPrograms)
#include "test_two_programs.moc"
