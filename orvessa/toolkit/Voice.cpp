// SPDX-License-Identifier: GPL-3.0-or-later
#include "Voice.h"

#include "Sound.h"
#include "SpeechWorker.h"

#include <QCoreApplication>

namespace toolkit {

namespace {

// Says texts aloud through a SpeechWorker on a thread of its own. A text given to say waits in
// m_pending, which holds one at a time, until the quiet timer has fired and the engine has
// started; speakPending then picks a locale and queues the call to the worker. The worker's
// signals come back to this object and set m_status to Ready or Unavailable.
Voice *theVoice = nullptr;

// The voice of a locale's language, preferring the locale's own country.
std::optional<QLocale> voiceFor(const QList<QLocale> &locales, const QLocale &wanted)
{
    std::optional<QLocale> found;
    for (const QLocale &locale : locales) {
        if (locale.language() != wanted.language())
            continue;
        if (locale.territory() == wanted.territory())
            return locale;
        // The first locale of the language stands in when no country matches: with en_GB and en_US
        // on offer, en_AU gets en_GB.
        if (!found)
            found = locale;
    }
    return found;
}

// Region and capital names are said in the language the program is written in, whatever
// the language shown.
QLocale namesLocale()
{
    return QLocale(QStringLiteral("it_IT"));
}

} // namespace

Voice &Voice::instance()
{
    if (!theVoice) {
        theVoice = new Voice;
        // The engine goes with the program, on its thread, before the program's own end.
        qAddPostRoutine([] {
            delete theVoice;
            theVoice = nullptr;
        });
    }
    return *theVoice;
}

Voice::Voice()
    : m_worker(new SpeechWorker(qEnvironmentVariable("ORVESSA_SPEECH_ENGINE")))
{
    m_untilQuiet.setSingleShot(true);
    m_untilQuiet.setTimerType(Qt::PreciseTimer);
    connect(&m_untilQuiet, &QTimer::timeout, this, &Voice::speakPending);

    // The move makes the worker's slots run on m_thread, so start makes the engine there and not
    // on the windows' thread.
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_worker, &SpeechWorker::start);
    // Deferred deletes are still handled as a thread finishes, so the worker is destroyed on its
    // own thread.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::screenReaderFound, this, &Voice::screenReaderFound);
    connect(m_worker, &SpeechWorker::started, this, &Voice::engineStarted);
    connect(m_worker, &SpeechWorker::failed, this,
            [this](SpeechWorker::Trouble trouble, const QString &detail) {
                engineFailed(trouble == SpeechWorker::Trouble::NoEngine
                                 ? tr("Non c'è la voce: sul computer manca il servizio di sintesi vocale")
                                 : tr("Non c'è la voce: il servizio di sintesi vocale del computer non risponde"),
                             detail);
            });
    m_thread.setObjectName(QStringLiteral("voice"));
    m_thread.start();
}

Voice::~Voice()
{
    m_thread.quit();
    // Destroying a QThread that still runs aborts the program, so its end is awaited here.
    m_thread.wait();
}

void Voice::setShownLanguage(const QString &language)
{
    m_shownLanguage = language;
}

void Voice::setOn(bool on)
{
    // Set even when the value stays the same, so that a screen reader found later does not undo
    // the choice.
    m_chosen = true;
    if (on == m_on)
        return;
    m_on = on;
    if (!on) {
        // speakPending does not look at m_on, so a text left waiting would still be said when the
        // timer fires.
        m_pending.reset();
        QMetaObject::invokeMethod(m_worker, &SpeechWorker::stop);
    }
    emit changed();
}

void Voice::say(const QString &text, Words words)
{
    if (!isSpeaking() || text.isEmpty())
        return;
    m_pending = Utterance{text, words};
    // Even at 0 ms the text goes through the event loop, and a new call restarts the timer: of
    // several calls in a row only the last is said.
    m_untilQuiet.start(millisecondsUntilQuiet());
}

void Voice::sayAgain(const QString &text, Words words)
{
    if (!isSpeaking())
        return;
    // Cuts the current phrase now, not after the clip that the new text may have to wait for. It
    // is queued before the new speak, so it cannot cut that one off.
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::stop);
    say(text, words);
}

void Voice::screenReaderFound(bool running)
{
    // The screen reader speaks the questions already: two voices at once help nobody.
    if (!running || m_chosen || !m_on)
        return;
    qInfo("A screen reader is running: the voice starts off (\"Voce\" turns it on).");
    m_on = false;
    m_pending.reset();
    emit changed();
}

void Voice::engineStarted(const QList<QLocale> &locales)
{
    if (!voiceFor(locales, namesLocale())) {
        engineFailed(tr("Non c'è la voce: sul computer manca una voce per la lingua dei nomi (it)"),
                     QStringLiteral("the speech engine has no voice for the names' language (it)"));
        return;
    }
    m_locales = locales;
    m_status = Status::Ready;
    emit changed();
    // The timer may have fired before the engine was ready, leaving the text in place; it is said
    // now. A timer still running will do it itself.
    if (!m_untilQuiet.isActive())
        speakPending();
}

void Voice::engineFailed(const QString &why, const QString &detail)
{
    m_whyUnavailable = why;
    qWarning("The questions are not said aloud: %s.", qPrintable(detail));
    m_status = Status::Unavailable;
    m_pending.reset();
    emit changed();
}

void Voice::speakPending()
{
    if (m_status != Status::Ready || !m_pending)
        return;
    const Utterance utterance = *m_pending;
    // Taken out before the locale is chosen, so a phrase without a voice is dropped and not tried
    // again.
    m_pending.reset();
    const QLocale wanted = utterance.words == Words::Name ? namesLocale()
                                                          : QLocale(m_shownLanguage);
    // A phrase in a language the engine has no voice for is better left unsaid than said
    // with the sounds of another language.
    const std::optional<QLocale> locale = voiceFor(m_locales, wanted);
    if (!locale)
        return;
    // The lambda runs on the worker's thread, so it carries copies of the text and locale and
    // touches nothing of this object.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, text = utterance.text, at = *locale] {
        worker->speak(text, at);
    });
}

} // namespace toolkit
