// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Keeps the memory of freed pictures for the next ones instead of handing it back to the
// system. Every window that opens allocates a few pictures of megabytes (its backing store,
// its map, its board) and the one that closes frees as many; given back and taken again,
// each of their pages costs a fault, which at a screen's double density or full screen
// took most of a window's opening. Call it once at start-up, before the first window.
void keepFreedPictureMemory();

} // namespace toolkit
