/*
 * Ties a folder in the system's temporary directory to an object's lifetime.
 */
#include "platform/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

#include "platform/files.h"

namespace pup {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pupcast-XXXXXX";
    // Replaces the six X's in place, so name holds the real path afterwards.
    if (!mkdtemp(name.data())) throw FileError("make the folder", name, errno);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal cannot throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace pup
