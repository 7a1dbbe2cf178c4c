/*
 * Stores strings by key, in a folder with a file to each key or in memory. In both, Set only puts
 * the value in unflushed, where Get looks first, and Flush moves it to the store. A value that
 * could not be stored stays in unflushed for the next Flush.
 */
#include "platform/preferences.h"

#include "platform/files.h"
#include "platform/log.h"

namespace pup {

FolderPreferences::FolderPreferences(std::filesystem::path folder) : folder(std::move(folder)) {}

std::optional<std::string> FolderPreferences::Get(const std::string& key) const {
    if (const auto found = unflushed.find(key); found != unflushed.end()) return found->second;
    return ReadFileIfPresent(FileOf(key));
}

void FolderPreferences::Set(const std::string& key, std::string value) {
    unflushed[key] = std::move(value);
}

bool FolderPreferences::Flush() {
    // One failed key does not stop the others: each is tried, and only those stored are erased.
    std::erase_if(unflushed, [this](const auto& entry) { return Store(entry.first, entry.second); });
    return unflushed.empty();
}

std::filesystem::path FolderPreferences::FileOf(const std::string& key) const {
    return folder / key;
}

// Turns a FileError into a logged false, so that Flush can carry on.
bool FolderPreferences::Store(const std::string& key, const std::string& value) const {
    try {
        MakeFolder(folder);
        WriteFileSafely(FileOf(key), value);
        return true;
    } catch (const FileError& error) {
        LogError("{}", error.what());
        return false;
    }
}

std::optional<std::string> MemoryPreferences::Get(const std::string& key) const {
    // The order matters: a newer unflushed value hides the stored one.
    for (const auto* values : {&unflushed, &stored}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::nullopt;
}

void MemoryPreferences::Set(const std::string& key, std::string value) {
    unflushed[key] = std::move(value);
}

bool MemoryPreferences::Flush() {
    if (failFlushes) return false;
    for (auto& [key, value] : unflushed) stored[key] = std::move(value);
    unflushed.clear();
    return true;
}

}  // namespace pup
