// Keeps the save in the preferences, and never writes over a text that it could not read without keeping a copy.
#pragma once

#include <string>

#include "data/save_data.h"

namespace pup {

class Preferences;

class SaveStore {
public:
    static constexpr char kKey[] = "savegamedata";

    explicit SaveStore(Preferences& preferences) : preferences(preferences) {}

    // A new record when there is no save or it makes no sense. One that cannot even be opened throws FileError.
    SaveData Load(DateTime now);
    void Write(const SaveData& save);

private:
    std::string CopyAside(const std::string& text);

    Preferences& preferences;
    std::string tempSaveData;  // the last text made in this run
    bool copyUnflushed = false;
};

}  // namespace pup
