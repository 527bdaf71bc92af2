// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>

class QTextToSpeech;

namespace voice {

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
    // A line to say, with a voice for its locale.
    struct Line
    {
        QString text;
        QLocale locale;
    };

    // Says the lines one after the other, cutting off whatever is still being said; answered
    // once the first is taken, and each further line is asked and answered in turn.
    void speak(const QList<voice::SpeechWorker::Line> &lines);
    // Stops what is being said, at once; then answered.
    void stop();

signals:
    // The worker asks the service by itself: the next line of what is being said.
    void asking();
    // A call after the start came back from the speech service.
    void answered();
    // The engine is ready, with voices for these locales.
    void started(const QList<QLocale> &locales);
    // There is no engine to speak with; detail says why, for the log.
    void failed(voice::SpeechWorker::Trouble trouble, const QString &detail);

private:
    void sayNext();

    const QString m_engineName;
    QTextToSpeech *m_speech = nullptr;
    QList<Line> m_lines; // still to say, after the one being said
};

} // namespace voice
