// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpeechEngine.h"

#include <QString>

#include <memory>

namespace voice {

// The engine the voice speaks with: the desktop's speech service (speech-dispatcher, through
// its own client library) when name is empty; otherwise the engine of that name among Qt's
// plugin folders under orvessa-speech/ (the environment variable ORVESSA_SPEECH_ENGINE gives
// it; the tests name their recording engine there). Null, with why for the log, when there is
// no engine of that name. Cheap: nothing here talks to a speech service.
std::unique_ptr<SpeechEngine> speechEngine(const QString &name, QString &why);

} // namespace voice
