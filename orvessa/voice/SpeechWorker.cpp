// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechWorker.h"

#include <QTextToSpeech>

namespace voice {

SpeechWorker::SpeechWorker(const QString &engine)
    : m_engineName(engine)
{
}

void SpeechWorker::start()
{
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
        emit failed(Trouble::NoEngine, QStringLiteral("no speech engine is installed"));
        return;
    }
    if (!m_engineName.isEmpty() && !engines.contains(m_engineName)) {
        emit failed(Trouble::NoEngine, QStringLiteral("there is no speech engine named \"%1\" (%2 installed)")
                                           .arg(m_engineName, engines.join(QStringLiteral(", "))));
        return;
    }
    // The call that waits on the speech service, seconds when it has to be started.
    m_speech = m_engineName.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(m_engineName, this);
    if (m_speech->state() == QTextToSpeech::Error) {
        emit failed(Trouble::EngineFailed, QStringLiteral("the speech engine \"%1\" failed: %2")
                                               .arg(m_speech->engine(), m_speech->errorString()));
        return;
    }
    // The next line once the one before it has been said.
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state != QTextToSpeech::Ready || m_lines.isEmpty())
            return;
        emit asking();
        sayNext();
        emit answered();
    });
    emit started(m_speech->availableLocales());
}

void SpeechWorker::speak(const QList<Line> &lines)
{
    if (m_speech) {
        m_lines.clear();
        if (m_speech->state() != QTextToSpeech::Ready)
            m_speech->stop();
        m_lines = lines;
        sayNext();
    }
    emit answered();
}

void SpeechWorker::sayNext()
{
    if (m_lines.isEmpty())
        return;
    const Line line = m_lines.takeFirst();
    if (m_speech->locale() != line.locale)
        m_speech->setLocale(line.locale);
    m_speech->say(line.text);
}

void SpeechWorker::stop()
{
    m_lines.clear();
    if (m_speech)
        m_speech->stop();
    emit answered();
}

} // namespace voice
