/*
 * Takes the menu from idle to a waiting stream and on to the stage. ActiveGPMission hides the idle
 * objects and starts a timed routine that brings the order card and then the making button, which
 * leads to StartGamePlay. Leave undoes all this at whatever point the routine has reached.
 */
#include "menu/waiting_room.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/sounds.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/order_card.h"
#include "frame/scene_names.h"
#include "menu/comment_panel.h"
#include "menu/menu_controller.h"
#include "services/my_analytics.h"
#include "stage/tutorial_manager.h"

namespace pup {
namespace {

constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kSecondsUntilOrder = 7;
constexpr float kCardSlideSeconds = 0.5f;

}  // namespace

void WaitingRoom::PulseButtons() {
    for (Node* button : {startLiveStreamTrans.Get(), startLiveStreamxMas.Get(), &makingbtn->node}) {
        Animate(*this, *button).ScaleTo(kPulseScale, kPulseSeconds).With(Ease::Linear).Forever(Looping::BackAndForth);
    }
}

void WaitingRoom::StartLiveButton() {
    // A press while the loading cover is up is ignored.
    if (!IsCoverShown()) ActiveGPMission();
}

void WaitingRoom::ActiveGPMission() {
    Menu().HideHand("StartLive");
    Sounds().SoundClickButton(button::kConfirm);
    ShowIdleMenu(false);
    commentPanel->OpenMe();
    Start(ActiveMission());
    watingObject->Show();
    MyAnalytics::SUM_START_LIVESTREAM();
    if (Save().session == 1) MyAnalytics::SUM_START_LIVESTREAM_SESSION_ONE();
}

// The card comes after 7 seconds and slides for 0.5, so the making button shows about 7.5 seconds
// after the start.
Routine WaitingRoom::ActiveMission() {
    co_await Seconds(kSecondsUntilOrder);
    Sounds().PlaySoundNonButton(button::kOrderCard);
    auto& quest = Spawn<OrderCard>(missionRequest, *missionPos);
    // Kept before the slide, so that Leave can find the card while it is still moving.
    mission = quest.node;
    quest.DisplayQuest();
    co_await Animate(*this, quest.node).MoveToX(0, kCardSlideSeconds);
    makingbtn->node.Show();
    if (Menu().tutoMenu) Menu().tutoMenu->ActiveHint();
}

void WaitingRoom::StartGamePlay() {
    MyAnalytics::GAMEPLAY_STEP("1");
    if (Menu().tutoMenu) Menu().tutoMenu->node.Hide();
    // A second press must not open the cover again.
    makingbtn->SetEnabled(false);
    DataParam::Get().isShowHint = false;
    Sounds().SoundClickButton(button::kConfirm);
    Sounds().PlaySoundOther(true, effect::kStreamStart);
    Cover().OpenMe(scene::kGameplay);
}

void WaitingRoom::Leave() {
    // The order may have arrived, and the hand with it, while the settings were open.
    Menu().HideHand("Back");
    ShowIdleMenu(true);
    // Otherwise an order still on its way would arrive in the idle menu and show the making button
    // there.
    StopRoutines();
    makingbtn->node.Hide();
    watingObject->Hide();
    commentPanel->CloseMe();
    // Null when no order has come yet. Emptying mission keeps a second Leave from returning the
    // same card twice.
    if (const Ref<Node> card = std::exchange(mission, nullptr)) {
        // A slide left running would go on moving the card after the pool has it back.
        KillTweens(*card);
        ReturnToPool(*card);
    }
}

void WaitingRoom::ShowIdleMenu(bool show) {
    for (const auto& object : deActiveObjects) object->SetActive(show);
    for (const auto& button : deActiveButton) button->SetActive(show);
}

}  // namespace pup
