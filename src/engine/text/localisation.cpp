/*
 * Loads the languages and their terms from a folder of YAML and keeps the current language as an
 * index. The languages are read first, because each term is checked against them and stores its
 * translations in their order, so that `current` picks from both lists. The start tries the stored
 * preference, then the system's codes, and otherwise stays at index 0. A change emits `changed`,
 * so that listeners can translate again.
 */
#include "engine/text/localisation.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <set>

#include "engine/scene/asset_error.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace pup {
namespace {

constexpr const char* kLanguagesFile = "languages.yaml";

// Hands `read` the key and the value of each entry of the file, in the order written.
template <class Read>
void ForEachEntry(const std::filesystem::path& file, Read read) {
    try {
        // An empty file parses as null and yields no entries. YAML conversions that fail inside
        // `read` are caught below too, so they also name the file.
        const YAML::Node document = YAML::Load(ReadFile(file));
        if (!document.IsMap() && !document.IsNull()) throw AssetError(file, "expected lines of 'key: value'");
        for (const auto& entry : document) read(entry.first.template as<std::string>(), entry.second);
    } catch (const YAML::Exception& error) {
        throw AssetError(file, error.what());
    }
}

}  // namespace

Localisation::Localisation(std::filesystem::path textFolder, Preferences& preferences,
                           const std::vector<std::string>& systemCodes)
    : folder(std::move(textFolder)), preferences(preferences) {
    LoadLanguages(folder / kLanguagesFile);
    // A directory is listed in no particular order. The set sorts the paths, so a term given in
    // two files is reported against the same one on each run.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const auto& file : files) {
        if (file.extension() == ".yaml" && file.filename() != kLanguagesFile) LoadTerms(file);
    }

    // UseLanguage leaves the preferences alone, so a language picked from the system's codes is
    // not saved as the player's choice.
    if (UseLanguage(preferences.Get(kPreferenceKey).value_or(""))) return;
    for (const std::string& code : systemCodes) {
        if (UseLanguage(code)) return;
    }
}

bool Localisation::SetLanguage(std::string_view codeOrName) {
    if (!UseLanguage(codeOrName)) return false;
    // The code is stored even when the match was by name.
    preferences.Set(kPreferenceKey, Current().code);
    preferences.Flush();
    return true;
}

bool Localisation::UseLanguage(std::string_view codeOrName) {
    const auto found = std::ranges::find_if(languages, [&](const Language& language) {
        return language.code == codeOrName || language.name == codeOrName;
    });
    if (found == languages.end()) return false;
    // The index moves before the signal, so listeners already translate into the new language.
    if (&*found != &Current()) {
        current = found - languages.begin();
        changed.Emit();
    }
    return true;
}

const std::string& Localisation::Translate(std::string_view term) const {
    const auto found = terms.find(term);
    if (found == terms.end()) throw AssetError(folder, fmt::format("no term named '{}'", term));
    return found->second.translations[current];
}

void Localisation::LoadLanguages(const std::filesystem::path& file) {
    ForEachEntry(file, [&](const std::string& code, const YAML::Node& name) {
        languages.push_back({code, name.as<std::string>()});
    });
    if (languages.empty()) throw AssetError(file, "no languages");
}

void Localisation::LoadTerms(const std::filesystem::path& file) {
    ForEachEntry(file, [&](const std::string& name, const YAML::Node& texts) {
        // It throws, so the checks below need no return after it.
        const auto fail = [&](const std::string& problem) {
            throw AssetError(file, fmt::format("the term '{}' {}", name, problem));
        };
        const auto [term, isNew] = terms.try_emplace(name, Term{file.filename()});
        if (!isNew) fail("is already in " + term->second.file);
        for (const Language& language : languages) {
            if (!texts.IsMap() || !texts[language.code] || !texts[language.code].IsScalar()) {
                fail("has no text for " + language.code);
            }
            term->second.translations.push_back(texts[language.code].Scalar());
        }
        // Between braces, a comma outside quotes cuts the text short and makes a key of the rest.
        if (texts.size() > languages.size()) fail("has an unknown language, or a comma outside quotes");
    });
}

}  // namespace pup
