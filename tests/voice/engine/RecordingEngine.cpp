// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingEngine.h"

#include <QFile>
#include <QThread>

namespace {

// Held by the thread that opened an engine: its end, once the thread's run is over, is slow.
struct SlowThreadEnd
{
    int ms = 0;
    ~SlowThreadEnd() { QThread::msleep(ms); }
};

} // namespace

RecordingEngine::RecordingEngine()
{
    // Unset gives the two default voices; set but empty gives none, since the split skips empty
    // parts, and speaks() is then false for every language.
    const QString voices = qEnvironmentVariableIsSet("ORVESSA_TEST_SPEECH_VOICES")
                               ? qEnvironmentVariable("ORVESSA_TEST_SPEECH_VOICES")
                               : QStringLiteral("it_IT,en_GB");
    for (const QString &name : voices.split(QLatin1Char(','), Qt::SkipEmptyParts))
        m_voices.append(QLocale(name));
}

std::optional<voice::SpeechEngine::Refusal> RecordingEngine::open(Listener listener)
{
    if (qEnvironmentVariableIsSet("ORVESSA_TEST_SPEECH_THREAD_END_MS")) {
        // Being thread_local, it is destroyed when the opening thread ends, not when open()
        // returns. It is constructed only if the variable is set, so otherwise the thread's end is
        // not delayed.
        thread_local SlowThreadEnd slowEnd;
        slowEnd.ms = qEnvironmentVariableIntValue("ORVESSA_TEST_SPEECH_THREAD_END_MS");
    }
    // The time a real engine takes to reach its speech service.
    QThread::msleep(qEnvironmentVariableIntValue("ORVESSA_TEST_SPEECH_START_MS"));
    // Checked after the sleep, so a refusal takes as long to arrive as a success.
    if (qEnvironmentVariableIsSet("ORVESSA_TEST_SPEECH_FAIL"))
        return Refusal{Refusal::Kind::Failed, QStringLiteral("no speech service to talk to")};
    // say() calls the listener unchecked, so open() must have succeeded first.
    m_listener = std::move(listener);
    return std::nullopt;
}

bool RecordingEngine::speaks(const QString &language)
{
    return voiceFor(language).has_value();
}

int RecordingEngine::say(const QString &text, const QString &language)
{
    QThread::msleep(qEnvironmentVariableIntValue("ORVESSA_TEST_SPEECH_SAY_MS"));
    const std::optional<QLocale> voice = voiceFor(language);
    // Logged before the events, so the line is written by the time the listener hears of it. A
    // language without a voice is logged as it was asked for.
    record(QStringLiteral("say\t%1\t%2").arg(voice ? voice->name() : language, text));
    const int utterance = ++m_said;
    // Both events arrive before the caller has the utterance's number, which counts from 1.
    m_listener(Event::Began, utterance);
    m_listener(Event::Ended, utterance);
    return utterance;
}

bool RecordingEngine::cancel()
{
    record(QStringLiteral("stop"));
    return true;
}

std::optional<QLocale> RecordingEngine::voiceFor(const QString &language) const
{
    const QLocale wanted(language);
    // Territory is ignored: "en_US" finds en_GB.
    for (const QLocale &voice : m_voices)
        if (voice.language() == wanted.language())
            return voice;
    return std::nullopt;
}

void RecordingEngine::record(const QString &line)
{
    const QString path = qEnvironmentVariable("ORVESSA_TEST_SPEECH_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write((line + QLatin1Char('\n')).toUtf8());
}

std::unique_ptr<voice::SpeechEngine> RecordingEnginePlugin::create() const
{
    return std::make_unique<RecordingEngine>();
}
