// Raises the level the moment it appears, unlocks what that level brings, and shows it when the level box bursts.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup {

class Image;
class Localize;
class Skeleton;

namespace content {
struct LevelReward;
}

class LevelUpPanel : public Component {
public:
    static constexpr char kItemTemplate[] = "Prefabs/Tea/Ref/RewardItem";
    static constexpr int kItemsInRow = 4;

    Ref<Localize> rewardText;
    Ref<Node> listRewards;
    Ref<Node> listRewards2;
    Ref<Localize> foodName;
    Ref<Image> foodImage;
    Ref<Skeleton> foodAnim;

    // Those of the level reached.
    static const content::LevelReward& Rewards();

    void OnEvenLevelUp();
    void DisplayIngredient();
    void PlayFoodAnimStart();

    // The buttons.
    void BackMenu(const std::string& sceneName);
    void BackMenuDecor();

private:
    void Enabled() override;

    Routine DisplayRewards();
    void DelayRewardAnim(int item);
};

}  // namespace pup
