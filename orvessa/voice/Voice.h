// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

namespace voice {

class SpeechWorker;

// The program's voice: what a window asks in writing is also said aloud, by the desktop's
// speech service, for children who cannot read yet. One voice for the whole program, its
// engine started in the background; nothing here ever waits on the speech service.
//
// A speech service that does not answer (hung, or unable to reach the sound server) would
// hold any call into it for ever, so each call has a deadline: the engine's start
// StartDeadlineMs, every later call CallDeadlineMs. A call not answered by then makes the
// voice unavailable ("does not answer"); the program plays on silently, and the voice comes
// back if the service answers after all. When the program ends, a worker still held by the
// service is left behind, not waited for: the program's end never waits on the service.
//
// Nothing is said over a clip: an utterance waits until the clip playing has finished, and
// a newer one not yet begun replaces it (only the question now on show is worth hearing).
// Utterances asked for before the engine is ready wait for it.
//
// Whether the voice speaks is one choice for the whole run ("Voce"): on by default, off by
// default when a screen reader already speaks for the child, and never stored.
//
// The engine is the desktop's speech service, spoken to directly (see SpeechDispatcher.h); the
// environment variable ORVESSA_SPEECH_ENGINE names another (tests name their recording
// engine there; see Engines.h).
class Voice : public QObject
{
    Q_OBJECT
public:
    // Region and capital names are never translated and are said in the program's own
    // language ("it"); other phrases in the language the program shows.
    enum class Words { Name, Phrase };

    enum class Status {
        Starting,    // the engine is reaching its service; what is said now waits for it
        Ready,
        Unavailable, // no speech service, no engine or no voice for the names (language it)
    };

    // How long the speech service may take to answer before it counts as no voice. Starting
    // includes the service's own start when the desktop has not started it yet.
    static constexpr int StartDeadlineMs = 10000;
    static constexpr int CallDeadlineMs = 5000;

    // The one voice, made and started on the first call.
    static Voice &instance();
    // Deadlines other than the above for the voice made next (a test's, to wait less).
    static void setDeadlines(int startMs, int callMs);

    // The language the program shows ("it", "en", ...), for phrases.
    void setShownLanguage(const QString &language);

    Status status() const { return m_status; }
    // Why there is no voice, in the program's language, for the controls' tooltips.
    QString whyUnavailable() const { return m_whyUnavailable; }

    // The "Voce" choice. Whether it is on, for a voice that is not unavailable.
    bool isOn() const { return m_on; }
    void setOn(bool on);
    // Whether what is asked now would be heard.
    bool isSpeaking() const { return m_on && m_status != Status::Unavailable; }

    // One part of what is said, in its words' language.
    struct Part
    {
        QString text;
        Words words;
    };

    // Says text once no clip is playing, unless the voice is off.
    void say(const QString &text, Words words);
    // Says the parts one after the other, as one utterance (a newer one replaces all of it),
    // each in its words' language: a phrase with names in it.
    void say(const QList<Part> &parts);
    // Says text again for a child who asked: what is still being said stops at once.
    void sayAgain(const QString &text, Words words);

signals:
    // The status or the choice changed.
    void changed();

private:
    Voice();
    ~Voice() override;

    void screenReaderFound(bool running);
    void engineStarted();
    void engineFailed(const QString &why, const QString &detail);
    void speakPending();
    // Hands a call to the worker and starts its deadline.
    void ask(std::function<void()> call);
    void answered();
    void noAnswer();
    void stopSpeaking();
    // Back to speaking, after the service answered what it had left waiting.
    void becomeReady();

    QThread *m_thread;
    std::atomic<qint64> m_threadId{0}; // the voice thread's own number, to see it gone
    SpeechWorker *m_worker = nullptr;
    Status m_status = Status::Starting;
    bool m_silent = false;   // a call was not answered in time: unavailable until it is
    int m_unanswered = 0;    // calls handed to the worker after its start, not answered yet
    QTimer m_deadline;
    QString m_whyUnavailable;
    bool m_on = true;
    bool m_chosen = false; // the choice was made in a window: the screen reader's default yields
    bool m_askedScreenReader = false; // nothing is said before the bus tells whether one runs
    QString m_shownLanguage = QStringLiteral("it");
    bool m_started = false; // the engine answered its start, with a voice for the names
    QList<Part> m_pending;
    QTimer m_untilQuiet;
};

} // namespace voice
