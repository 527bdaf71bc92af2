// SPDX-License-Identifier: GPL-3.0-or-later
// A program playing as a player, killed (SIGKILL) at random moments, again and again on the
// same database: after each kill the database is sound, and holds every answer the store had
// said was in it, in order, with at most the one being written besides.
#include "StoreTestSupport.h"

#include "store/DataFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

class TestStoreKill : public QObject
{
    Q_OBJECT

private slots:
    void killedAtAnyMomentKeepsWhatWasKept()
    {
        QTemporaryDir temporary;
        const QString path = store::dataFile::pathIn(temporary.path());
        std::mt19937 random(20260301);
        int kept = 0; // answers in the database after the last kill
        for (int kill = 0; kill < 20; ++kill) {
            QProcess player;
            player.start(QStringLiteral(STORE_KILL_HELPER), {temporary.path(), QString::number(kept)});
            QVERIFY(player.waitForStarted());
            // Killed once it has kept an answer, a random moment later.
            QString printed;
            while (!printed.contains(QLatin1String("kept ")) && player.state() == QProcess::Running) {
                player.waitForReadyRead(100);
                printed += QString::fromUtf8(player.readAllStandardOutput());
            }
            QTest::qWait(int(random() % 300));
            player.kill();
            QVERIFY(player.waitForFinished());
            printed += QString::fromUtf8(player.readAllStandardOutput());
            const QStringList lines = printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(!lines.isEmpty(), qPrintable(QString::fromUtf8(player.readAllStandardError())));
            const int lastSaid = lines.last().section(QLatin1Char(' '), 1).toInt();

            testing::Peek peek(path);
            QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            const QList<store::Answer> answers = peek.answers(1);
            QVERIFY2(answers.size() > lastSaid, qPrintable(QStringLiteral("kill %1: %2 answers, %3 said kept")
                                                                .arg(kill).arg(answers.size()).arg(lastSaid)));
            QVERIFY(answers.size() <= lastSaid + 2);
            for (int i = 0; i < answers.size(); ++i)
                QCOMPARE(answers.at(i), testing::answerNumber(i));
            kept = int(answers.size());
        }
        QVERIFY(kept > 20);
    }
};

QTEST_GUILESS_MAIN(TestStoreKill)
#include "test_store_kill.moc"
