// The tutorial's pointing hand. By itself it is the menu's, which points at the start-live button and then at the
// making button.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pup {

class TutorialManager : public Component {
public:
    Ref<Node> handHint;
    Ref<Node> maskTutorial;  // the highlight over the pointed control

    // What the menu's hand points at.
    Ref<Node> startLiveStreamTrans;
    Ref<Node> makingbtn;

    // Shows the hint that the menu's hint stage calls for, if any.
    void ActiveHint();
    // `name` is only for the log.
    void DeActiveHint(const std::string& name);

protected:
    void Enabled() override { ActiveHint(); }

private:
    void PointAt(const Node& control);
};

}  // namespace pup
