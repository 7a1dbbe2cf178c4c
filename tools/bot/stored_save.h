// The save as it lies in a data folder, for setting a run up and for checking what it left.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pup {

class Bot;

void StoreSaveIn(const std::filesystem::path& dataFolder, const std::string& text);
std::optional<std::string> SaveStoredIn(const std::filesystem::path& dataFolder);
// What quitting now would leave in the bot's data folder. A copy of the process runs `first`, quits and ends, so that
// this one plays on; the folder then holds the copy's save.
std::optional<std::string> SaveLeftByQuitting(Bot& bot, const std::filesystem::path& dataFolder,
                                              const std::function<void()>& first = {});

}  // namespace pup
