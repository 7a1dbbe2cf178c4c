// Base of the two popups that have no animator: a tween grows the panel, and closing takes it away at once.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Button;

class GrowingPopup : public Component {
public:
    Ref<Node> popup;  // the panel
    std::vector<Ref<Button>> btns;
    float popupspeed = 0.3f;

protected:
    // The buttons wake when the panel has its full size.
    void Grow();
    void Dismiss();
    void EnableButtons(bool enable);
};

}  // namespace pup
