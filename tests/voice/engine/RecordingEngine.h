// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

// A speech engine that speaks to no loudspeaker: it writes what it is asked to say, one line
// an utterance ("say<TAB>locale<TAB>text", or "stop"), to the file that the environment
// variable ORVESSA_TEST_SPEECH_LOG names. The tests read that file to hear what the program
// said, in which voice and in which order.
//
// Other environment variables make the engine like a desktop's that the program must cope
// with: ORVESSA_TEST_SPEECH_VOICES lists its voices' locales (comma-separated, "it_IT,en_GB"
// when unset, empty for none), ORVESSA_TEST_SPEECH_START_MS makes it that slow to start,
// ORVESSA_TEST_SPEECH_SAY_MS holds every utterance that long before it is taken (as a service
// that took the connection but does not answer what it is asked), ORVESSA_TEST_SPEECH_FAIL
// makes it fail to reach its speech service, and ORVESSA_TEST_SPEECH_THREAD_END_MS makes the
// thread that made it take that long to end once its run is over (as a thread whose libraries
// free what they hold there, on a machine that is busy).
class RecordingEngine : public QTextToSpeechEngine
{
    Q_OBJECT
public:
    explicit RecordingEngine(QObject *parent);

    QList<QLocale> availableLocales() const override { return m_locales; }
    QList<QVoice> availableVoices() const override;
    void say(const QString &text) override;
    void stop(QTextToSpeech::BoundaryHint) override;
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale &locale) override;
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice &) override { return false; }
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override;
    QString errorString() const override;

private:
    void record(const QString &line);

    QList<QLocale> m_locales;
    QLocale m_locale;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
};

class RecordingEnginePlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recording.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &parameters, QObject *parent,
                                                  QString *errorString) const override;
};
