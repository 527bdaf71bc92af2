// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace toolkit {

// Ends the program at once: every window goes away and none of their closing reactions
// runs; then the ender is called (by default it leaves the event loop).
void endProgram();

// Tests observe the end instead of leaving their own event loop. Empty restores the default.
void setProgramEnder(std::function<void()> ender);

} // namespace toolkit
