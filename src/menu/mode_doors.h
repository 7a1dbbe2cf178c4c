// The menu's doors to the marts and to delivery: which are open at the player's level, their first-visit badges, and
// the popups that introduce them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pup {

class Button;

class ModeDoors : public Component {
public:
    // The levels, as the player counts them, at which the doors open.
    static constexpr int kMartLevel = 3;
    static constexpr int kDeliveryLevel = 4;

    // The open and the locked look of each.
    Ref<Node> openDogmartBTN;
    Ref<Node> grayDogmartBTN;
    Ref<Node> openDeliveryBTN;
    Ref<Node> grayDeliveryBTN;
    Template dogmartPopup;
    Template deliveryPopup;

    void Display();
    // Opens the introductions that a level-up has asked for, or that are still to come from an earlier launch.
    void IntroduceNewModes();

    void OpenMinimart(Ref<Button> pressed);
    void OpenMinimartNoel(Ref<Button> pressed);
    void OpenDelivery();
};

}  // namespace pup
