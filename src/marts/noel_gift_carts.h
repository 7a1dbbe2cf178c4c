// Santa and the walking reindeer of the Christmas mart. Each has a cart with a gift, to be won once a visit for a
// video.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class FoodDogmartNoelClick;
class Skeleton;

class NoelGiftCarts : public Component {
public:
    Ref<Skeleton> santaClause;
    Ref<Skeleton> rainDeer;
    std::vector<std::string> santaAnims;
    // The gifts, hidden until they are won, and the offers that stand for them until then.
    Ref<FoodDogmartNoelClick> santaClick;
    Ref<FoodDogmartNoelClick> deerclick;
    Ref<Node> santaOffer;
    Ref<Node> deerOffer;
    // What travels on the reindeer's cart but must not be mirrored with it.
    Ref<Node> deerLoad;

    bool claimSanta = false;
    bool claimDeer = false;

    // The reindeer appears, and then walks up and down the aisle for ever.
    void ReleaseReindeer() { Start(Walk()); }
    void ClickOnSantaAndDeerCart(bool isSanta);

private:
    void Started() override;

    void Santa();
    Routine Walk();
    void SantaReward();
    void DeerReward();
};

}  // namespace pup
