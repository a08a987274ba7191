#pragma once

namespace klarvis {

// Pictures are megabytes each (a camera frame, a window-sized screenshot). By default glibc's
// allocator raises the size above which a block gets a mapping of its own to the largest block
// freed so far: after one window-sized picture was freed, every smaller picture comes from its
// heaps, and a heap keeps what was freed below a block still in use. On a busy machine, where
// the window holds pictures longer, the process then stays at the high-water mark of a burst.
// A fixed threshold keeps each block of 1 MiB or more in a mapping of its own, returned to the
// system when it is freed. Call once at start, before threads; false where the allocator
// ignores it (a sanitizer's).
bool returnLargeBlocksToSystem();

} // namespace klarvis
