// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <optional>

namespace voice {

// What the voice asks of a speech service: to connect, to say a text with a voice of a
// language, and to stop what it said. Each call may wait on the service (seconds while the
// service starts, for ever when it hangs), so the voice calls them only on its own thread and
// gives each a deadline. An engine is made on any thread and then used on one.
class SpeechEngine
{
public:
    // What the service tells of an utterance it was given, by the utterance's number.
    enum class Event { Began, Ended, Cancelled };
    // Told on whatever thread the engine hears it, from open() until the engine is gone.
    using Listener = std::function<void(Event event, int utterance)>;

    // Why an engine did not open: the service is missing (not installed, or with nothing to
    // speak with) or it failed; and the details, for the log.
    struct Refusal
    {
        enum class Kind { Missing, Failed } kind;
        QString why;
    };

    virtual ~SpeechEngine() = default;

    // Connects to the service, starting it if it does not run yet; again after the service
    // went away, to the one that runs now.
    virtual std::optional<Refusal> open(Listener listener) = 0;
    // Whether the service has a voice for a language ("it", "en"). An engine whose service
    // cannot tell without listing every voice it has says yes: the service then speaks with
    // the voice it falls back on.
    virtual bool speaks(const QString &language) = 0;
    // Says text after whatever this engine said before, with a voice of the language. The
    // utterance's number, or -1 when the service did not take it (it went away, say).
    virtual int say(const QString &text, const QString &language) = 0;
    // Stops what this engine said and drops what it has not said yet; what other programs
    // say is theirs. False when the service did not take it.
    virtual bool cancel() = 0;
};

// A plugin's engine, found by name among Qt's plugin folders under orvessa-speech/ (tests
// name their recording engine; see Engines.h).
class SpeechEnginePlugin
{
public:
    virtual ~SpeechEnginePlugin() = default;
    virtual std::unique_ptr<SpeechEngine> create() const = 0;
};

} // namespace voice

#define OrvessaSpeechEnginePlugin_iid "invalid.orvessa.SpeechEnginePlugin/1.0"
Q_DECLARE_INTERFACE(voice::SpeechEnginePlugin, OrvessaSpeechEnginePlugin_iid)
