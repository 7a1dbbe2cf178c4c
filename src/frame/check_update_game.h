// The first scene's one behaviour: it asks the store for an update, and then leads to the logo.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class CheckUpdateGame : public Component {
private:
    void Created() override { CheckForUpdate(); }

    void CheckForUpdate();
    void StartImmediateUpdate();
};

}  // namespace pup
