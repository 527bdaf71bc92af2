// SPDX-License-Identifier: GPL-3.0-or-later
// A broken or unusual installation: damaged clips, the program started from elsewhere.
#include "../common/TestSupport.h"

#include "ModuloColoriSuoni.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using testing::Harness;

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    // Each clip missing, empty, cut short or not a sound at all: that clip gives the alert,
    // the others still play, and nothing waits on any of them.
    void aDamagedClipGivesTheAlertAndTheOthersPlay_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QByteArray>("contents"); // null: the file is missing
        const QByteArray valid = testing::minimalWav();
        for (const char *clip : {"si1", "si2", "si3", "si4", "no"}) {
            QTest::addRow("%s missing", clip) << clip << QByteArray();
            QTest::addRow("%s empty", clip) << clip << QByteArray("");
            QTest::addRow("%s cut short", clip) << clip << valid.left(30);
            QTest::addRow("%s data chunk too long", clip) << clip << valid.left(valid.size() - 4);
            QTest::addRow("%s noise", clip) << clip << QByteArray(4096, '\x7f');
        }
    }
    void aDamagedClipGivesTheAlertAndTheOthersPlay()
    {
        QFETCH(QString, clip);
        QFETCH(QByteArray, contents);
        Harness harness(31);
        QTemporaryDir folder;
        testing::writeClips(folder.path());
        const QString damaged = folder.path() + QStringLiteral("/suoni/") + clip + QStringLiteral(".wav");
        QFile::remove(damaged);
        if (!contents.isNull()) {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        toolkit::setProgramFolder(folder.path());

        // Which clip each call picks is replayed from the same seed.
        toolkit::RandomGenerator replay(31);
        int expectedAlerts = 0;
        for (int i = 0; i < 200; ++i) {
            const int n = replay.below(4) + 1;
            expectedAlerts += clip == QStringLiteral("si%1").arg(n);
            ModuloColoriSuoni::SuonoGiusto();
        }
        for (int i = 0; i < 10; ++i)
            ModuloColoriSuoni::SuonoSbagliato();
        expectedAlerts += clip == QLatin1String("no") ? 10 : 0;

        QVERIFY(expectedAlerts > 0);
        QCOMPARE(harness.sounds.alerts, expectedAlerts);
        QCOMPARE(harness.sounds.played.size(), 210 - expectedAlerts);
        QVERIFY(!harness.sounds.played.contains(damaged));
    }

    // Started through a symbolic link from another working directory, the program still
    // finds its folder (the real one, where its clips and pictures are) and keeps running.
    void startsThroughALinkFromAnotherDirectory()
    {
        QTemporaryDir elsewhere;
        const QString link = elsewhere.filePath(QStringLiteral("orvessa-link"));
        QVERIFY(QFile::link(QStringLiteral(ORVESSA_PROGRAM), link));

        // This test program reports the program folder it sees when started the same way.
        QProcess self;
        self.setWorkingDirectory(elsewhere.path());
        const QString selfLink = elsewhere.filePath(QStringLiteral("test-link"));
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), selfLink));
        self.start(selfLink, {QStringLiteral("--print-program-folder")});
        QVERIFY(self.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(self.readAllStandardOutput()).trimmed(),
                 QCoreApplication::applicationDirPath());

        QProcess program;
        program.setWorkingDirectory(elsewhere.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(link, {});
        QVERIFY(program.waitForStarted(60000));
        // It shows its start window and waits for the child; it must not have ended.
        QVERIFY(!program.waitForFinished(2000));
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(60000);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--print-program-folder") == 0) {
        QCoreApplication app(argc, argv);
        std::puts(qPrintable(toolkit::programFolder()));
        return 0;
    }
    QApplication app(argc, argv);
    TestFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_faults.moc"
