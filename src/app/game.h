#pragma once

#include <memory>
#include <string>

#include "app/launch_options.h"
#include "engine/scene/signal.h"
#include "platform/input.h"

namespace pup {

class WallClock;

// One run of the game: it builds the floors and wires them together. Nothing of it outlives it, so a process can
// launch one after another.
class Game {
public:
    enum class Audience {
        Player,  // A window on the display, sound, and links that open.
        Bot,     // None of these.
    };

    Game(const LaunchOptions& options, Audience audience, const WallClock& clock);
    ~Game();

    // With the name of each event that the first analytics service is sent.
    Signal<const std::string&> eventLogged;

    // Sleeps while the window is minimised, until something happens to it.
    void HandleWindowEvents();
    // Quitting loses the focus, which saves; it throws when the save cannot be stored.
    void Handle(const InputEvent& event);

    // The game and its music stand still under a video.
    void SetVideoShowing(bool showing);
    // One frame of that duration, all but its drawing.
    void Step(float seconds);
    void Draw();

    bool IsMinimised() const { return minimised; }
    bool HasQuit() const { return quit; }

private:
    struct Floors;

    void ApplyPause();
    void Quit();

    std::unique_ptr<Floors> floors;
    bool minimised = false;
    bool videoShowing = false;
    bool quit = false;
};

}  // namespace pup
