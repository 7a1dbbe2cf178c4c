#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace pup {

// What one run of the game is started with.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    glm::ivec2 screenSize{720, 1280};
    // Each is KEY=VALUE, laid over assets/settings.yaml.
    std::vector<std::string> settings;
    uint64_t seed = 1;
};

}  // namespace pup
