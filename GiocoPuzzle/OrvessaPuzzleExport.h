// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// The classes a program linking the library OrvessaPuzzle uses. The component library
// Puzzle is built from the same code and shows the loader only its plugin entry points.
#define ORVESSA_PUZZLE_EXPORT __attribute__((visibility("default")))
