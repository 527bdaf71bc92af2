// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Whether a screen reader is running on the desktop, as the accessibility bus tells every
// program (its ScreenReaderEnabled status on the session bus). False when there is no bus
// or no answer within timeoutMs. It waits for the bus: call it off the windows' thread.
bool screenReaderRunning(int timeoutMs);

} // namespace toolkit
