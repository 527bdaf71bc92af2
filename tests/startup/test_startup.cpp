// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started without a display it can reach, as from a menu or a terminal
// whose remote session is gone: it says plainly what is wrong and how to play all the
// same, and ends with its no-display status instead of aborting.

#include <QProcess>
#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A TCP port where a stale forwarded display would be: it accepts every connection and
// closes it at once without a word, as a remote shell does whose tunnel leads nowhere.
class StaleDisplay
{
public:
    StaleDisplay()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // X displays listen on 6000 + their number; take the first free one above 6100.
        for (int number = 100; number < 200 && m_number < 0; ++number) {
            address.sin_port = htons(quint16(6000 + number));
            if (::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
                m_number = number;
        }
        if (m_number < 0 || ::listen(m_socket, 8) != 0)
            return;
        m_closer = std::thread([this] {
            for (;;) {
                const int connection = ::accept(m_socket, nullptr, nullptr);
                if (connection < 0)
                    return;   // the socket was shut down
                ::close(connection);
            }
        });
    }
    ~StaleDisplay()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        if (m_closer.joinable())
            m_closer.join();
        ::close(m_socket);
    }
    int number() const { return m_closer.joinable() ? m_number : -1; }

private:
    int m_socket = -1;
    int m_number = -1;
    std::thread m_closer;
};

// A display number with nothing at all behind it, locally or on TCP.
int silentDisplayNumber()
{
    for (int number = 900; number < 1000; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return number;
    }
    return -1;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void withoutAReachableDisplay_data()
    {
        QTest::addColumn<QString>("display");   // empty: DISPLAY not set
        QTest::addColumn<QString>("says");

        const QString silent = QString::number(silentDisplayNumber());
        QTest::newRow("no DISPLAY") << QString() << "none was found (DISPLAY is not set)";
        QTest::newRow("local display nobody serves") << ":" + silent
                                                     << "cannot reach the graphical display \":" + silent + "\"";
        QTest::newRow("TCP display refusing") << "127.0.0.1:" + silent
                                              << "cannot reach the graphical display \"127.0.0.1:" + silent + "\"";
        QTest::newRow("stale forwarded display") << QStringLiteral("stale") << "cannot reach the graphical display";
    }

    void withoutAReachableDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, says);
        StaleDisplay stale;
        if (display == QLatin1String("stale")) {
            if (stale.number() < 0)
                QSKIP("no free TCP port for a stale display");
            display = QStringLiteral("127.0.0.1:%1").arg(stale.number());
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            environment.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVESSA_PROGRAM), {});
        QVERIFY(program.waitForFinished(60000));
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);   // not an abort
        QCOMPARE(program.exitCode(), 2);
        QVERIFY2(error.contains(says), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("xvfb-run -a " ORVESSA_PROGRAM)), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("Reinstalling")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
