// The companion spirit in the menu. It floats about the room, shows its trick now and then, and pays its coins once a
// calendar day.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "platform/date_time.h"

namespace pup {

class Skeleton;
class Text;

class SpiritProperty : public Component {
public:
    Ref<Node> spiritBody;  // what moves: the spirit and its two buttons; hidden until there is a spirit
    Ref<Skeleton> spirit;
    Ref<Node> wanderFrame;  // beside the body: the space that destinations are drawn in
    Ref<Node> claimBTn;
    Ref<Text> coinText;
    Ref<Node> countTimeBtn;  // the greyed button that counts down
    Ref<Text> coinGrayText;
    Ref<Text> timeText;

    // Shows that spirit, idling.
    void Dress(int index);
    // Offers the coins or counts down to them, and sets off the wandering the first time.
    void SpiritMoving();
    void ClaimRewardSpirit();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void ClickOnSpiritShop();
    void OfferCoins();
    void ActiveCountDown();
    void DisplayTime();
    Routine ChangeDestination();
    Vec2 GetDestination() const;
    void ActiveSpecialMovement();
    void CompleteFunc(const std::string& animation);

    int Reward() const;
    double& SecondsLeft() const;

    bool isMoving = false;
    int indexDecor = 0;  // the spirit shown
    DateTime tomorrow;   // the midnight that it counts down to
};

}  // namespace pup
