// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpeechEngine.h"

#include <QByteArray>

#include <libspeechd.h>

namespace voice {

// The desktop's speech service, speech-dispatcher, spoken to through its own client library
// (libspeechd), as the desktop's screen reader speaks to it. The voice is chosen by language
// alone, so nothing waits for the service to list its voices (thousands, seconds each time,
// and the whole service waits with it). What the program says goes as messages, the
// priority the screen reader uses too: one never cuts the other off, and stopping stops only
// the program's own. The service tells when each begins and ends on a thread of the
// library's own.
class SpeechDispatcher : public SpeechEngine
{
public:
    SpeechDispatcher() = default;
    ~SpeechDispatcher() override;
    SpeechDispatcher(const SpeechDispatcher &) = delete;
    SpeechDispatcher &operator=(const SpeechDispatcher &) = delete;

    std::optional<Refusal> open(Listener listener) override;
    bool speaks(const QString &language) override;
    int say(const QString &text, const QString &language) override;
    bool cancel() override;

private:
    void close();

    SPDConnection *m_connection = nullptr;
    QByteArray m_language; // the language the connection speaks now
};

} // namespace voice
