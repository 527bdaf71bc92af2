// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechDispatcher.h"

#include <QStandardPaths>

#include <cstdlib>
#include <mutex>

#include <pthread.h>
#include <signal.h>

namespace voice {

namespace {

// libspeechd tells each notification to plain functions, with nothing to say which connection
// it came from; the program has one voice, and so one engine listening at a time.
std::mutex listening;
const SpeechDispatcher *listeningEngine = nullptr; // guarded by listening
SpeechEngine::Listener listener;                   // guarded by listening

void tell(size_t utterance, SpeechEngine::Event event)
{
    // Told on libspeechd's own thread, which the connection's end cancels wherever it waits:
    // nothing here may be cut off halfway, with a lock held or an event half posted.
    int cancelState = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancelState);
    {
        const std::lock_guard lock(listening);
        if (listener)
            listener(event, int(utterance));
    }
    pthread_setcancelstate(cancelState, nullptr);
}

void began(size_t utterance, size_t, SPDNotificationType)
{
    tell(utterance, SpeechEngine::Event::Began);
}

void ended(size_t utterance, size_t, SPDNotificationType)
{
    tell(utterance, SpeechEngine::Event::Ended);
}

void cancelled(size_t utterance, size_t, SPDNotificationType)
{
    tell(utterance, SpeechEngine::Event::Cancelled);
}

// Writing to a service that has gone raises SIGPIPE, which would end the program: on this
// thread, the one that calls the service, the write fails instead and the call says so.
void keepBrokenConnectionsFromEndingTheProgram()
{
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

} // namespace

SpeechDispatcher::~SpeechDispatcher()
{
    close();
}

std::optional<SpeechEngine::Refusal> SpeechDispatcher::open(Listener heard)
{
    close();
    keepBrokenConnectionsFromEndingTheProgram();
    // The call that waits on the service: seconds when it has to be started (the library
    // starts it as the desktop would), for ever when it takes the connection and never answers.
    char *error = nullptr;
    m_connection = spd_open2("orvessa", "voice", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!m_connection) {
        const QString why = QString::fromUtf8(error ? error : "the speech service could not be reached");
        std::free(error);
        // Started as the desktop starts it, by its program's name.
        const bool installed = !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
        return Refusal{installed ? Refusal::Kind::Failed : Refusal::Kind::Missing, why};
    }
    {
        const std::lock_guard lock(listening);
        listeningEngine = this;
        listener = std::move(heard);
    }
    m_connection->callback_begin = began;
    m_connection->callback_end = ended;
    m_connection->callback_cancel = cancelled;
    if (spd_set_notification_on(m_connection, SPDNotification(SPD_BEGIN | SPD_END | SPD_CANCEL)) != 0)
        return Refusal{Refusal::Kind::Failed, QStringLiteral("the speech service does not tell when it speaks")};
    // The one short question the service answers about what it can speak with: whether it has
    // any synthesizer at all. Without one it only plays a recording about its own setup.
    char **synthesizers = spd_list_modules(m_connection);
    const bool any = synthesizers && synthesizers[0];
    if (synthesizers)
        free_spd_modules(synthesizers);
    if (!any)
        return Refusal{Refusal::Kind::Missing, QStringLiteral("the speech service has no speech synthesizer")};
    return std::nullopt;
}

bool SpeechDispatcher::speaks(const QString &)
{
    // speech-dispatcher 0.11 tells which languages it has voices for only by listing every voice
    // of its synthesizer (13,363 with espeak-ng: seconds, during which it takes nobody's speech),
    // and takes any language it is given: one it has no voice for is said by its default voice.
    return true;
}

int SpeechDispatcher::say(const QString &text, const QString &language)
{
    if (!m_connection)
        return -1;
    const QByteArray wanted = language.toUtf8();
    if (wanted != m_language) {
        if (spd_set_language(m_connection, wanted.constData()) != 0)
            return -1;
        m_language = wanted;
    }
    return spd_say(m_connection, SPD_MESSAGE, text.toUtf8().constData());
}

bool SpeechDispatcher::cancel()
{
    return m_connection && spd_cancel(m_connection) == 0;
}

void SpeechDispatcher::close()
{
    if (!m_connection)
        return;
    // What the program still had to say goes with it; the service would say it after it.
    spd_cancel(m_connection);
    // The library's thread of notifications ends with the connection: nothing is told after.
    spd_close(m_connection);
    m_connection = nullptr;
    m_language.clear();
    const std::lock_guard lock(listening);
    if (listeningEngine == this) {
        listeningEngine = nullptr;
        listener = nullptr;
    }
}

} // namespace voice
