// The clock on the menu's bonus button: a countdown while the bonus is locked, and a marker once it is ready.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class Text;

class BonusClock : public Component {
public:
    Ref<Node> notiBonusTimeDone;
    Ref<Node> clockGrayObj;
    Ref<Text> clockTime;

    // Shows how the saved bonus time stands now, and keeps counting until it has come.
    void CheckBonus();

private:
    void Update() override;

    bool isCountDown = false;
};

}  // namespace pup
