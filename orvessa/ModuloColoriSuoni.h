// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The feedback sounds and the random background colour that every window shares.
namespace ModuloColoriSuoni {

// One of the four cheerful clips, each a quarter of the time, in the background.
void SuonoGiusto();

// The gentle "wrong" clip, in the background.
void SuonoSbagliato();

// A background colour (0x00BBGGRR) drawn from the fixed table of 18 positions; the pale
// magenta holds two of them and so comes twice as often as each other colour.
quint32 ColoreCasuale();

} // namespace ModuloColoriSuoni
