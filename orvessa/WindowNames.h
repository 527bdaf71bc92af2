// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// The name of every window of the program, by which the window registry builds, finds and
// closes it. Written here only, below the windows, so that the shared module that opens the
// first window needs nothing of theirs; forms/README.md says which exercise each is.
namespace windowName {

inline constexpr QLatin1String Start("FormAvvio");
inline constexpr QLatin1String Menu("FormMenu");
inline constexpr QLatin1String LearnNames("FormOrvessa1");
inline constexpr QLatin1String Colour("FormOrvessa2");
inline constexpr QLatin1String Rebuild("FormOrvessa3");
inline constexpr QLatin1String Capitals("FormOrvessa4");
inline constexpr QLatin1String Match("FormOrvessa5");
inline constexpr QLatin1String Puzzle("FormPuzzle");
inline constexpr QLatin1String MyMap("FormMiaMappa");

} // namespace windowName
