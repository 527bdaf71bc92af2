// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Makes the program's end wait, a moment at most, for the threads that Qt ends with the
// application object (those of its thread pools, which draw big pictures in parts) to be gone.
// Called once while the program runs, before the application object goes; later calls do
// nothing.
//
// Why: a thread is finished for Qt as soon as its run is over, but the system thread goes on a
// moment to free what it holds, Qt's record of the thread among it. Qt 6.4's own end withdraws
// the hook that frees that record, so a thread that gets there after it, as can happen on a busy
// machine, leaves the record unfreed: a leak at every such end, which the leak checker reports.
void waitAtTheEndForQtsThreads();

} // namespace toolkit
