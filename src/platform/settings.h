#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace pup {

// The command line asks for something that does not exist. The programs print the message and end with status 2.
class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The switches of assets/settings.yaml, which explains each. A new one is a member here, a line of the table in
// settings.cpp and an entry in that file.
struct Settings {
    int xmas = 0;
    bool hack = false;
    bool testAPK = false;
    std::string videos = "ready";
    std::string language = "auto";
    bool testTutorial = false;
    bool resetMission = false;
    bool time = false;
    bool testAds = false;
    bool consentRequired = false;
    int rewardquesttutCoin = 3000;

    std::string webClientId;
    std::string adAppKey;
    std::string adTestAppKey;
    std::string firstOpenToken;
    std::string consentTestDevice;
    std::string appIdentifier;

    std::string privacyPolicyPage;
    std::string groupPage;
    std::string videoChannelPage;
    std::string storePage;
    std::string timeService;

    // Reads the file, then applies each KEY=VALUE in turn. A fault of an override throws UsageError.
    static Settings Load(const std::filesystem::path& file, const std::vector<std::string>& overrides = {});
};

}  // namespace pup
