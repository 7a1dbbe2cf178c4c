#include "content/content_check.h"
#include "frame/coin_claim.h"

namespace pup {
namespace {

// A claim is paid in equal coins, and would lose a remainder.
TEST_F(ContentCheck, MissionsAndInvitationsPayWhatTheyShow) {
    const int coinsInAClaim = ClaimLook().maxCoins;
    for (const auto& mission : tables.inputData.misionInfos) {
        EXPECT_GT(mission.stepsToFinish, 0) << mission.where;
        EXPECT_EQ(mission.money % coinsInAClaim, 0) << mission.where;
    }
    const auto& spirits = tables.inputData.shopDecorData[decor::kSpirit].decorTypes;
    for (const auto& tier : tables.inputData.friendRecommends) {
        EXPECT_EQ(tier.rewardCoin % coinsInAClaim, 0) << tier.where;
        if (tier.typeReward != Reward::spirit) continue;
        // The shop counts only special spirits as owned without a purchase.
        EXPECT_TRUE(spirits.at(tier.elementSelectSpiritDecor).isSpecialSpirit) << tier.where;
    }
}

}  // namespace
}  // namespace pup
