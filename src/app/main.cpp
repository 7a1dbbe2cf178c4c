// pupcast: the game in its window.
#include <chrono>
#include <random>
#include <utility>

#include "app/command_line.h"
#include "app/game.h"
#include "platform/clock.h"
#include "platform/data_folder.h"

namespace pup {
namespace {

void Play(LaunchOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::DefaultPath();
    options.seed = std::random_device()();
    // Declared before the game, which takes it by reference, so that it is destroyed after it.
    const SystemClock clock;
    Game game(options, Game::Audience::Player, clock);

    auto lastFrame = std::chrono::steady_clock::now();
    while (true) {
        game.HandleWindowEvents();
        if (game.HasQuit()) return;
        // HandleWindowEvents sleeps while the window is minimised, so this does not spin.
        if (game.IsMinimised()) continue;
        const auto now = std::chrono::steady_clock::now();
        // exchange hands back the previous frame's time and stores this one's, so no time is lost
        // between two steps.
        game.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        game.Draw();
    }
}

}  // namespace
}  // namespace pup

int main(int argc, char** argv) {
    return pup::CommandLine("pupcast", "Pupcast: a dog hosts a food live stream.").Run(argc, argv, pup::Play);
}
