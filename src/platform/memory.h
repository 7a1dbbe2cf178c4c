// How the process treats its memory.
#pragma once

namespace pup {

// Makes a large block go back to the system when it is freed. Left alone, the C library learns to keep such blocks, and
// the pages that come and go with the scenes would double the size of the process.
void ReturnLargeBlocksToSystem();

}  // namespace pup
