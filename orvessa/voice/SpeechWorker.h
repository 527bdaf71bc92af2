// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpeechEngine.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace voice {

// The speech engine on a thread of its own. Every call into the desktop's speech service
// waits for its answer (seconds when the service has to be started, for ever when it hangs),
// and the windows must never wait on it: the voice moves this worker to its thread, drives it
// by queued calls and hears back by its signals, and gives up on a worker that does not answer.
// The service tells the worker when each utterance begins and ends (on a thread of the
// engine's, heard here on the worker's): what is still being said is what a new one cuts off.
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    enum class Trouble {
        NoEngine,        // no speech service, or one without a synthesizer; no engine of the name asked
        EngineFailed,    // the engine could not reach the speech service
        NoVoiceForNames, // the service has no voice for the names' language
    };
    Q_ENUM(Trouble)

    // engine: what speaks, or null with why for the log when there is nothing to speak with.
    // namesLanguage: the language most of what is said is in; without a voice for it, no voice.
    SpeechWorker(std::unique_ptr<SpeechEngine> engine, const QString &why, const QString &namesLanguage);

    // Opens the engine; says how it went (started or failed).
    void start();

    // A line to say, in a language ("it", "en").
    struct Line
    {
        QString text;
        QString language;
    };
    // Says the lines one after the other, cutting off whatever this worker still says; a line
    // in a language the service has no voice for is left out. Answered once the service has
    // them all. A service that went away is started again (or found again) for them once.
    void speak(const QList<voice::SpeechWorker::Line> &lines);
    // Stops what is being said, at once; then answered.
    void stop();

signals:
    // A call after the start came back from the speech service.
    void answered();
    // The engine is ready, with a voice for the names.
    void started();
    // There is nothing to speak with; detail says why, for the log.
    void failed(voice::SpeechWorker::Trouble trouble, const QString &detail);
    // The service began to say an utterance of this worker's.
    void began();

private:
    std::optional<SpeechEngine::Refusal> open();
    void fail(const SpeechEngine::Refusal &refusal);
    // Hands the lines to the service; false when it did not take one.
    bool sayAll(const QList<Line> &lines);
    void heard(SpeechEngine::Event event, int utterance);

    const QString m_why;
    const QString m_namesLanguage;
    QSet<int> m_unfinished; // utterances handed to the service, not yet ended or cancelled
    // Last, so that it goes first: after it no notification can come.
    std::unique_ptr<SpeechEngine> m_engine;
};

} // namespace voice
