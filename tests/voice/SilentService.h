// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace testing {

// A speech service that accepts every connection and never answers a word: a socket that
// listens and is never read. The connection is made (the kernel takes it into the backlog),
// and whatever is asked on it waits for ever.
class SilentService
{
public:
    SilentService()
    {
        const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("speechd.sock")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= qsizetype(sizeof address.sun_path))
            return;
        memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || listen(m_socket, 16) != 0)
            return;
        m_address = "unix_socket:" + path;
    }
    ~SilentService()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    SilentService(const SilentService &) = delete;
    SilentService &operator=(const SilentService &) = delete;

    // What SPEECHD_ADDRESS names to reach it; empty when it could not be made.
    QByteArray address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    int m_socket = -1;
    QByteArray m_address;
};

} // namespace testing
