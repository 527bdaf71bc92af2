// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reaching the graphical display at start-up. A program started from a menu, or from a
// terminal whose remote session has gone stale, must say in plain words why it cannot show
// a window and how to play all the same, not abort with the toolkit's advice to reinstall.
namespace toolkit {

// The status the program ends with when it has no display to show its windows on.
inline constexpr int NoDisplayExitStatus = 2;

// Whether the environment names a display at all (X, Wayland, or a platform chosen by hand).
bool displayNamed();

// Says on the standard error that no display is named and how to play without one.
void explainNoDisplay(const char *program);

// From this call until displayReached(), a failure of the toolkit to connect to the X
// display named by DISPLAY (nothing answers there, the connection is closed or refused)
// ends the program with plain words and NoDisplayExitStatus instead of an abort. Every
// other message goes where it went before.
void watchDisplayConnection(const char *program);
void displayReached();

} // namespace toolkit
