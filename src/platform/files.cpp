/*
 * Reads and replaces whole files through POSIX calls, turning failures into FileError with the
 * errno of the failed step. WriteFileSafely writes a draft, syncs it, renames it over the target
 * and then syncs the folder; that order is what keeps the old bytes whole until the new ones are
 * on the disk.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>

#include "platform/file_handle.h"

namespace pup {
namespace {

namespace fs = std::filesystem;

bool WriteAll(const FileHandle& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, or be interrupted by a signal; the loop then
        // goes on with the rest.
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool SyncFolderOf(const fs::path& path) {
    // Made absolute first, because a bare file name has an empty parent path.
    const FileHandle folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.IsOpen() && fsync(folder.Get()) == 0;
}

}  // namespace

FileError::FileError(std::string_view action, const fs::path& path, int errorNumber)
    : std::runtime_error(fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(errorNumber))) {}

std::string ReadFile(const fs::path& path) {
    const FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) throw FileError("read", path, errno);
    std::string bytes;
    char chunk[16384];
    // Zero is the end of the file; an interrupted read is tried again.
    while (const ssize_t count = read(file.Get(), chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) throw FileError("read", path, errno);
        if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
}

std::optional<std::string> ReadFileIfPresent(const fs::path& path) {
    // A link whose target is out of reach is present, and unreadable.
    std::error_code reason;
    // Looks at the link itself without following it, so a dangling link goes on to ReadFile and
    // throws.
    if (fs::symlink_status(path, reason).type() == fs::file_type::not_found) return std::nullopt;
    return ReadFile(path);
}

void WriteFileSafely(const fs::path& path, std::string_view bytes) {
    // In the target's own folder, since rename cannot cross file systems.
    const fs::path draft = path.parent_path() / ("." + path.filename().string() + ".new");
    FileHandle file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    const bool replaced = file.IsOpen() && WriteAll(file, bytes) && fsync(file.Get()) == 0 && file.Close() &&
                          rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) {
        // Saved first, because unlink may overwrite errno.
        const int reason = errno;
        unlink(draft.c_str());
        throw FileError("write", path, reason);
    }
    // By now the new bytes are already in place under the target's name, even if this throws.
    if (!SyncFolderOf(path)) throw FileError("sync the folder of", path, errno);
}

void MakeFolder(const fs::path& path) {
    std::error_code reason;
    fs::create_directories(path, reason);
    if (reason) throw FileError("make the folder", path, reason.value());
}

fs::path AssetFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programs / "assets";
    const fs::path installed = programs.parent_path() / "share" / "pupcast";
    // The folder beside the executable wins if it exists, and is also the answer when neither
    // does.
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

}  // namespace pup
