#include "app/large_blocks.h"

#include <malloc.h>

namespace klarvis {

bool returnLargeBlocksToSystem()
{
    // Far below a picture (640 x 480 x 4 is 1.2 MB), far above the many small blocks.
    constexpr int kThreshold = 1 << 20;
    return ::mallopt(M_MMAP_THRESHOLD, kThreshold) == 1;
}

} // namespace klarvis
