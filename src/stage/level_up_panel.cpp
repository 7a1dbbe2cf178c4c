/*
 * Raises the player's level in the save and presents what it brings. GainLevel moves the level on
 * and stores its unlocks at once, while the panel's other methods only look up the level already
 * reached through Rewards. GainLevel therefore has to come before the panel is shown, or the panel
 * would present the previous level's rewards. OnEvenLevelUp fills in the texts and the dish's
 * picture, and DisplayIngredient starts a routine that adds the reward items one by one.
 */
#include "stage/level_up_panel.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/sprites.h"
#include "engine/scene/pool.h"
#include "engine/text/localize.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "platform/log.h"
#include "services/my_analytics.h"
#include "stage/day_progress.h"
#include "stage/display_reward.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

// Level indices.
constexpr int kBringsMart = 2;
constexpr int kBringsDelivery = 3;

constexpr float kSecondsBetweenItems = 0.5f;
constexpr float kMakeRoomSeconds = 0.35f;

// The state can only go up, so a reward for something already further along does not set it back.
void Raise(int& state, int atLeast) {
    state = std::max(state, atLeast);
}

SaveData::Food& SavedDish(const content::RewardType& reward) {
    return Save().foodType.at(reward.foodType).foods.at(reward.food);
}

void UnlockIngredient(const content::RewardType& reward) {
    const auto unlockIn = [&](SaveData::Step& step) {
        Raise(step.mats.at(reward.index).ingredientState, SaveData::Mat::kUnlocked);
    };
    // `reward.type` is a step index in both cases: within the dish for a food reward, among the
    // tea's steps for a tea reward. Other reward types unlock nothing here.
    if (reward.rewardType == Reward::food) unlockIn(SavedDish(reward).foodInfos.at(reward.type));
    if (reward.rewardType != Reward::tea) return;
    unlockIn(Save().steps.at(reward.type));
    // The tea's two pours share their options.
    if (reward.type == tea_step::kFirstLiquid) unlockIn(Save().steps.at(tea_step::kSecondLiquid));
    if (reward.type == tea_step::kSecondLiquid) unlockIn(Save().steps.at(tea_step::kFirstLiquid));
}

void Unlock(const content::LevelReward& rewards) {
    // A food level unlocks the dish named by its first reward only; other levels go through the
    // whole list.
    if (rewards.eType == ElementType::Food) {
        Raise(SavedDish(rewards.rewardType.at(0)).foodState, SaveData::Food::kUnlocked);
    } else {
        std::ranges::for_each(rewards.rewardType, UnlockIngredient);
    }
}

}  // namespace

const content::LevelReward& LevelUpPanel::Rewards() {
    return Content().levelRewardList.at(Save().level.dayCount);
}

void LevelUpPanel::GainLevel() {
    SaveData::LevelSave& level = Save().level;
    level.scale = 0;
    // From here on Rewards() means the new level. Going from index 1 to 2, for instance, sets the
    // Dogmart flag and unlocks entry 2 of the reward list.
    ++level.dayCount;
    if (level.dayCount == kBringsMart) DataParam::Get().openPopupDogmart = true;
    if (level.dayCount == kBringsDelivery)
        Save().boolValue.activHintDelivery = DataParam::Get().openPopupDelivery = true;
    // Together with the level, so that a player who quits during the show keeps both.
    Unlock(Rewards());
}

void LevelUpPanel::Enabled() {
    Sounds().PlayMusic(false, kNoClip);
    // The level index reached is the shown number of the level passed.
    const std::string passed = std::to_string(Save().level.dayCount);
    MyAnalytics::SUM_PASS_LEVEL(passed);
    if (Save().session == 1) MyAnalytics::SUM_PASS_LEVEL_SESSION_ONE(passed);
}

void LevelUpPanel::OnEvenLevelUp() {
    const content::LevelReward& rewards = Rewards();
    if (rewards.eType == ElementType::Food) {
        const content::RewardType& reward = rewards.rewardType.at(0);
        const content::Food& dish = Content().foodType.at(reward.foodType).foods.at(reward.food);
        rewardText->SetTerm("unlockfood");
        foodImage->sprite = FindSprite(dish.foodImage);
        foodName->SetTerm(dish.name);
    } else {
        rewardText->SetTerm("unlockingre");
        // The second row is needed from the fifth item on: with 6 rewards, items 0 to 3 go into
        // the first row and items 4 and 5 into the second.
        listRewards2->SetActive(std::ssize(rewards.rewardType) > kItemsInRow);
    }
    DataController::ins->LoadMissionGamePLay();
}

void LevelUpPanel::DisplayIngredient() {
    Start(DisplayRewards());
    foodName->SetTerm(Rewards().nameFoodUnlock);
}

Routine LevelUpPanel::DisplayRewards() {
    // The pause follows each item, so three items appear at 0, 0.5 and 1 second.
    for (int item = 0; item < std::ssize(Rewards().rewardType); ++item) {
        DelayRewardAnim(item);
        co_await Seconds(kSecondsBetweenItems);
    }
}

void LevelUpPanel::DelayRewardAnim(int item) {
    Node& row = item < kItemsInRow ? *listRewards : *listRewards2;
    auto& reward = Spawn<DisplayReward>(kItemTemplate, row);
    // A row fills from its left end and is centred by its width, so its items glide aside for the new one.
    Animate(*this, row).Value(row.size.x, row.size.x + reward.node.size.x, kMakeRoomSeconds, [&row](float width) {
        row.size.x = width;
    });
    reward.node.SetScale(0);
    reward.SetupReward(Rewards().rewardType[item]);
}

void LevelUpPanel::PlayFoodAnimStart() {
    foodAnim->Play("Animation");
}

void LevelUpPanel::BackMenu(const std::string& sceneName) {
    LogDiagnostic("from the level-up to {}", sceneName);
    DayProgress::instance->BackToMenuBTN(sceneName);
}

void LevelUpPanel::BackMenuDecor() {
    DayProgress::instance->StraightToDecorMenuBtn();
}

}  // namespace pup
