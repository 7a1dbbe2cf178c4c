#pragma once

#include "platform/file_handle.h"

namespace pup {

// Discards standard error for as long as it lives, for libraries that write there unasked. With --verbose it does not.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();

private:
    FileHandle standardError;
};

}  // namespace pup
