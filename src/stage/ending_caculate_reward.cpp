/*
 * Works out and pays what the stream earns. Each frame turns the arrow's position into a
 * multiplied amount; a claim then pays that amount or the plain one through Pay, which also swaps
 * the controls for the sum taken. OweTakings books the plain amount as owed, and Pay names it
 * again when it settles.
 */
#include "stage/ending_caculate_reward.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "services/ads_controller.h"
#include "stage/day_progress.h"

namespace pup {
namespace {

struct Band {
    float reach;  // from the middle of the bar, to either side
    int multiplier;
};

constexpr Band kBands[] = {{58, 5}, {130, 3}, {200, 2}};

}  // namespace

std::optional<int> EndingCaculateReward::MultiplierAt(float arrowX) {
    for (const Band& band : kBands) {
        if (std::abs(arrowX) < band.reach) return band.multiplier;
        // An arrow exactly on a band's edge ends the search, or 58 would fall through to the next
        // band and give 3. So 57 gives 5, -100 gives 3, and 200 gives none.
        if (std::abs(arrowX) == band.reach) break;
    }
    return std::nullopt;
}

void EndingCaculateReward::Started() {
    claimText->text = std::to_string(reward);
}

void EndingCaculateReward::Update() {
    // Where there is no multiplier the last amount stands, so the figure holds steady as the arrow
    // crosses a line.
    if (const auto multiplier = MultiplierAt(arrow->LocalPosition().x)) caculatedReward = reward * *multiplier;
    claimXText->text = std::to_string(caculatedReward);
}

void EndingCaculateReward::ClaimNormalReward() {
    Pay(*coinNormal, reward);
}

void EndingCaculateReward::ClaimXBtn() {
    AdsController::instanceAds->ShowReward("RewardEndgame", "", Call(*this, &EndingCaculateReward::GainReward));
}

void EndingCaculateReward::GainReward() {
    Pay(*coinPosX, caculatedReward);
}

void EndingCaculateReward::OweTakings() {
    DayProgress::instance->Record();
    PopupProperty::popup->Owe(reward);
}

void EndingCaculateReward::Pay(Node& from, int coins) {
    // The purse comes under this panel for as long as the coins fly.
    PopupProperty::popup->ClaimOwed(from, reward, coins, &node,
                                    Call(*DayProgress::instance, &DayProgress::ActiveLevelCount));
    Reward();
    takingsText->text = "+" + std::to_string(coins);
    takings->Show();
}

void EndingCaculateReward::Reward() {
    Sounds().PlayMusic(false, kNoClip);
    for (const auto& button : allBtn) {
        button->SetEnabled(false);
        button->node.Hide();
    }
    caculateBar->Hide();
}

}  // namespace pup
