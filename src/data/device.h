// What the game is given from outside for one run: its settings, the clock, the preferences and the services.
#pragma once

#include <filesystem>

#include "engine/scene/sole.h"
#include "platform/clock.h"
#include "platform/services/services.h"
#include "platform/settings.h"

namespace pup {

class Preferences;

class Device : public Sole<Device> {
public:
    Device(const Settings& settings, const WallClock& clock, Preferences& preferences, const Services& services,
           std::filesystem::path dataFolder)
        : settings(settings),
          clock(clock),
          preferences(preferences),
          services(services),
          dataFolder(std::move(dataFolder)) {}

    const Settings& settings;
    const WallClock& clock;
    Preferences& preferences;
    const Services services;
    const std::filesystem::path dataFolder;  // where photos are kept
};

inline DateTime Now() {
    return Device::Get().clock.Now();
}

inline const Services& Outside() {
    return Device::Get().services;
}

}  // namespace pup
