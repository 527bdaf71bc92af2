// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace toolkit {

void keepFreedPictureMemory()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the most the allocator takes from its heap: a full screen's
    // backing store at a density of 2) are reused, and the heap keeps up to twice that free
    // at its top. What the program holds at its largest it then keeps, tens of megabytes,
    // against a thousand page faults and more at every opening.
    constexpr int Largest = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, Largest);
    mallopt(M_TRIM_THRESHOLD, 2 * Largest);
#endif
}

} // namespace toolkit
