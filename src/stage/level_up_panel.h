// Shows a level that the stream's claim has raised, and what that level unlocked, when the level box bursts.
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
    // Raises the level in the save, with all it unlocks and the introductions it asks the menu for.
    static void GainLevel();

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
