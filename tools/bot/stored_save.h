// The save as it lies in a data folder, for setting a run up and for checking what it left.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pup {

void StoreSaveIn(const std::filesystem::path& dataFolder, const std::string& text);
std::optional<std::string> SaveStoredIn(const std::filesystem::path& dataFolder);

}  // namespace pup
