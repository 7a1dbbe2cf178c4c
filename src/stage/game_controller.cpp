/*
 * Moves the stage from step to step and keeps the state its helpers read. The Next button leaves a
 * step, advances it, enters the new one and slides its options in; FinishMaking then leads to the
 * delayed display of the result. The dish indexes decide which steps and saved ingredients are in
 * use, and the tutorial flags decide whether input is taken.
 */
#include "stage/game_controller.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/scene/pool.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "stage/making.h"
#include "stage/spawn_button.h"
#include "stage/tutorial_gp_manager.h"

namespace pup {
namespace {

constexpr float kBarSeconds = 1;
constexpr float kOptionsSlideSeconds = 0.75f;
constexpr float kDisplayDelay = 0.3f;

}  // namespace

void GameController::Created() {
    DataParam& param = DataParam::Get();
    param.questCount = 0;
    makingSlider->fillAmount = 0;
    // The tutorial is spawned only at its very first hint; isTutoring then holds back Next and the
    // stage's Update until it is cleared.
    if (param.activeShowHint != DataParam::kFirstHint) return;
    param.isTutoring = true;
    tutoGP = Spawn<TutorialGPManager>(tutorialGP, *tutoContainer);
}

void GameController::DisplayCoin() {
    moneyTxt->text = std::to_string(Save().level.playerMoney);
}

void GameController::LeaveKitchen() {
    for (const auto& part : kitchen) part->Hide();
    endOverlay1->Hide();
    options->scrollTop->Hide();
    room->Show();
}

void GameController::ChangeTransform(Node& thing, float scale, float seconds, Vec2 position) {
    if (seconds > 0) {
        Animate(*this, thing).ScaleTo(scale, seconds);
    } else {
        thing.SetScale(scale);
    }
    thing.SetWorldPosition(position);
}

void GameController::Put(Node& thing, Place place, float seconds) {
    ChangeTransform(thing, newScale.at(place.scale), seconds, newPosOb.at(place.position));
}

const content::Food& GameController::Dish() const {
    return Content().foodType.at(indexTypeOfFood).foods.at(indexFood);
}

SaveData::Food& GameController::SavedDish() const {
    return Save().foodType.at(indexTypeOfFood).foods.at(indexFood);
}

const std::vector<content::Step>& GameController::Steps() const {
    // Without a chosen dish the tea's steps apply. IngredientState switches on the same test,
    // which keeps its indices in line with these steps.
    return indexFood == kNone ? Content().steps : Dish().foodInfos;
}

int& GameController::IngredientState(int step, int option) const {
    auto& steps = indexFood == kNone ? Save().steps : SavedDish().foodInfos;
    return steps.at(step).mats.at(option).ingredientState;
}

void GameController::Choose(int option) {
    // Set before the signal, so that listeners read the new choice.
    number = option;
    DataParam::Get().actionDisplayChooseGPOption.Emit();
}

void GameController::ChangeTypeButton() {
    if (DataParam::Get().isTutoring) return;
    if (IsTutorialRunning()) {
        // Next ignores presses from here until the flag is cleared elsewhere.
        DataParam::Get().isTutoring = true;
        if (tutoGP) tutoGP->PutHandAway();
    }
    Sounds().SoundClickButton(button::kConfirm);
    for (const auto& control : {againBtn, nextBtn, options->nextBtn, options->preBtn}) control->Hide();
    inTweenScroll = true;

    // Listeners of stepLeaving still find the old currentStep and options, those of stepEntered
    // the new ones, so these calls can't be reordered.
    stepLeaving.Emit();
    AdvanceStep();
    stepEntered.Emit();
    making->EnterStep();
    if (options->scrollTop->IsActive()) Start(SlideInOptions());
}

void GameController::AdvanceStep() {
    // Taken before the step changes, as the bar fills from here. With 5 steps, going from step 1
    // to 2 moves it from 0.2 to 0.4; from 4 to 5 it fills up and no options are loaded.
    const auto left = static_cast<float>(currentStep);
    const int maxStep = MaxStep();
    options->Park();
    options->btn.clear();
    currentStep = std::min(currentStep + 1, maxStep);
    if (currentStep < maxStep) {
        options->LoadData(currentStep);
        options->scrollTop->Show();
    }
    typeDragForEat = Carried::Nothing;

    // Next can be pressed while the last one-second fill still runs, and two tweens would fight
    // over the bar.
    KillTweens(makingSlider->node);
    Animate(*this, makingSlider->node)
        .Value(left, static_cast<float>(currentStep), kBarSeconds,
               [=, this](float steps) { makingSlider->fillAmount = steps / static_cast<float>(maxStep); });
}

Routine GameController::SlideInOptions() {
    Choose(kNone);
    co_await options->SlideIn(kOptionsSlideSeconds).With(Ease::InOutCubic);
    ShowNextHint();
    inTweenScroll = false;
}

void GameController::FinishMaking() {
    if (questClaim) {
        displayAwaitsClaim = true;
        return;
    }
    PopupProperty::popup->CloseGPQuest();
    CallAfter("Display", kDisplayDelay, Call(*making, &Making::Display));
}

void GameController::DisplayAfterClaim() {
    questClaim = false;
    // The exchange uses the request up, so a later claim doesn't display the result again.
    if (std::exchange(displayAwaitsClaim, false)) making->Display();
}

void GameController::EnableFoodPanel() {
    if (gpSate != GamePlayState::done) return;
    LoadingAgain();
    indexTypeOfFood = indexFood = kNone;
    if (foodBoard) foodBoard->Show();
}

void GameController::LoadingAgain() {
    // Layers shift by an amount, not to a value, so each lift must be undone exactly once.
    ChangeLayerRender(*bobaTea, -kLift);
    endOverlay1->Hide();
    bobaTea->Hide();
}

bool GameController::IsTutorialRunning() {
    return DataParam::Get().activeShowHint != DataParam::kHintsOff;
}

void GameController::ShowNextHint() {
    if (IsTutorialRunning() && tutoGP) tutoGP->CheckShowHint();
}

void GameController::TakeHintDown() {
    if (IsTutorialRunning() && tutoGP) tutoGP->DeActiveHint("stage");
}

void GameController::EndTutorial() {
    if (!IsTutorialRunning()) return;
    DataParam& param = DataParam::Get();
    param.activeShowHint = param.activeShowHintMenu = DataParam::kHintsOff;
    param.isTutoring = false;
}

void GameController::GoHome() {
    SettingGamePlay();
    SceneController::GoHome();
}

void GameController::SettingGamePlay() {
    DataParam::Get().questCount = 0;
    EndTutorial();
    options->scrollParent->Hide();
}

bool GameController::AdmitPopup() {
    TakeHintDown();
    return gpSate != GamePlayState::result;
}

Node* GameController::AdmitOrderReminder() {
    if (questClaim) return nullptr;
    TakeHintDown();
    return options->mision.Get();
}

}  // namespace pup
