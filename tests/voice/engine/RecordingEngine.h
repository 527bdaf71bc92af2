// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "voice/SpeechEngine.h"

#include <QList>
#include <QLocale>
#include <QObject>

// A speech engine that speaks to no loudspeaker: it writes what it is asked to say, one line
// an utterance ("say<TAB>locale<TAB>text", or "stop"), to the file that the environment
// variable ORVESSA_TEST_SPEECH_LOG names. The tests read that file to hear what the program
// said, in which voice and in which order. Each utterance begins and ends at once, as if said
// in no time.
//
// Other environment variables make the engine like a desktop's that the program must cope
// with: ORVESSA_TEST_SPEECH_VOICES lists its voices' locales (comma-separated, "it_IT,en_GB"
// when unset, empty for none), ORVESSA_TEST_SPEECH_START_MS makes it that slow to reach its
// service, ORVESSA_TEST_SPEECH_SAY_MS holds every utterance that long before it is taken (as a
// service that took the connection but does not answer what it is asked),
// ORVESSA_TEST_SPEECH_FAIL makes it fail to reach its service, and
// ORVESSA_TEST_SPEECH_THREAD_END_MS makes the thread that opened it take that long to end once
// its run is over (as a thread whose libraries free what they hold there, on a busy machine).
class RecordingEngine : public voice::SpeechEngine
{
public:
    RecordingEngine();

    std::optional<Refusal> open(Listener listener) override;
    bool speaks(const QString &language) override;
    int say(const QString &text, const QString &language) override;
    bool cancel() override;

private:
    // The voice for a language, the first of its locales.
    std::optional<QLocale> voiceFor(const QString &language) const;
    void record(const QString &line);

    QList<QLocale> m_voices;
    Listener m_listener;
    int m_said = 0;
};

class RecordingEnginePlugin : public QObject, public voice::SpeechEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvessaSpeechEnginePlugin_iid FILE "recording.json")
    Q_INTERFACES(voice::SpeechEnginePlugin)
public:
    std::unique_ptr<voice::SpeechEngine> create() const override;
};
