// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServiceSocket.h"

namespace testing {

// A speech service that accepts every connection and never answers a word: a socket that
// listens and is never read. The connection is made (the kernel takes it into the backlog),
// and whatever is asked on it waits for ever.
class SilentService
{
public:
    // What SPEECHD_ADDRESS names to reach it; empty when it could not be made.
    QByteArray address() const { return m_socket.address(); }

private:
    ServiceSocket m_socket{16};
};

} // namespace testing
