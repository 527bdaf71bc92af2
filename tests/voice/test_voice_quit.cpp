// SPDX-License-Identifier: GPL-3.0-or-later
// The program ends when the child asks, whatever the speech service does: the real program on
// a real X display, its speech service one that takes the connection and never answers. The
// voice gives up on the service and says so; then "Avvio", "Esci" and "Sì", typed as a child
// types them, end the process. The test runs its own Xvfb and openbox, and is skipped where
// they or xdotool are missing.

#include "../common/VirtualDesktop.h"
#include "SilentService.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

using testing::SilentService;
using testing::type;
using testing::VirtualDesktop;

namespace {

// How long a window, or the voice's verdict, may take on a machine busy building (ms).
constexpr int Patience = 30000;
// Longer than any end the program may take; a program held by its voice never ends at all.
constexpr int EndPatience = 10000;

QStringList visibleWindowsOf(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    search.waitForFinished();
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString activeWindow()
{
    QProcess active;
    active.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    active.waitForFinished();
    return QString::fromLatin1(active.readAllStandardOutput()).trimmed();
}

} // namespace

class TestVoiceQuit : public QObject
{
    Q_OBJECT

public:
    explicit TestVoiceQuit(bool onADesktop)
        : m_onADesktop(onADesktop)
    {
    }

private slots:
    void initTestCase()
    {
        if (!m_onADesktop)
            QSKIP("needs Xvfb, openbox and xdotool");
    }

    void theProgramEndsWhileTheServiceNeverAnswers()
    {
        SilentService service;
        QVERIFY(!service.address().isEmpty());

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("ORVESSA_SPEECH_ENGINE")); // the program's own engine
        environment.insert(QStringLiteral("SPEECHD_ADDRESS"), QString::fromLocal8Bit(service.address()));
        // No session bus to start on the test's display: no screen reader runs here.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVESSA_PROGRAM), {});
        QVERIFY(program.waitForStarted());

        // The voice gives up on the service and says why, while the start window is up.
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromLocal8Bit(program.readAllStandardError()),
                                  log.contains(QLatin1String("not said aloud"))),
                                 Patience);
        QVERIFY2(log.contains(QLatin1String("did not answer")), qPrintable(log));

        QStringList windows;
        QTRY_VERIFY_WITH_TIMEOUT((windows = visibleWindowsOf(program.processId())).size() == 1, Patience);
        const QString start = windows.first();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), start, Patience);
        QVERIFY(type("Return")); // "Avvio"

        QTRY_VERIFY_WITH_TIMEOUT((windows = visibleWindowsOf(program.processId())).size() == 1
                                     && windows.first() != start,
                                 Patience);
        const QString menu = windows.first();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), menu, Patience);
        QVERIFY(type("space")); // "Esci", which holds the focus when the menu opens

        QTRY_VERIFY_WITH_TIMEOUT((windows = visibleWindowsOf(program.processId())).size() == 2, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(activeWindow() != menu && windows.contains(activeWindow()), Patience);
        QElapsedTimer sinceYes;
        sinceYes.start();
        QVERIFY(type("Return")); // "Sì", the box's default answer

        QVERIFY2(program.waitForFinished(EndPatience), "the program did not end after \"Sì\"");
        qInfo("The program ended %lld ms after \"Sì\".", sinceYes.elapsed());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private:
    bool m_onADesktop;
};

int main(int argc, char *argv[])
{
    const VirtualDesktop desktop;
    QCoreApplication app(argc, argv);
    TestVoiceQuit test(desktop.running());
    return QTest::qExec(&test, argc, argv);
}

#include "test_voice_quit.moc"
