/*
 * Writes and reads the save in a data folder through `FolderPreferences`, under the key that the
 * game's own store uses. To learn what quitting would save, it lets a forked copy quit and then
 * reads the folder.
 */
#include "bot/stored_save.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "bot/bot.h"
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

std::optional<std::string> SaveLeftByQuitting(Bot& bot, const std::filesystem::path& dataFolder,
                                              const std::function<void()>& first) {
    // The copy has its own memory, so its changes do not reach this process, but both share the
    // files on disk.
    const pid_t copy = fork();
    if (copy < 0) throw std::runtime_error("cannot copy the game");
    if (copy == 0) {
        try {
            if (first) first();
            bot.Quit();
        } catch (const std::exception&) {
            _exit(EXIT_FAILURE);
        }
        // `_exit` skips exit handlers and does not flush the output buffers copied from the
        // parent, whose text would otherwise appear twice.
        _exit(EXIT_SUCCESS);
    }
    // Starting at -1 makes a failed `waitpid` count as a failure.
    int status = -1;
    waitpid(copy, &status, 0);
    if (status != 0) bot.Fail("a copy of the game could not quit");
    return SaveStoredIn(dataFolder);
}

}  // namespace pup
