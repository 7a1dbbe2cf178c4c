// Every text that the player reads, by term, in each language. A folder holds `languages.yaml` and any number of
// other YAML files of `term: {en: ..., es: ..., fr: ...}`.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/scene/sole.h"

namespace pup {

class Preferences;

class Localisation : public Sole<Localisation> {
public:
    struct Language {
        std::string code;
        std::string name;  // In the language itself.
    };

    static constexpr const char* kPreferenceKey = "language";

    // Starts in the remembered language, or else the first of the system's that we have, or else our first.
    // Throws AssetError for a term that is given twice or lacks a translation.
    Localisation(std::filesystem::path folder, Preferences& preferences, const std::vector<std::string>& systemCodes);

    Signal<> changed;

    const std::vector<Language>& Languages() const { return languages; }
    const Language& Current() const { return languages[current]; }
    // Changes to the language of that code or name and remembers it. False when there is none.
    bool SetLanguage(std::string_view codeOrName);
    // The same for this run only.
    bool UseLanguage(std::string_view codeOrName);

    bool HasTerm(std::string_view term) const { return terms.contains(term); }
    // Throws AssetError for an unknown term.
    const std::string& Translate(std::string_view term) const;

private:
    struct Term {
        std::string file;
        std::vector<std::string> translations;  // In the order of the languages.
    };

    void LoadLanguages(const std::filesystem::path& file);
    void LoadTerms(const std::filesystem::path& file);

    std::filesystem::path folder;
    Preferences& preferences;
    std::vector<Language> languages;
    std::map<std::string, Term, std::less<>> terms;
    size_t current = 0;
};

// The term's text in the current language.
inline const std::string& Translate(std::string_view term) {
    return Localisation::Get().Translate(term);
}

}  // namespace pup
