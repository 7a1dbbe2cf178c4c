// The remote-configuration service: texts by key that replace the game's defaults.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace pup {

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
    // Always asks the source: nothing is taken from a cache.
    virtual void Fetch(std::function<void(bool succeeded)> done) = 0;
    // Puts the fetched values in force.
    virtual void Activate() = 0;
    // The value in force, else the default, else the empty text.
    virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace pup
