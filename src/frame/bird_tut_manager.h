// Gives an animation's end the call of the tutorial bird.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class BirdTutManager : public Component {
public:
    void OnEventEndAnim();
};

}  // namespace pup
