/*
 * Shows the tutorial's hints in the stream, one for each call of CheckShowHint. The counter
 * activeShowHint picks the hint, and ActiveHint puts the hand on an option's button and raises the
 * counter for the next call. Hints about dragging then send the hand travelling in an endless
 * loop, which has to be stopped before a hint that stands still.
 */
#include "stage/tutorial_gp_manager.h"

#include "data/data_param.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "frame/popup_property.h"
#include "platform/log.h"
#include "services/my_analytics.h"
#include "stage/game_controller.h"
#include "stage/interacable_zone.h"
#include "stage/spawn_button.h"
#include "stage/tea_making.h"

namespace pup {
namespace {

// The hints that do more than point at the first option.
enum Hint { kCup = 0, kPearls = 1, kTopping = 2, kFirstLiquid = 3, kDishBase = 9, kDrinking = 16 };

// The hand is drawn in world units: a cell measures in pixels, and the cup on the stream is scaled down.
constexpr float kScaleOnCell = 80;
constexpr float kScaleOnCup = 3;
constexpr float kToZoneSeconds = 2;
constexpr float kToMouthSeconds = 1;

}  // namespace

// Replaces the base's Enabled, so the menu's hint is not shown from here.
void TutorialGPManager::Enabled() {
    DataParam::Get().actionDeactiveTuto.Connect(*this, &TutorialGPManager::DeActiveTut);
}

void TutorialGPManager::Disabled() {
    DataParam::Get().actionDeactiveTuto.Disconnect(*this);
}

void TutorialGPManager::CheckShowHint() {
    const int hint = DataParam::Get().activeShowHint;
    LogDiagnostic("tutorial hint {}", hint);
    TrackingEventTut();
    switch (hint) {
        case kCup:
        // Points at the second option; for the cup, the first is already set out when the making
        // starts.
        case kDishBase: ActiveHint(1, kChoosingState); break;
        case kPearls:
        case kTopping:
            ActiveHint(0, kStillState);
            // Comes after ActiveHint, which centres the hand on the cell: that is where the travel
            // starts.
            MoveHand(Controller().tea->zone->node, kToZoneSeconds);
            break;
        case kFirstLiquid:
            // Ends the loop left by the dragging hints, which would pull the hand off the button.
            StopHand();
            ActiveHint(0, kChoosingState);
            break;
        case kDrinking:
            ActiveHint(0, kStillState);
            // Has to follow ActiveHint, which sets the scale for a cell.
            handHint->SetScale(kScaleOnCup);
            MoveHand(*Controller().playerMout, kToMouthSeconds);
            break;
        default: ActiveHint(0, kChoosingState);
    }
}

void TutorialGPManager::ActiveHint(size_t target, std::string_view state) {
    handHint->SetParent(*SpawnButton::spins->btn.at(target));
    handHint->position = {0, 0};
    handHint->SetScale(kScaleOnCell);
    // Under an open popup the hand stays hidden, but the counter still moves on.
    handHint->SetActive(!PopupProperty::popup->isPopupOpening);
    handAnim->Play(state);
    DataParam::Get().isTutoring = false;
    ++DataParam::Get().activeShowHint;
}

void TutorialGPManager::PutHandAway() {
    handHint->Hide();
    handHint->SetParent(node);
}

void TutorialGPManager::MoveHand(const Node& end, float seconds) {
    KillTweens(*handHint);
    handSA->Loop(kHoldAnimation);
    // The end is read once, so the hand does not follow a target that moves later.
    Animate(*this, *handHint).MoveTo(end.WorldPosition(), seconds).Forever(Looping::Restart);
}

void TutorialGPManager::StopHand() {
    KillTweens(*handHint);
    handSA->Loop(kTapAnimation);
}

void TutorialGPManager::TrackingEventTut() {
    MyAnalytics::CHECKSTEP_TUTORIAL(std::to_string(eventCount++));
}

void TutorialGPManager::DeActiveTut() {
    if (!node.IsActive()) return;
    node.Hide();
    // The hand may be hanging on an option's button, where hiding this node would not reach it.
    handHint->Hide();
}

}  // namespace pup
