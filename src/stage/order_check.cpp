/*
 * Matches the option the player leaves each step with against the names in the order, and pays
 * when they agree. The controller's `stepLeaving` drives the matching, so the controller must
 * still hold the step and option being left; `stepEntered` drives the reminders. A plain order is
 * paid at the tea alone. An advance order keeps its progress in the shared `questCount`, which the
 * tea half sets and the dish half counts down before the same payment routine runs.
 */
#include "stage/order_check.h"

#include "data/data_param.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "frame/popup_property.h"
#include "platform/log.h"
#include "services/my_analytics.h"
#include "stage/game_controller.h"
#include "stage/gameplay_quest.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

constexpr float kPayingDepth = 1.5f;  // below the top of the screen
constexpr float kShrinkSeconds = 0.5f;
constexpr float kDescentSeconds = 1.5f;

// No option is chosen at the shaking step, nor after the last.
bool IsLeavingWith(const std::string& ordered) {
    // These two guards come first because the step and the chosen number serve as indices below.
    const GameController& stage = Controller();
    if (stage.currentStep >= stage.MaxStep() || stage.number == GameController::kNone) return false;
    if (stage.IsMakingTea() && stage.currentStep == tea_step::kShaking) return false;
    // The name alone is not enough: an option that is not in the owned state does not fill the
    // order.
    return stage.Option(stage.currentStep, stage.number).name == ordered &&
           stage.IngredientState(stage.currentStep, stage.number) == SaveData::Mat::kOwned;
}

}  // namespace

void OrderCheck::Created() {
    Controller().stepLeaving.Connect(*this, &OrderCheck::CheckGameplayQuest);
    Controller().stepEntered.Connect(*this, &OrderCheck::RemindAtOrderedStep);
}

void OrderCheck::CheckGameplayQuest() {
    if (!Controller().IsMakingTea()) return CheckDishHalf();
    if (!IsLeavingWith(DataParam::Get().reward)) return;
    if (GameplayQuest::IsAdvanceOrder()) {
        // The progress is set, not added to, so leaving the step again with the ordered tea before
        // the dish gives the same value.
        DataParam::Get().questCount = DataParam::kTeaHalfMet;
        LogDiagnostic("the tea's half of the order is met");
    } else {
        ClaimMission();
        MyAnalytics::SUM_COMPLETE_NORMAL_MISSION();
    }
}

void OrderCheck::CheckDishHalf() {
    DataParam& order = DataParam::Get();
    if (!GameplayQuest::IsAdvanceOrder() || !IsLeavingWith(order.rewardAdvance)) return;
    --order.questCount;
    LogDiagnostic("the dish's half of the order is met, at progress {}", order.questCount);
    // Payment needs the countdown to land exactly on `kBothHalvesMet`, and an entry already marked
    // done is not paid again.
    if (order.questCount != DataParam::kBothHalvesMet || GameplayQuest::Entry().isQuestDone) return;
    order.questCount = 0;
    ClaimMission();
    MyAnalytics::SUM_COMPLETE_ADVANCE_MISSION();
}

void OrderCheck::ShowReminder() {
    PopupProperty::popup->SpawnGPQuest(gpQuest);
}

void OrderCheck::RemindAtOrderedStep() {
    // The dish's reminder has its own conditions and is tried on each entered step; the tutorial
    // check below holds back only the tea's.
    ActiveMissionSecondFood();
    const GameController& stage = Controller();
    const bool isOrderedStep = stage.IsMakingTea() && stage.currentStep == DataParam::Get().elementQuestIndex;
    if (isOrderedStep && !GameController::IsTutorialRunning() && !PopupProperty::popup->active) ShowReminder();
}

void OrderCheck::ActiveMissionSecondFood() {
    const DataParam& order = DataParam::Get();
    const GameController& stage = Controller();
    // Comparing `gpSate` as well keeps an equal step number in another phase from raising the
    // dish's reminder.
    const bool isOrderedStep = stage.gpSate == order.secondFoodState && stage.currentStep == order.elementQuestAdvIndex;
    if (isOrderedStep && GameplayQuest::IsAdvanceOrder() && !PopupProperty::popup->active) ShowReminder();
}

void OrderCheck::ClaimMission() {
    PopupProperty::popup->CancelInvokeQuest();
    Controller().questClaim = true;
    notiGPQuest->Hide();
    Start(Pay());
    DataParam::Get().reward.clear();
    DataParam::Get().rewardAdvance.clear();
}

// Pays with the reminder card if one is open, or else with a new one. The open card first shrinks
// away and moves under `questTrans` at full scale, so that both kinds make the same descent.
Routine OrderCheck::Pay() {
    auto* reminder = static_cast<GameplayQuest*>(PopupProperty::popup->gp.Get());
    GameplayQuest& card = reminder ? *reminder : SpawnGpQuest();
    card.isPaying = true;
    card.Earn();
    card.closeButton->Hide();
    const Animate animate(*this, card.node);
    if (reminder) {
        // A tween still running on the card would compete with the shrinking.
        KillTweens(card.node);
        co_await animate.ScaleTo(0, kShrinkSeconds);
        card.node.SetParent(*questTrans);
        card.node.position = {0, 0};
        card.node.SetScale(1);
    }
    card.DisplayQuest();
    // With a `camVerticalSize` of 5 the card stops at y = 3.5.
    co_await animate.MoveToY(DataParam::Get().camVerticalSize - kPayingDepth, kDescentSeconds);
    card.ActiveDone(Call(Controller(), &GameController::DisplayAfterClaim));
}

GameplayQuest& OrderCheck::SpawnGpQuest() {
    return Spawn<GameplayQuest>(gpQuest, *questTrans);
}

}  // namespace pup
