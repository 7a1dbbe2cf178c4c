/*
 * Fills in the card of a viewer's order, and pays and removes it. Enabled dresses the card and
 * subscribes DisplayQuest to the popup's signal, and Disabled drops that subscription. For the
 * payout, Earn works out the sum and registers it as owed, ActiveDone claims it, AfterReward sends
 * the card off the screen and Leave returns its node to the pool. Earn must run before ActiveDone,
 * because `payment` carries the sum from one to the other.
 */
#include "stage/gameplay_quest.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "frame/scene_names.h"
#include "services/ads_controller.h"

namespace pup {
namespace {

constexpr std::string_view kTeaMark = "@@";
constexpr std::string_view kDishMark = "##";
constexpr float kHeightAboveScreen = 2;
constexpr float kLeavingSeconds = 1;
constexpr float kLeavingScale = 0.75f;  // at its full size the card would still hang into the screen

std::string Emphasised(const std::string& name) {
    return fmt::format("<color={}><b>{}</b></color>", DataParam::Get().remote.xmas ? "#E75B61" : "#F9539D", name);
}

// Replaces only the first occurrence of the mark, and leaves a wording without the mark as it is.
void FillIn(std::string& wording, std::string_view mark, const std::string& term) {
    const size_t at = wording.find(mark);
    if (at != std::string::npos) wording.replace(at, mark.size(), Emphasised(Translate(term)));
}

int Payment() {
    const DataParam& shared = DataParam::Get();
    const bool isTutorial = shared.activeShowHintMenu != DataParam::kHintsOff ||
                            shared.activeShowHint != DataParam::kHintsOff || Device::Get().settings.testTutorial;
    return isTutorial ? shared.remote.rewardquesttutCoin : GameplayQuest::Entry().moneyReward;
}

}  // namespace

bool GameplayQuest::IsAdvanceOrder() {
    return Save().questCount == SaveData::kAdvanceOrder;
}

const content::GameplayQuest& GameplayQuest::Entry() {
    const DataParam& order = DataParam::Get();
    const auto& wordings = Content().questStrings.at(Save().questCount).gameplayQuest;
    return wordings.at(IsAdvanceOrder() ? order.questAdvance : order.quest);
}

void GameplayQuest::Enabled() {
    TakeLook();
    PopupProperty::popup->displayGamePLayQuest.Connect(*this, &GameplayQuest::DisplayQuest);
    // Away from the gameplay scene only the close button is set, to hidden; the stamp and the
    // video mark keep their state.
    const bool isOnStage = InScene(scene::kGameplay);
    closeButton->SetActive(isOnStage);
    if (!isOnStage) return;
    missionDone->SetActive(isQuestDone);
    adsHintObj->Hide();
}

void GameplayQuest::Disabled() {
    // The popup may be gone before the card is disabled, so it is tested before it is used.
    if (PopupProperty::popup) PopupProperty::popup->displayGamePLayQuest.Disconnect(*this);
}

void GameplayQuest::TakeLook() {
    const bool xmas = DataParam::Get().remote.xmas;
    decoreForXMas->SetActive(xmas);
    // The flag serves as the index: false picks entry 0, the normal look, and true picks entry 1,
    // the Christmas one.
    khung->sprite = khungSp[xmas];
    khungCoin->sprite = khungCoinSp[xmas];
    khungChat->sprite = khungChatSp[xmas];
    missionNameText->outlineColor = colorForMissionNameTextOutline[xmas];
    viewerName->color = gpQuest->color = colorForMissionCommand[xmas];
    questCoin->color = colorCoin[xmas];
}

void GameplayQuest::DisplayQuest() {
    const DataParam& order = DataParam::Get();
    viewerName->text = Translate("order") + " " + Emphasised(order.viewerName);
    std::string wording = Translate(Entry().quest);
    if (IsAdvanceOrder()) FillIn(wording, kDishMark, order.nameBurger);
    FillIn(wording, kTeaMark, order.nameTea);
    gpQuest->text = std::move(wording);
    questCoin->text = std::to_string(IsAdvanceOrder() ? Entry().moneyReward : Payment());
}

void GameplayQuest::Earn() {
    payment = Payment();
    PopupProperty::popup->Owe(payment);
}

void GameplayQuest::ActiveDone(Action left) {
    isQuestDone = Entry().isQuestDone = true;
    missionDone->Show();
    PopupProperty::popup->ClaimOwed(*missionDone, payment, payment, nullptr,
                                    Call(*this, &GameplayQuest::AfterReward, left));
}

void GameplayQuest::AfterReward(const Action& left) {
    const Animate animate(*this, node);
    animate.ScaleTo(kLeavingScale, kLeavingSeconds);
    // Both tweens last one second, and only the move carries the follow-up. With a camVerticalSize
    // of 5 the card stops at y = 7. The lambda holds its own copy of `left`, since the reference
    // passed in may not live that long.
    animate.MoveToY(DataParam::Get().camVerticalSize + kHeightAboveScreen, kLeavingSeconds).OnComplete([this, left] {
        isPaying = false;
        Leave();
        left();
    });
}

void GameplayQuest::ActiveHintPopup() {
    // RewardHint puts the card back in the pool, which would cut off a payout still under way.
    if (isPaying) return;
    Sounds().SoundClickButton(button::kClose);
    // Without the video mark the hint opens at once; with it, the same call becomes the reward of
    // the video.
    if (!adsHintObj->IsActive()) return RewardHint();
    AdsController::instanceAds->ShowReward("HintReward", "", Call(*this, &GameplayQuest::RewardHint));
}

void GameplayQuest::RewardHint() {
    PopupProperty::popup->SpawnPopup(hintPopup);
    Leave();
}

void GameplayQuest::CloseGPQuest() {
    if (IsReminder()) PopupProperty::popup->CloseGPQuest();
}

bool GameplayQuest::IsReminder() const {
    return PopupProperty::popup->gp.Get() == this;
}

void GameplayQuest::Leave() {
    // Only the card that the popup knows as its reminder clears the popup's reference and flag.
    // Other cards leave without touching them, so a reminder that is still up is not forgotten.
    if (IsReminder()) {
        PopupProperty::popup->gp = nullptr;
        PopupProperty::popup->active = false;
    }
    // A shrink that went on would return the card again, after its next spawn.
    KillTweens(node);
    ReturnToPool(node);
}

}  // namespace pup
