// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingEngine.h"

#include <QFile>
#include <QThread>
#include <QTimer>

namespace {

// Held by the thread that made an engine: its end, once the thread's run is over, is slow.
struct SlowThreadEnd
{
    int ms = 0;
    ~SlowThreadEnd() { QThread::msleep(ms); }
};

} // namespace

RecordingEngine::RecordingEngine(QObject *parent)
    : QTextToSpeechEngine(parent)
{
    if (qEnvironmentVariableIsSet("ORVESSA_TEST_SPEECH_THREAD_END_MS")) {
        thread_local SlowThreadEnd slowEnd;
        slowEnd.ms = qEnvironmentVariableIntValue("ORVESSA_TEST_SPEECH_THREAD_END_MS");
    }
    // The time a real engine takes to reach its speech service.
    QThread::msleep(qEnvironmentVariableIntValue("ORVESSA_TEST_SPEECH_START_MS"));
    if (qEnvironmentVariableIsSet("ORVESSA_TEST_SPEECH_FAIL")) {
        m_state = QTextToSpeech::Error;
        return;
    }
    const QString voices = qEnvironmentVariableIsSet("ORVESSA_TEST_SPEECH_VOICES")
                               ? qEnvironmentVariable("ORVESSA_TEST_SPEECH_VOICES")
                               : QStringLiteral("it_IT,en_GB");
    for (const QString &name : voices.split(QLatin1Char(','), Qt::SkipEmptyParts))
        m_locales.append(QLocale(name));
    m_locale = m_locales.value(0, QLocale::c());
}

QList<QVoice> RecordingEngine::availableVoices() const
{
    return {createVoice(QStringLiteral("recorder"), m_locale, QVoice::Unknown, QVoice::Other, {})};
}

void RecordingEngine::say(const QString &text)
{
    QThread::msleep(qEnvironmentVariableIntValue("ORVESSA_TEST_SPEECH_SAY_MS"));
    record(QStringLiteral("say\t%1\t%2").arg(m_locale.name(), text));
    m_state = QTextToSpeech::Speaking;
    emit stateChanged(m_state);
    // Said in no time: ready for the next utterance, as after a real one.
    QTimer::singleShot(0, this, [this] {
        m_state = QTextToSpeech::Ready;
        emit stateChanged(m_state);
    });
}

void RecordingEngine::stop(QTextToSpeech::BoundaryHint)
{
    record(QStringLiteral("stop"));
    m_state = QTextToSpeech::Ready;
    emit stateChanged(m_state);
}

bool RecordingEngine::setLocale(const QLocale &locale)
{
    if (!m_locales.contains(locale))
        return false;
    m_locale = locale;
    return true;
}

QTextToSpeech::ErrorReason RecordingEngine::errorReason() const
{
    return m_state == QTextToSpeech::Error ? QTextToSpeech::ErrorReason::Initialization
                                           : QTextToSpeech::ErrorReason::NoError;
}

QString RecordingEngine::errorString() const
{
    return m_state == QTextToSpeech::Error ? QStringLiteral("no speech service to talk to") : QString();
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

QTextToSpeechEngine *RecordingEnginePlugin::createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                                    QString *) const
{
    return new RecordingEngine(parent);
}
