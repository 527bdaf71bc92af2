// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>

namespace threads {

// Why the program's end waits for finished threads to be gone: a thread is finished for Qt as
// soon as its run is over, but the system thread goes on a moment to free what it holds, Qt's
// record of the thread among it. Qt 6.4's own end withdraws the hook that frees that record,
// so a thread that gets there after it, as can happen on a busy machine, leaves the record
// unfreed: a leak at every such end, which the leak checker reports.

// Waits, at most `most`, for the system thread of this number (its gettid(); 0 for none) to
// be gone from the process.
void waitUntilGone(qint64 threadId, std::chrono::milliseconds most);

// Makes the program's end wait, a moment at most, for the threads that Qt ends with the
// application object (those of its thread pools, which draw big pictures in parts) to be gone.
// Called once while the program runs, before the application object goes; later calls do
// nothing.
void waitAtTheEndForQtsThreads();

} // namespace threads
