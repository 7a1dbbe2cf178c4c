#pragma once

#include <unistd.h>

#include <utility>

namespace pup {

// Owns a file descriptor, which may be the -1 of a failed open.
class FileHandle {
public:
    explicit FileHandle(int descriptor) : descriptor(descriptor) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (IsOpen()) Close();
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Get() const { return descriptor; }
    // Some file systems report a failed write only here.
    bool Close() { return close(std::exchange(descriptor, -1)) == 0; }

private:
    int descriptor;
};

}  // namespace pup
