// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An X server of a test's own, with a window manager on it, for the tests that play the
// program as a child does on a real display: keys typed through the X server (xdotool).

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace testing {

inline pid_t spawn(const QString &program, const QStringList &arguments)
{
    QList<QByteArray> words{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        words.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

// Whether a program run to its end succeeds.
inline bool succeeds(const QString &program, const QStringList &arguments)
{
    const pid_t pid = spawn(program, arguments);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An X server of the test's own, on the display it finds free, with a window manager on it;
// both end with the test. DISPLAY names it once it runs. Its screen is a class's big screen
// (1920 × 1080), where windows that jump about show most.
class VirtualDesktop
{
public:
    VirtualDesktop()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (server.isEmpty() || manager.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return;
        int number[2];
        if (pipe(number) != 0)
            return;
        // Xvfb writes the display number it took to the descriptor, once it accepts clients.
        m_server = spawn(server, {QStringLiteral("-displayfd"), QString::number(number[1]), QStringLiteral("-screen"),
                                  QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                  QStringLiteral("tcp")});
        close(number[1]);
        const QByteArray display = readLine(number[0]);
        close(number[0]);
        if (m_server == 0 || display.isEmpty())
            return;
        qputenv("DISPLAY", ':' + display);
        m_manager = spawn(manager, {QStringLiteral("--sm-disable")});
        // The window manager is at work once it publishes its desktops on the screen.
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        for (int n = 0; n < 200 && !succeeds(xdotool, {QStringLiteral("get_num_desktops")}); ++n)
            usleep(50000);
    }

    ~VirtualDesktop()
    {
        for (pid_t pid : {m_manager, m_server}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }

    VirtualDesktop(const VirtualDesktop &) = delete;
    VirtualDesktop &operator=(const VirtualDesktop &) = delete;

    bool running() const { return m_manager > 0; }

private:
    static QByteArray readLine(int fd)
    {
        QByteArray line;
        pollfd waiting{fd, POLLIN, 0};
        char c = 0;
        while (poll(&waiting, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
            line.append(c);
        return c == '\n' ? line.trimmed() : QByteArray();
    }

    pid_t m_server = 0;
    pid_t m_manager = 0;
};

// A key typed as the keyboard types it: through the X server to the window that has the focus.
inline bool type(const char *key)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(key)}) == 0;
}

} // namespace testing
