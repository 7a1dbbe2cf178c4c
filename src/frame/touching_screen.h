// The small mark that plays once wherever the screen is pressed.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class Skeleton;

class TouchingScreen : public Component {
public:
    Ref<Skeleton> handTouch;

    void ActiveTouching();

private:
    void Created() override;
};

}  // namespace pup
