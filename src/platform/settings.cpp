/*
 * Builds a Settings from its defaults, then the YAML file, then the command line's overrides,
 * which therefore win over the file. Both sources go through Apply, which looks the key up in one
 * table of rules, lets the rule parse and store the text, and throws when the key is unknown or
 * the value refused. A bad entry of the file surfaces as a plain runtime_error that names the
 * file, a bad override as UsageError.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/files.h"
#include "platform/parse_number.h"

namespace pup {
namespace {

// How one key's text becomes a member of Settings.
struct Rule {
    std::string expected;
    std::function<bool(Settings&, const std::string&)> apply;
};

// Only the exact lowercase words pass: "True" or "1" stores false and returns false, so Apply
// throws.
Rule Flag(bool Settings::*member) {
    return {"true or false", [=](Settings& settings, const std::string& text) {
                settings.*member = text == "true";
                return text == "true" || text == "false";
            }};
}

// Both bounds are included: with 0 and 1, "1" passes, "2" is stored yet refused, and text that
// ParseNumber cannot read leaves the member alone.
template <typename T>
Rule Number(T Settings::*member, T least, T most) {
    return {fmt::format("a number from {} to {}", least, most), [=](Settings& settings, const std::string& text) {
                const std::optional<T> value = ParseNumber<T>(text);
                if (value) settings.*member = *value;
                return value && *value >= least && *value <= most;
            }};
}

// The lambda keeps its own copy of the choices, as it outlives this call. The match is exact, so
// "EN" is refused where "en" passes.
Rule Choice(std::string Settings::*member, std::vector<std::string> choices) {
    return {fmt::format("one of {}", fmt::join(choices, ", ")), [=](Settings& settings, const std::string& text) {
                settings.*member = text;
                return std::ranges::find(choices, text) != choices.end();
            }};
}

Rule Text(std::string Settings::*member) {
    return {"a text", [=](Settings& settings, const std::string& text) {
                settings.*member = text;
                return true;
            }};
}

// Empty text passes, so a page can be left out; otherwise only the prefix is looked at.
Rule Address(std::string Settings::*member) {
    return {"an https address or nothing", [=](Settings& settings, const std::string& text) {
                settings.*member = text;
                return text.empty() || text.starts_with("https://");
            }};
}

const std::map<std::string, Rule>& Rules() {
    static const std::map<std::string, Rule> rules = {
        {"xmas", Number(&Settings::xmas, 0, 1)},
        {"hack", Flag(&Settings::hack)},
        {"testAPK", Flag(&Settings::testAPK)},
        {"videos", Choice(&Settings::videos, {"ready", "none"})},
        {"language", Choice(&Settings::language, {"auto", "en", "es", "fr"})},
        {"testTutorial", Flag(&Settings::testTutorial)},
        {"resetMission", Flag(&Settings::resetMission)},
        {"time", Flag(&Settings::time)},
        {"testAds", Flag(&Settings::testAds)},
        {"consentRequired", Flag(&Settings::consentRequired)},
        {"rewardquesttutCoin", Number(&Settings::rewardquesttutCoin, 0, 1000000)},
        {"webClientId", Text(&Settings::webClientId)},
        {"adAppKey", Text(&Settings::adAppKey)},
        {"adTestAppKey", Text(&Settings::adTestAppKey)},
        {"firstOpenToken", Text(&Settings::firstOpenToken)},
        {"consentTestDevice", Text(&Settings::consentTestDevice)},
        {"appIdentifier", Text(&Settings::appIdentifier)},
        {"privacyPolicyPage", Address(&Settings::privacyPolicyPage)},
        {"groupPage", Address(&Settings::groupPage)},
        {"videoChannelPage", Address(&Settings::videoChannelPage)},
        {"storePage", Address(&Settings::storePage)},
        {"timeService", Address(&Settings::timeService)},
    };
    return rules;
}

void Apply(Settings& settings, const std::string& key, const std::string& value) {
    const auto rule = Rules().find(key);
    if (rule == Rules().end()) throw UsageError(fmt::format("unknown setting \"{}\"", key));
    // A refused value may already be in settings here, but both callers fill a local that is lost
    // when this throws.
    if (!rule->second.apply(settings, value)) {
        throw UsageError(fmt::format("the setting \"{}\" must be {}, not \"{}\"", key, rule->second.expected, value));
    }
}

Settings ReadSettingsFile(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    try {
        Settings settings;
        for (const auto& [key, value] : YAML::Load(text).as<std::map<std::string, std::string>>()) {
            Apply(settings, key, value);
        }
        return settings;
    } catch (const std::runtime_error& error) {
        // YAML's faults and Apply's UsageError both derive from runtime_error and lose their own
        // type here.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file, const std::vector<std::string>& overrides) {
    Settings settings = ReadSettingsFile(file);
    for (const std::string& assignment : overrides) {
        // Splits at the first equals sign, so "adAppKey=a=b" gives the value "a=b", and
        // "adAppKey=" clears the setting.
        const size_t equals = assignment.find('=');
        if (equals == std::string::npos) throw UsageError(fmt::format("--set needs KEY=VALUE, not \"{}\"", assignment));
        Apply(settings, assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    return settings;
}

}  // namespace pup
