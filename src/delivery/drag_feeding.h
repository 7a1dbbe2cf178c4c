// Feeding by hand: a dish or a portion follows the finger, and is bitten or drunk when it reaches the dog's mouth.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace pup {

class DogDeliveryController;
class ItemDeliveryController;

class DragFeeding : public Component {
public:
    static constexpr float kSpeedDragObj = 5;  // world units a second

    Ref<DogDeliveryController> dog;
    LayerMask lm = 0;  // the mouth's layers

    Ref<ItemDeliveryController> itemTemp;  // the dish that is held
    bool inCollider = false;               // and it is near the mouth

    // Lets go of whatever is held.
    void UpFunc();

private:
    void Update() override;

    void DownFunc();
    void DragFunc();
    Vec2 FingerPoint() const;
    Vec2 ClaimPositionCurrentObj();
    void NearMouth();
    void AtMouth();
    void Sip();
    void BiteWhole();
    void BitePortion();
    void BiteHeldPortion();
    void LeaveMouth();
    void EndHold();
    void DoneItemFunc();

    Vec2 claimPos{0, 0};  // where the carried thing is
};

}  // namespace pup
