#pragma once

#include <string>

namespace pup {

class Bot;

// What `play on` does in a mode's scene: finish the mode from wherever it is, up to the change to the menu or beyond.
// Each mode's file defines its own as a constant:
//     const PlayOn kMartOn(scene::kDogmart, FinishMart);
class PlayOn {
public:
    PlayOn(std::string sceneName, void (*finish)(Bot&));

    // Does nothing in a scene that is no mode's.
    static void FinishRunningMode(Bot& bot);
};

}  // namespace pup
