// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

// The five feedback clips, synthesised: four short cheerful tunes for a right answer and a
// soft falling "uh-oh" for a wrong one. Mono, 16 bits, each well under a second.
namespace assetgen {

inline constexpr int ClipSampleRate = 22050;

std::vector<qint16> rightAnswerClip(int which);   // which = 1 to 4
std::vector<qint16> wrongAnswerClip();

} // namespace assetgen
