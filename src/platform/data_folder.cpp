#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files.h"

namespace pup {
namespace {

int OpenFolder(const std::filesystem::path& path) {
    MakeFolder(path);
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw FileError("open the data folder", path, errno);
    return descriptor;
}

}  // namespace

// The lock is on the folder itself: it needs no room on the disk, and the system lifts it however the game ends.
DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)), lock(OpenFolder(path)) {
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) throw FileError("lock the data folder", path, errno);
    throw std::runtime_error("another copy of the game is already running in " + path.string());
}

std::filesystem::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "pupcast";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/pupcast";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

}  // namespace pup
