// One claim: a shower of coins that flies to the counter and credits its reward as they land.
#pragma once

#include "engine/anim/ease.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace pup {

class Text;

// How a scene's claims look.
struct ClaimLook {
    Ref<Text> coin;               // the counter's number
    Ref<Node> target;             // where the coins fly to
    Template animatedCoinPrefab;  // shown at a scale of 0.1
    int maxCoins = 10;
    Ease easeType = Ease::InBack;  // of the flight to the counter
    float delay = 0.1f;            // between a coin's scattering and that flight
    float moveCoinSpeed = 0.7f;    // the flight's seconds
};

class CoinClaim : public Component {
public:
    CoinClaim(const ClaimLook& look, int reward) : look(look), reward(reward), owed(reward) {}

    // `landed` runs once the last coin has.
    void Begin(Node& origin, Action landed);
    // What has not landed yet.
    int Owed() const { return owed; }
    // Credits it at once. The coins fly on, worth nothing.
    void Settle() { Credit(owed); }

private:
    Routine ReleaseCoins(Ref<Node> origin);
    Routine FlyCoin(Vec2 from);
    void Credit(int amount);

    const ClaimLook& look;
    const int reward;
    int owed;
    int countCoinFly = 0;  // the coins that have landed
    Action flyCoinComplete;
};

}  // namespace pup
