/*
 * Starts the analytics services and then applies the remote configuration in a chain of callbacks:
 * dependency check, defaults, fetch, activation, values. The chain leads on to the consent step
 * through CallGDPR, after a failed fetch as well as after the values are applied. The order of
 * remoteDefault ties the parts together, since kinds and uses are looked up by position.
 */
#include "services/my_analytics.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/parse_number.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/remote_config.h"
#include "platform/services/second_analytics.h"

namespace pup {
namespace {

enum class Kind { Float, Text, Bool, Int };

// Runs parallel to remoteDefault: entry 3 is Bool for spareBool3, entry 6 is Int for
// rewardquesttutCoin. An entry added or moved there must be added or moved here, and the positions
// below adjusted.
constexpr std::array kRemoteKinds{Kind::Float, Kind::Text, Kind::Text, Kind::Bool, Kind::Float,
                                  Kind::Bool,  Kind::Int,  Kind::Int,  Kind::Text};
constexpr size_t kTutorialCoinsPosition = 6;
constexpr size_t kXmasPosition = 8;

std::string_view Trimmed(std::string_view text) {
    constexpr char kBlanks[] = " \t\r\n";
    // For blank text the search returns npos, which min cuts to the size, so everything is
    // removed. Below, npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> ParseRemote(std::string_view text) {
    text = Trimmed(text);
    // One leading plus is dropped, so "+5" is parsed as "5".
    return ParseNumber<Number>(text.substr(text.starts_with('+') ? 1 : 0));
}

bool Parses(std::string text, Kind kind) {
    switch (kind) {
        case Kind::Text: return true;
        case Kind::Int: return ParseRemote<int>(text).has_value();
        case Kind::Float:
            // The text is a copy, so it can be altered: "3,000" is parsed as "3000".
            std::erase(text, ',');  // thousands
            return ParseRemote<float>(text).has_value();
        case Kind::Bool:
            for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));
            return Trimmed(text) == "true" || Trimmed(text) == "false";
    }
    return false;
}

}  // namespace

void MyAnalytics::Created() {
    BecomeTheOne(instanceAnalytics, *this);
}

void MyAnalytics::Started() {
    Outside().analytics.CheckDependencies([self = Ref(*this)](bool available) {
        if (self && available) self->InitRemoteConfig();
    });
    Outside().secondAnalytics.Initialize();
    Outside().attribution.IsEnabled([](bool enabled) { LogDiagnostic("Attribution enabled: {}", enabled); });
}

void MyAnalytics::InitRemoteConfig() {
    RemoteConfig::Values defaults;
    for (const auto& [key, value] : remoteDefault) {
        // A repeated key ends the start-up here: nothing is fetched and analyticsInitDone stays
        // false.
        if (!defaults.emplace(key, value).second) return LogError("the remote key \"{}\" has two defaults", key);
    }
    Outside().remoteConfig.SetDefaults(std::move(defaults), Call(*this, &MyAnalytics::FetchDataAsync));
    // Set without waiting for the fetch, so events can be logged while it is still under way.
    analyticsInitDone = true;
}

void MyAnalytics::FetchDataAsync() {
    Outside().remoteConfig.Fetch([self = Ref(*this)](bool succeeded) {
        if (self) self->FetchComplete(succeeded);
    });
}

void MyAnalytics::FetchComplete(bool succeeded) {
    if (!succeeded) return DataController::ins->CallGDPR();
    Outside().remoteConfig.Activate();
    if (!ApplyRemoteValues()) return;
    LogDiagnostic("Remote configuration: xmas is {}", DataParam::Get().remote.xmas);
    DataController::ins->CallGDPR();
    remoteConfigApplied.Emit();
}

// Stops at the first value that does not parse.
bool MyAnalytics::ApplyRemoteValues() const {
    DataParam::RemoteConfigData& remote = DataParam::Get().remote;
    for (size_t position = 0; position < kRemoteKinds.size(); ++position) {
        const std::string& key = remoteDefault.at(position).key;
        const std::string text = Outside().remoteConfig.Value(key);
        // Values before the failing one stay applied. A bad entry 7 leaves the new coin reward in
        // place and xmas as it was.
        if (!Parses(text, kRemoteKinds[position])) {
            LogDiagnostic("Remote configuration: \"{}\" is no value for {}", text, key);
            return false;
        }
        if (position == kTutorialCoinsPosition)
            remote.rewardquesttutCoin =
                *ParseRemote<int>(text);  // NOLINT(bugprone-unchecked-optional-access): it parses
        // Compares the raw text, so exactly "0" turns it off and "1" turns it on.
        if (position == kXmasPosition) remote.xmas = text != "0";
    }
    return true;
}

}  // namespace pup
