/*
 * Loads and writes the save as one text under one preferences key. A text that cannot be read is
 * copied to a spare key, and Write holds back until that copy is flushed.
 */
#include "data/save_store.h"

#include "data/save_text.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace pup {

SaveData SaveStore::Load(DateTime now) {
    const std::string text = preferences.Get(kKey).value_or("");
    if (text.empty() || text == "[]") return SaveData(now);
    try {
        return ReadSaveText(text, now);
    } catch (const SaveTextError& error) {
        LogError("the saved game is unreadable ({}); keeping it as \"{}\" and starting a new one", error.what(),
                 CopyAside(text));
        return SaveData(now);
    }
}

// Returns the copy's key.
std::string SaveStore::CopyAside(const std::string& text) {
    const std::string firstKey = std::string(kKey) + ".unreadable";
    std::string key = firstKey;
    // Stops at the first key that is free or already holds this very text, so repeated failures on
    // one text make one copy.
    for (int number = 2; preferences.Get(key).value_or(text) != text; ++number) {
        key = fmt::format("{}.{}", firstKey, number);
    }
    preferences.Set(key, text);
    copyUnflushed = !preferences.Flush();
    return key;
}

void SaveStore::Write(const SaveData& save) {
    if (copyUnflushed) copyUnflushed = !preferences.Flush();
    if (copyUnflushed) return;
    try {
        tempSaveData = WriteSaveText(save);
    } catch (const SaveTextError& error) {
        LogError("Error converting saveData to JSON: {}", error.what());
        // After a failed conversion the last good text of this run is written again, if there is
        // one.
        if (tempSaveData.empty()) return;
    }
    LogDiagnostic("Save size: {} bytes ({:.1f} KB)", tempSaveData.size(), tempSaveData.size() / 1024.0);
    preferences.Set(kKey, tempSaveData);
    preferences.Flush();
}

}  // namespace pup
