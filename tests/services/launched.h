// The small game with the data object and the services in it, as a launch puts them there.
#pragma once

#include "fakes/small_game.h"
#include "services/service_nodes.h"

namespace pup {

class Launched : public SmallGame {
protected:
    // More than the longest chain of answers at a launch.
    static constexpr int kFramesToSettle = 10;

    void Build() {
        Restart();
        outside.Take();
        BuildServiceNodes(tables);
    }

    void Launch() {
        Build();
        RunFrames(kFramesToSettle);
    }
};

}  // namespace pup
