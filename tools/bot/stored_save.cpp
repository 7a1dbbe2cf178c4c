#include "bot/stored_save.h"

#include <stdexcept>

#include "data/save_store.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace pup {

void StoreSaveIn(const std::filesystem::path& dataFolder, const std::string& text) {
    FolderPreferences preferences(DataFolder::PreferencesIn(dataFolder));
    preferences.Set(SaveStore::kKey, text);
    if (!preferences.Flush()) throw std::runtime_error("the save could not be stored");
}

std::optional<std::string> SaveStoredIn(const std::filesystem::path& dataFolder) {
    return FolderPreferences(DataFolder::PreferencesIn(dataFolder)).Get(SaveStore::kKey);
}

}  // namespace pup
