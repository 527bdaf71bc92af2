// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechWorker.h"

namespace voice {

SpeechWorker::SpeechWorker(std::unique_ptr<SpeechEngine> engine, const QString &why, const QString &namesLanguage)
    : m_why(why)
    , m_namesLanguage(namesLanguage)
    , m_engine(std::move(engine))
{
}

void SpeechWorker::start()
{
    if (!m_engine) {
        emit failed(Trouble::NoEngine, m_why);
        return;
    }
    if (const std::optional<SpeechEngine::Refusal> refusal = open()) {
        fail(*refusal);
        return;
    }
    if (!m_engine->speaks(m_namesLanguage)) {
        emit failed(Trouble::NoVoiceForNames,
                    QStringLiteral("the speech service has no voice for the names' language (%1)").arg(m_namesLanguage));
        return;
    }
    emit started();
}

std::optional<SpeechEngine::Refusal> SpeechWorker::open()
{
    m_unfinished.clear();
    // Told on a thread of the engine's: heard on this one, after the call that gave the
    // utterance its number.
    return m_engine->open([this](SpeechEngine::Event event, int utterance) {
        QMetaObject::invokeMethod(this, [this, event, utterance] { heard(event, utterance); }, Qt::QueuedConnection);
    });
}

void SpeechWorker::fail(const SpeechEngine::Refusal &refusal)
{
    emit failed(refusal.kind == SpeechEngine::Refusal::Kind::Missing ? Trouble::NoEngine : Trouble::EngineFailed,
                refusal.why);
}

void SpeechWorker::speak(const QList<Line> &lines)
{
    // Not taken: the service went away (ended, or died), or refused the text. Lines the one
    // that runs now (started anew if need be) does not take either are left unsaid.
    if (m_engine && !sayAll(lines)) {
        if (const std::optional<SpeechEngine::Refusal> refusal = open())
            fail(*refusal);
        else
            sayAll(lines);
    }
    emit answered();
}

bool SpeechWorker::sayAll(const QList<Line> &lines)
{
    if (!m_unfinished.isEmpty()) {
        if (!m_engine->cancel())
            return false;
        m_unfinished.clear();
    }
    for (const Line &line : lines) {
        // A phrase in a language the service has no voice for is better left unsaid than said
        // with the sounds of another language.
        if (!m_engine->speaks(line.language))
            continue;
        const int utterance = m_engine->say(line.text, line.language);
        if (utterance < 0)
            return false;
        m_unfinished.insert(utterance);
    }
    return true;
}

void SpeechWorker::stop()
{
    if (m_engine)
        m_engine->cancel();
    m_unfinished.clear();
    emit answered();
}

void SpeechWorker::heard(SpeechEngine::Event event, int utterance)
{
    if (event == SpeechEngine::Event::Began)
        emit began();
    else
        m_unfinished.remove(utterance);
}

} // namespace voice
