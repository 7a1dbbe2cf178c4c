#pragma once

#include <filesystem>

#include "platform/file_handle.h"

namespace pup {

// The folder of the player's save and photos, locked against a second copy of the game for as long as this lives.
class DataFolder {
public:
    // Makes the folder when it is missing. Throws when it cannot, and when another copy holds it.
    explicit DataFolder(std::filesystem::path path);

    // $XDG_DATA_HOME/pupcast, or that variable's usual default under the home folder.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path PreferencesPath() const { return PreferencesIn(path); }
    static std::filesystem::path PreferencesIn(const std::filesystem::path& folder) { return folder / "prefs"; }

private:
    std::filesystem::path path;
    FileHandle lock;
};

}  // namespace pup
