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

// A Unix socket listening where a speech service's would, in a folder of its own: the test
// services' way in. The connections it takes wait in the kernel's backlog until accepted.
class ServiceSocket
{
public:
    explicit ServiceSocket(int backlog)
    {
        const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("speechd.sock")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= qsizetype(sizeof address.sun_path))
            return;
        memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || listen(m_socket, backlog) != 0)
            return;
        m_address = "unix_socket:" + path;
    }
    ~ServiceSocket()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    ServiceSocket(const ServiceSocket &) = delete;
    ServiceSocket &operator=(const ServiceSocket &) = delete;

    // What SPEECHD_ADDRESS names to reach it; empty when it could not be made.
    QByteArray address() const { return m_address; }
    // The listening socket, to accept on; -1 when it could not be made.
    int descriptor() const { return m_address.isEmpty() ? -1 : m_socket; }

private:
    QTemporaryDir m_folder;
    int m_socket = -1;
    QByteArray m_address;
};

} // namespace testing
