#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "bot/bot.h"
#include "data/save_data.h"
#include "platform/temporary_folder.h"

namespace pup {

// The fixture of tests that play the whole game: set `options` and prepare a save, then Launch.
class PlayTest : public testing::Test {
protected:
    PlayTest() { options.launch.dataFolder = folder.Path(); }

    void Set(std::string keyAndValue) { options.launch.settings.push_back(std::move(keyAndValue)); }
    // Stores the text that the next launch will find as its save.
    void PrepareSave(const std::string& json);
    // What is on disk, which changes only when the game loses the focus.
    std::optional<std::string> StoredSave() const;

    Bot& Launch();
    // Launches as a returning player, who gets no story, no tutorial and no introduction, and goes to the idle menu.
    Bot& LaunchHome(int level = 1, int coins = 0);
    // Quits as a player would. The next launch starts at the time this one ended.
    void Quit();
    Bot& Relaunch(double hoursAway = 0);
    // What quitting now would leave. A copy of the process quits, and this one plays on.
    SaveData SaveAfterQuitting();
    // Runs the bot's commands, one a line, and gives what they print.
    std::string RunScript(const std::string& lines);

    // Whether a node of that name is active.
    static bool Shows(const std::string& path) { return !Target(path).Nodes().empty(); }

    TemporaryFolder folder;
    BotOptions options;
    std::unique_ptr<Bot> bot;
};

}  // namespace pup
