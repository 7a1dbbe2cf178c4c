// Owns the engine's systems and runs them in the order of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/signal.h"
#include "platform/input.h"

namespace pup {

class Preferences;
struct Viewport;

// It needs an OpenGL context only to draw or capture, and must then be destroyed before that context.
class Engine {
public:
    struct Options {
        std::filesystem::path assetFolder;
        int screenWidth = 720;
        int screenHeight = 1280;
        uint64_t seed = 0;
        Audio::Output sound = Audio::Output::Silent;
        std::vector<std::string> systemLanguages;
    };

    Engine(const Options& options, Preferences& preferences);
    ~Engine();

    // First thing in a frame: the moment for answers from outside.
    Signal<> frameBegan;

    // Kept for the next frame.
    void Handle(const InputEvent& event);
    // Ends the last frame, and runs the next up to its drawing.
    void Step(float seconds);
    void Draw(const Viewport& viewport);

private:
    struct Systems;

    std::unique_ptr<Systems> systems;
};

}  // namespace pup
