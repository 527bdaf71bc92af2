// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>

class QTextToSpeech;

namespace toolkit {

// The speech engine on a thread of its own. Every call into the desktop's speech service
// waits for its answer (seconds when the service has to be started, for ever when it hangs),
// and the windows must never wait on it: the voice moves this worker to its thread, drives it
// by queued calls and hears back by its signals, and gives up on a worker that does not answer.
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    enum class Trouble {
        NoEngine,     // no engine installed, or none of the name asked for
        EngineFailed, // the engine could not reach the speech service
    };
    Q_ENUM(Trouble)

    // engine: the engine's name, or empty for the desktop's default one.
    explicit SpeechWorker(const QString &engine);

    // Makes the engine; says how it went (started or failed).
    void start();
    // Says text with a voice for locale, cutting off whatever is still being said; then answered.
    void speak(const QString &text, const QLocale &locale);
    // Stops what is being said, at once; then answered.
    void stop();

signals:
    // A call after the start came back from the speech service.
    void answered();
    // The engine is ready, with voices for these locales.
    void started(const QList<QLocale> &locales);
    // There is no engine to speak with; detail says why, for the log.
    void failed(toolkit::SpeechWorker::Trouble trouble, const QString &detail);

private:
    const QString m_engineName;
    QTextToSpeech *m_speech = nullptr;
};

} // namespace toolkit
