/*
 * Takes the dish from the board to its display, with the step, the chosen option and the dish
 * itself held by the GameController. MakeFood spawns the dish, listens to its skeleton and starts
 * with the cake's bowl or with the first step's options. ApplyOption changes the skin and plays
 * the step's animation, whose end brings the Next button back. EnterStep keeps what the eating
 * needs from the step just left, and after the last one sends a pizza to the oven and other dishes
 * to FinishMaking. DisplayFood reveals the result and starts the live show.
 */
#include "stage/dish_making.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "services/my_analytics.h"
#include "stage/cake_bowl.h"
#include "stage/eating_mask_piece.h"
#include "stage/eating_pizza.h"
#include "stage/game_controller.h"
#include "stage/live_show.h"
#include "stage/order_check.h"
#include "stage/pizza_oven.h"
#include "stage/spawn_button.h"

namespace pup {
namespace {

constexpr int kHamburgerSauceStep = 4;

constexpr float kOptionsSlideSeconds = 0.5f;
constexpr float kShrunkenScale = 0.1f;
constexpr float kRevealSeconds = 0.05f;
constexpr float kAdmiringSeconds = 0.5f;

}  // namespace

void DishMaking::ActiveBoard() {
    openFoodListPanelBTN->Show();
}

void DishMaking::EnableFoodListPanel() {
    Sounds().SoundClickButton(button::kConfirm);
    openFoodListPanelBTN->Hide();
    // The coins and the settings button stay away while the board is open; MakeFood shows them
    // again.
    PopupProperty::popup->moneyOverlay->Hide();
    Controller().setting->Hide();
    Cover().OpenMe("");
}

void DishMaking::MakeFood() {
    GameController& stage = Controller();
    Sounds().SoundClickButton(button::kClose);
    MyAnalytics::GAMEPLAY_STEP("3");
    stage.makingSlider->fillAmount = 0;
    stage.fillObject->Show();
    // CompleteFoodFunc compares this with the dish's own state, so animations count as making only
    // until the controller's state moves on.
    stage.gpSate = stage.Dish().state;
    stage.making = this;
    SpawnDish();
    MyAnalytics::SELECT_FOOD_TYPE(std::to_string(stage.indexTypeOfFood), std::to_string(stage.indexFood));
    stage.foodBoard->Hide();
    stage.options->btn.clear();
    // Has to follow SpawnDish, because it looks for the components on the new stage.food.
    TakeEatingBehaviour();
    if (stage.gpSate == GamePlayState::makeCake) {
        // A cake starts with no option chosen. Its options come only after the batter, when
        // CakeBowl::DonePrepare calls OpenOptions.
        stage.number = GameController::kNone;
        bowl->Begin();
    } else {
        OfferFirstStep();
    }
    // The dish counts as made from the press on, not from its completion.
    stage.SavedDish().foodState = SaveData::Food::kMade;
    PopupProperty::popup->moneyOverlay->Show();
    stage.notification->Show();
    stage.setting->Show();
    OrderCheck::instance->ActiveMissionSecondFood();
}

void DishMaking::SpawnDish() {
    GameController& stage = Controller();
    Skeleton& dish = Spawn<Skeleton>(stage.Dish().foodSA, *counter);
    dish.node.position = makingPosition;
    dish.event.Connect(*this, [this](const std::string&, const std::string&) { EventFud(); });
    dish.completed.Connect(*this, &DishMaking::CompleteFoodFunc);
    // One object seen as a skeleton and as a node. The later steps reach the dish through these
    // two.
    stage.foodSkin = dish;
    stage.food = dish.node;
    nameSkinOrigin = stage.Dish().nameOrigin;
    nameSkinCustom = stage.Dish().nameCustom;
    AddSkinBeginSA(dish);
}

void DishMaking::TakeEatingBehaviour() {
    GameController& stage = Controller();
    stage.pizzaScript = stage.food->Get<EatingPizza>();
    stage.maskPieceFood = stage.food->Get<EatingMaskPiece>();
}

// The dish already shows the step's first option, which therefore counts as chosen.
void DishMaking::OfferFirstStep() {
    GameController& stage = Controller();
    stage.Choose(0);
    OpenOptions();
    stage.ShowNextHint();
    stage.nextBtn->Show();
}

void DishMaking::OpenOptions() {
    GameController& stage = Controller();
    stage.options->LoadData(stage.currentStep);
    stage.options->Open(kOptionsSlideSeconds);
}

void DishMaking::PlayanimFood(int entry) {
    GameController& stage = Controller();
    PlayStepAnimation(*stage.foodSkin, stage.Dish().nameAnimStep.at(entry));
}

void DishMaking::ApplyOption(int option) {
    GameController& stage = Controller();
    const int step = stage.currentStep;
    const bool changed = ChangeSkin(*stage.foodSkin, stage.Option(step, option).name, step);
    if (changed) PlayanimFood(step);
    // Next comes back when the ingredient has arrived; one that is there already has nothing to wait for.
    stage.nextBtn->SetActive(!changed);
}

void DishMaking::EnterStep() {
    GameController& stage = Controller();
    // currentStep has already moved on. With a MaxStep of 5, steps 0 to 4 offer options and
    // arriving at 5 means that the dish is finished.
    const bool finished = stage.currentStep == stage.MaxStep();
    if (!finished || stage.gpSate != GamePlayState::makeHamburger) ReportChoice();
    if (stage.gpSate == GamePlayState::makeHamburger) NoteSpicySauce();
    if (stage.gpSate == GamePlayState::makeBingsu) PrepareShavedIce();
    if (!finished) return;
    if (stage.gpSate == GamePlayState::makePizza) {
        oven->Advance();
    } else {
        stage.FinishMaking();
    }
}

void DishMaking::NoteSpicySauce() {
    GameController& stage = Controller();
    // Acts on entering step 5, when number still holds the sauce chosen in step 4.
    if (stage.currentStep != kHamburgerSauceStep + 1) return;
    const std::vector<int>& reactions = stage.Option(kHamburgerSauceStep, stage.number).indexForFoodAnim;
    // A sauce without reactions leaves both indices as they were. One with reactions needs at
    // least two, or at(1) throws.
    if (reactions.empty()) return;
    stage.indexAnimSpicy1 = reactions.at(0);
    stage.indexAnimSpicy2 = reactions.at(1);
}

void DishMaking::PrepareShavedIce() {
    GameController& stage = Controller();
    // The choice in number belongs to the step just left: entering step 1 gives the bowl its skin,
    // and entering step 2 gives the spoon its flavour.
    const int stepLeft = stage.currentStep - 1;
    if (stepLeft == EatingMaskPiece::kBowlStep) stage.maskPieceFood->GetSkin(stage.Option(stepLeft, stage.number).name);
    if (stepLeft == EatingMaskPiece::kFlavourStep) stage.maskPieceFood->SetColor(stage.number);
}

void DishMaking::EventFud() {
    if (oven->IsInUse()) {
        oven->PlaySound();
    } else {
        PlayStepSound();
    }
}

void DishMaking::CompleteFoodFunc(const std::string& animation) {
    GameController& stage = Controller();
    // Once the stage has left the making, an animation that ends must not bring the Next button
    // back.
    if (stage.gpSate != stage.Dish().state) return;
    if (oven->IsInUse()) {
        oven->AnimationCompleted(animation);
    } else if (stage.currentStep < stage.MaxStep()) {
        // The counterpart of ApplyOption, which hides the button while an ingredient arrives.
        // After the last step it stays away.
        stage.nextBtn->Show();
    }
}

Routine DishMaking::DisplayFood() {
    GameController& stage = Controller();
    Node& dish = *stage.food;
    MyAnalytics::GAMEPLAY_STEP("4");
    PopupProperty::popup->CloseGPQuest();
    ChangeLayerRender(dish, kLift);
    // The dish shrinks to a tenth of its scale before it changes place, so the move to the display
    // starts from a tiny dish instead of a full-sized one.
    co_await Animate(*this, dish).ScaleTo(kShrunkenScale, kRevealSeconds);

    Sounds().PlaySoundOther(true, effect::kFoodReveal);
    stage.fillObject->Hide();
    const bool isPizza = stage.gpSate == GamePlayState::makePizza;
    // A pizza has a display position of its own in the table; other dishes go to the origin.
    const Vec2 newFoodPosition = isPizza ? stage.newPosOb.at(place::kDishOnDisplay.position) : Vec2{0, 0};
    stage.ChangeTransform(dish, stage.newScale.at(place::kDishOnDisplay.scale), kRevealSeconds, newFoodPosition);
    stage.nextBtn->Hide();
    stage.endOverlay1->Show();
    co_await Seconds(kAdmiringSeconds);
    LiveShow::instance->StartLive();
}

}  // namespace pup
