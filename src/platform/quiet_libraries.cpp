/*
 * Points the standard error descriptor at /dev/null while an object lives, then puts back the
 * duplicate taken at the start.
 */
#include "platform/quiet_libraries.h"

#include <fcntl.h>

#include "platform/log.h"

namespace pup {

QuietLibraries::QuietLibraries() : standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a duplicate there would be no way back, so standard error stays as it is.
    if (IsVerbose() || !standardError.IsOpen()) return;
    const FileHandle nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (nowhere.IsOpen()) dup2(nowhere.Get(), STDERR_FILENO);
}

QuietLibraries::~QuietLibraries() {
    if (standardError.IsOpen()) dup2(standardError.Get(), STDERR_FILENO);
}

}  // namespace pup
