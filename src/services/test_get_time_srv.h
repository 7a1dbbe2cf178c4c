// Asks a public time service for the time and logs the answer. Nothing in the game depends on it.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class TestGetTimeSrv : public Component {
private:
    void Started() override;
};

}  // namespace pup
