// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace voice {

// Asks whether a screen reader is running on the desktop, as the accessibility bus tells every
// program (its ScreenReaderEnabled status on the session bus), and goes on at once: answer is
// called once, later, on the thread of context (the windows' thread), with false when there is
// no bus or no answer within timeoutMs. Nothing is called once context is gone.
//
// The question is asked on the windows' thread and never from a thread of ours: the bus's
// connection is Qt's own, made and ended by Qt's D-Bus thread with the program, and a thread
// that ends before the program must not be the one that first asked for it.
void askWhetherAScreenReaderRuns(QObject *context, int timeoutMs, std::function<void(bool running)> answer);

} // namespace voice
