// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows and store, played by a player and killed (SIGKILL) at a random moment,
// a hundred times in a row on the same database: after each kill the database is sound and
// holds every answer the window had shown before the kill, in order; at most the one being
// given is lost, and none is kept that was not given.
#include "../store/StoreTestSupport.h"

#include "store/DataFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

namespace {

struct Shown
{
    int region;
    bool correct;
    bool operator==(const Shown &) const = default;
};

QList<Shown> shownIn(const QString &printed)
{
    QList<Shown> shown;
    for (const QString &line : printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 3 && words[0] == QLatin1String("shown"))
            shown.append({words[1].toInt(), words[2] == QLatin1String("1")});
    }
    return shown;
}

} // namespace

class TestPlayerKill : public QObject
{
    Q_OBJECT

private slots:
    void killedAtAnyMomentKeepsEveryAnswerShown()
    {
        QTemporaryDir data;
        const QString path = store::dataFile::pathIn(data.path());
        std::mt19937 random(20261214);
        qsizetype before = 0; // answers in the database after the last kill
        const int kills = qEnvironmentVariableIntValue("ORVESSA_KILLS") > 0 ? qEnvironmentVariableIntValue("ORVESSA_KILLS") : 100;
        for (int kill = 0; kill < kills; ++kill) {
            QProcess player;
            player.setProcessChannelMode(QProcess::SeparateChannels);
            player.start(QStringLiteral(PLAYER_KILL_HELPER),
                         {data.path(), QString::number(random()), QStringLiteral("Ada")});
            QVERIFY(player.waitForStarted());
            // Killed a random moment after its first answer: between two answers, in the
            // middle of one, or while a round ends and the next begins.
            QString printed;
            while (!printed.contains(QLatin1String("shown ")) && player.state() == QProcess::Running) {
                player.waitForReadyRead(100);
                printed += QString::fromUtf8(player.readAllStandardOutput());
            }
            QVERIFY2(player.state() == QProcess::Running, qPrintable(QString::fromUtf8(player.readAllStandardError())));
            QTest::qWait(int(random() % 600));
            player.kill();
            QVERIFY(player.waitForFinished());
            printed += QString::fromUtf8(player.readAllStandardOutput());
            const QList<Shown> shown = shownIn(printed);

            testing::Peek peek(path);
            QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            const QList<store::Answer> all = peek.answers(1);
            const QList<store::Answer> kept = all.mid(before);
            QList<Shown> keptShown;
            for (const store::Answer &answer : kept)
                keptShown.append({answer.region, answer.correct});
            const QString counts = QStringLiteral("kill %1: %2 shown, %3 kept").arg(kill).arg(shown.size()).arg(kept.size());
            // Every answer shown but the last is kept, in order; the last may be lost, and one
            // given but not yet printed may be kept besides.
            QVERIFY2(keptShown.size() >= shown.size() - 1 && keptShown.size() <= shown.size() + 1, qPrintable(counts));
            for (qsizetype i = 0; i < std::min(keptShown.size(), shown.size()); ++i)
                QVERIFY2(keptShown[i] == shown[i], qPrintable(counts + QStringLiteral(", differs at %1").arg(i)));
            before = all.size();
        }
        QVERIFY(before > kills);
    }
};

QTEST_GUILESS_MAIN(TestPlayerKill)
#include "test_player_kill.moc"
