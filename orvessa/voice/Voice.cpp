// SPDX-License-Identifier: GPL-3.0-or-later
#include "Voice.h"

#include "Engines.h"
#include "ScreenReader.h"
#include "SpeechWorker.h"
#include "threads/ThreadsEnd.h"
#include "toolkit/Sound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <unistd.h>

namespace voice {

namespace {

Voice *theVoice = nullptr;

int startDeadlineMs = Voice::StartDeadlineMs;
int callDeadlineMs = Voice::CallDeadlineMs;

// The accessibility bus answers at once when it runs; a bus that does not answer within
// this is taken as no screen reader.
constexpr int ScreenReaderTimeoutMs = 500;

// How long the program's end waits for the voice's thread to finish what it is doing: a
// call that the service answers ends in milliseconds.
constexpr int EndWaitMs = 100;

// How long the program's end then waits for that thread to be gone (see ThreadsEnd.h for why).
// No call into the service is left by then, only the thread's own end (its libraries free what
// they hold for it), which takes microseconds on an idle machine and may take tens of
// milliseconds on a busy one.
constexpr std::chrono::milliseconds GoneWait(500);

// The thread of a voice that the speech service still held when the program ended. It is
// never waited for and never freed (a running thread cannot be); the program's end takes it.
QThread *volatile leftBehind = nullptr; // kept, though never read: what the thread holds stays in reach

// Region and capital names are said in the language the program is written in, whatever the
// language shown.
const QString NamesLanguage = QStringLiteral("it");

// Why there is no voice, for the controls' tooltips.
QString noAnswerText()
{
    return Voice::tr("Non c'è la voce: il servizio di sintesi vocale del computer non risponde");
}

QString whyNot(SpeechWorker::Trouble trouble)
{
    switch (trouble) {
    case SpeechWorker::Trouble::NoEngine:
        return Voice::tr("Non c'è la voce: sul computer manca il servizio di sintesi vocale");
    case SpeechWorker::Trouble::NoVoiceForNames:
        return Voice::tr("Non c'è la voce: sul computer manca una voce per la lingua dei nomi (it)");
    case SpeechWorker::Trouble::EngineFailed:
        break;
    }
    return noAnswerText();
}

} // namespace

void Voice::setDeadlines(int startMs, int callMs)
{
    startDeadlineMs = startMs;
    callDeadlineMs = callMs;
}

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
    : m_thread(new QThread)
{
    QString why;
    std::unique_ptr<SpeechEngine> engine = speechEngine(qEnvironmentVariable("ORVESSA_SPEECH_ENGINE"), why);
    m_worker = new SpeechWorker(std::move(engine), why, NamesLanguage);
    m_untilQuiet.setSingleShot(true);
    m_untilQuiet.setTimerType(Qt::PreciseTimer);
    connect(&m_untilQuiet, &QTimer::timeout, this, &Voice::speakPending);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &Voice::noAnswer);

    askWhetherAScreenReaderRuns(this, ScreenReaderTimeoutMs, [this](bool running) { screenReaderFound(running); });

    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, [this] { m_threadId = gettid(); });
    connect(m_thread, &QThread::started, m_worker, &SpeechWorker::start);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::started, this, &Voice::engineStarted);
    connect(m_worker, &SpeechWorker::answered, this, &Voice::answered);
    connect(m_worker, &SpeechWorker::failed, this,
            [this](SpeechWorker::Trouble trouble, const QString &detail) {
                m_deadline.stop();
                engineFailed(whyNot(trouble), detail);
            });
    m_thread->setObjectName(QStringLiteral("voice"));
    m_deadline.start(startDeadlineMs);
    m_thread->start();
}

Voice::~Voice()
{
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(EndWaitMs))) {
        delete m_thread;
        threads::waitUntilGone(m_threadId, GoneWait);
        return;
    }
    // The service holds the thread in a call. Its worker, its engine and the thread stay as
    // they are (the worker's signals went with this voice) and the process ends with them.
    qInfo("The speech service did not answer: the program ends without waiting for it.");
    leftBehind = m_thread;
}

void Voice::setShownLanguage(const QString &language)
{
    m_shownLanguage = language;
}

void Voice::setOn(bool on)
{
    m_chosen = true;
    if (on == m_on)
        return;
    m_on = on;
    if (!on) {
        m_pending.clear();
        stopSpeaking();
    }
    emit changed();
}

void Voice::say(const QString &text, Words words)
{
    say(QList<Part>{{text, words}});
}

void Voice::say(const QList<Part> &parts)
{
    QList<Part> said;
    for (const Part &part : parts)
        if (!part.text.isEmpty())
            said.append(part);
    if (!isSpeaking() || said.isEmpty())
        return;
    m_pending = said;
    m_untilQuiet.start(toolkit::millisecondsUntilQuiet());
}

void Voice::sayAgain(const QString &text, Words words)
{
    if (!isSpeaking())
        return;
    stopSpeaking();
    say(text, words);
}

void Voice::screenReaderFound(bool running)
{
    m_askedScreenReader = true;
    // The screen reader speaks the questions already: two voices at once help nobody.
    if (running && !m_chosen && m_on) {
        qInfo("A screen reader is running: the voice starts off (\"Voce\" turns it on).");
        m_on = false;
        m_pending.clear();
        emit changed();
    }
    if (!m_untilQuiet.isActive())
        speakPending();
}

void Voice::engineStarted()
{
    // Nothing is handed to the worker before its start answers: the deadline was the start's.
    m_deadline.stop();
    m_started = true;
    if (m_silent)
        qInfo("The speech service answers after all: the questions are said aloud.");
    becomeReady();
    if (!m_untilQuiet.isActive())
        speakPending();
}

void Voice::engineFailed(const QString &why, const QString &detail)
{
    m_whyUnavailable = why;
    qWarning("The questions are not said aloud: %s.", qPrintable(detail));
    m_status = Status::Unavailable;
    m_pending.clear();
    emit changed();
}

void Voice::speakPending()
{
    if (m_status != Status::Ready || !m_askedScreenReader || m_pending.isEmpty())
        return;
    QList<SpeechWorker::Line> lines;
    for (const Part &part : std::as_const(m_pending))
        lines.append({part.text, part.words == Words::Name ? NamesLanguage : m_shownLanguage});
    m_pending.clear();
    ask([worker = m_worker, lines] { worker->speak(lines); });
}

void Voice::stopSpeaking()
{
    if (m_status == Status::Ready)
        ask([worker = m_worker] { worker->stop(); });
}

void Voice::ask(std::function<void()> call)
{
    ++m_unanswered;
    if (!m_deadline.isActive())
        m_deadline.start(callDeadlineMs);
    QMetaObject::invokeMethod(m_worker, std::move(call));
}

void Voice::answered()
{
    if (m_unanswered > 0)
        --m_unanswered;
    // The deadline runs for the oldest call still waiting: calls are answered in order.
    if (m_unanswered == 0)
        m_deadline.stop();
    else
        m_deadline.start(callDeadlineMs);
    if (m_silent && m_started && m_unanswered == 0) {
        qInfo("The speech service answers again: the questions are said aloud.");
        becomeReady();
    }
}

void Voice::noAnswer()
{
    if (m_status == Status::Unavailable)
        return;
    m_silent = true;
    const double waited = (m_started ? callDeadlineMs : startDeadlineMs) / 1000.0;
    engineFailed(noAnswerText(), QStringLiteral("the speech service did not answer within %1 s").arg(waited));
}

void Voice::becomeReady()
{
    m_silent = false;
    m_whyUnavailable.clear();
    m_status = Status::Ready;
    emit changed();
}

} // namespace voice
