// Whole files, read and written with every failure reported.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pup {

// A file operation failed. The message is one line that names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::filesystem::path& path, int errorNumber);
};

// Throws FileError.
std::string ReadFile(const std::filesystem::path& path);

// Empty only when there is no such file. One that exists but cannot be read throws FileError.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);

// Replaces the file so that, whenever the program or the machine stops, it holds either the old bytes or the new.
// Throws FileError.
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder and its parents where they are missing. Throws FileError.
void MakeFolder(const std::filesystem::path& path);

// The baked assets: "assets" beside the executable, or "../share/pupcast" when it is installed.
std::filesystem::path AssetFolder();

}  // namespace pup
