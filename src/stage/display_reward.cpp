/*
 * Pictures one reward of a level-up: SetupReward looks the option up in the content by the
 * reward's indices and sets its sprites, while enabling the component separately starts its
 * entrance.
 */
#include "stage/display_reward.h"

#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"

namespace pup {

void DisplayReward::Enabled() {
    // The growth starts after 0.3 seconds and takes 0.5, so full size is reached at 0.8.
    CallAfter("ActiveReward", 0.3f, Call(*this, &DisplayReward::ActiveReward));
}

void DisplayReward::SetupReward(const content::RewardType& reward) {
    // A reward of another type leaves both pictures as they are.
    if (reward.rewardType == Reward::tea) {
        SetSp(Content().steps.at(reward.type).mats.at(reward.index));
    } else if (reward.rewardType == Reward::food) {
        SetSp(Content()
                  .foodType.at(reward.foodType)
                  .foods.at(reward.food)
                  .foodInfos.at(reward.type)
                  .mats.at(reward.index));
    }
}

void DisplayReward::SetSp(const content::MaterialTea& option) {
    btnSpr->sprite = FindSprite(option.spr);
    // The emptiness test comes first because water[0] does not exist for an option without liquid.
    const bool hasIcon = !option.water.empty() && !option.water[0].icon.empty();
    btnIcon->SetEnabled(hasIcon);
    if (hasIcon) btnIcon->sprite = FindSprite(option.water[0].icon);
}

void DisplayReward::ActiveReward() {
    Animate(*this, node).ScaleTo(1, 0.5f);
    elementAnim->Play("Animation");
}

}  // namespace pup
