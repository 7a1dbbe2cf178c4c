/*
 * Fixes the C library's mmap threshold at 1 MiB, which stops it from adapting.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace pup {

void ReturnLargeBlocksToSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace pup
