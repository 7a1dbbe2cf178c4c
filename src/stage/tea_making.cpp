/*
 * Carries the bubble tea through its steps, with the controller's currentStep deciding what each
 * call means. ApplyOption puts a chosen option on the cup or hands it to the pouring, while
 * EnterStep prepares the step just reached and records what the last one decided. The look of the
 * cup is split: skins on the skeleton `sa` for its front, lid, sleeve and straw, and TeaCup for
 * the walls, the liquid and what floats in it. Both halves must change together when the cup is
 * swapped.
 */
#include "stage/tea_making.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/pool.h"
#include "frame/music_controller.h"
#include "services/my_analytics.h"
#include "stage/drag.h"
#include "stage/game_controller.h"
#include "stage/interacable_zone.h"
#include "stage/spawn_button.h"
#include "stage/tea_cup.h"
#include "stage/tea_pouring.h"
#include "stage/tea_shaking.h"
#include "stage/tutorial_gp_manager.h"

namespace pup {
namespace {

using Name = DataParam::StringData;

enum SkinPosition { kCupSkin, kLidSkin, kSleeveSkin, kStrawSkin };

constexpr float kFirstSlideSeconds = 0.1f;
constexpr float kCupExitX = -7;
constexpr float kCupSlideSeconds = 0.5f;
constexpr float kShrunk = 0.1f;
constexpr float kPopSeconds = 0.05f;
constexpr float kDisplayTilt = -15;
constexpr float kDisplaySeconds = 1;

}  // namespace

void TeaMaking::Started() {
    sa->completed.Connect(*this, [this](const std::string&) { CompleteFunc(); });
    sa->event.Connect(*this, [this](const std::string&, const std::string&) { PlayStepSound(); });
    AddSkinBeginSA(*sa);

    // The first cup is set out before anything is chosen, so the next button can be offered at
    // once.
    GameController& controller = Controller();
    controller.cup->TakeShape(0);
    controller.options->LoadData(tea_step::kCup);
    controller.options->SlideIn(kFirstSlideSeconds);
    controller.nextBtn->Show();
}

void TeaMaking::ApplyOption(int option) {
    GameController& controller = Controller();
    switch (controller.currentStep) {
        case tea_step::kCup: ChooseCup(option); break;
        // Returns rather than breaks: the pour hides the next button until the liquid has risen,
        // and the Show below would bring it back too early.
        case tea_step::kFirstLiquid:
        case tea_step::kSecondLiquid: return pouring->Pour(controller.Option(controller.currentStep, option));
        case tea_step::kLid: PutOn(option, kLidSkin, Name::ANIM_LID_1); break;
        case tea_step::kSleeve: PutOn(option, kSleeveSkin, nullptr); break;
        case tea_step::kStraw:
            PutOn(option, kStrawSkin, Name::ANIM_STRAW_1);
            // Each straw has its own offset for the tip, so the collider has to follow the chosen
            // option.
            controller.cup->strawCol->position = Content().teaPart.strawColliderOffset.at(option);
            controller.cup->strawCol->Show();
            break;
        default: break;  // Pearls and toppings are dragged in, and no button offers the shaking.
    }
    controller.nextBtn->Show();
}

void TeaMaking::ChooseCup(int option) {
    // While the old cup slides out, a new choice is turned down and the controller is sent back to
    // the cup already coming, so its selection matches what SwapCup will set out.
    if (isCupMoving) return Controller().Choose(comingCup);
    comingCup = option;
    Start(SwapCup());
}

Routine TeaMaking::SwapCup() {
    TeaCup& cup = *Controller().cup;
    Node& holder = *cup.labelHolder;
    isCupMoving = true;
    // Once the new cup is on its way in, another choice is allowed; this stops that slide before
    // the holder is sent out again.
    KillTweens(holder);
    co_await Animate(*this, holder).MoveToX(kCupExitX, kCupSlideSeconds);

    // Skin and shape change together at the far end of the slide, between the two moves. The guard
    // in ChooseCup has kept comingCup unchanged during the wait.
    isCupMoving = false;
    ChangeSkin(*sa, Content().steps[tea_step::kCup].mats[comingCup].name, kCupSkin);
    cup.TakeShape(comingCup);
    holder.SetWorldPosition(glassHolder->WorldPosition());
    Animate(*this, holder).MoveToX(0, kCupSlideSeconds);
}

void TeaMaking::PutOn(int option, int skinPosition, const char* animation) {
    const std::string& skin = Controller().Option(Controller().currentStep, option).name;
    if (ChangeSkin(*sa, skin, skinPosition) && animation) PlayStepAnimation(*sa, animation);
}

// Follows the opening animation of the lid or the straw with its second one. It goes by the
// current step, not by the name of the animation that ended.
void TeaMaking::CompleteFunc() {
    if (!Controller().IsMakingTea()) return;
    if (Controller().currentStep == tea_step::kLid) PlayStepAnimation(*sa, Name::ANIM_LID_2);
    if (Controller().currentStep == tea_step::kStraw) PlayStepAnimation(*sa, Name::ANIM_STRAW_2);
}

void TeaMaking::TakePiece(const content::MaterialTea& option, Vec2 from) {
    // Any step but the pearls gives a topping, so call this in those two steps only.
    const bool isPearls = Controller().currentStep == tea_step::kPearls;
    Spawn<Drag>(isPearls ? draggedPearls : draggedTopping, node).Begin(option, from);
}

void TeaMaking::EnterStep() {
    GameController& controller = Controller();
    if (controller.currentStep != tea_step::kStraw) ReportChoice();
    switch (controller.currentStep) {
        case tea_step::kPearls:
        case tea_step::kTopping:
            zone->ChangeDragTextType();
            // Pearls and toppings are dragged out of their cells; the first liquid turns buttons
            // on again, and the later steps keep them.
            controller.isButton = false;
            break;
        case tea_step::kFirstLiquid: controller.isButton = true; break;
        case tea_step::kSecondLiquid: NoteSourness(tea_step::kFirstLiquid); break;
        case tea_step::kLid: NoteSourness(tea_step::kSecondLiquid); break;
        case tea_step::kShaking:
            if (GameController::IsTutorialRunning()) {
                controller.tutoGP->TrackingEventTut();
                DataParam::Get().isTutoring = false;
            }
            shaking->Begin();
            controller.options->scrollTop->Hide();
            break;
        case tea_step::kStraw: shaking->fillShakingObject->Hide(); break;
        case tea_step::kFinished: Finish(); break;
        default: break;  // The cup is set out before the first step, and the sleeve needs nothing more.
    }
}

// The first liquid that has a reaction decides it.
void TeaMaking::NoteSourness(int liquidStep) const {
    GameController& controller = Controller();
    // `number` is read as the choice made in the step just left, so it must still hold that when
    // EnterStep runs. Zero in indexAnimSour means undecided: with no reactions in the first liquid
    // and {3, 5} in the second, the result is 3.
    const std::vector<int>& reactions = controller.Option(liquidStep, controller.number).indexForFoodAnim;
    if (controller.indexAnimSour == 0 && !reactions.empty()) controller.indexAnimSour = reactions.front();
}

void TeaMaking::Finish() const {
    DataParam::Get().isTutoring = false;
    MyAnalytics::GAMEPLAY_STEP("2");
    Controller().FinishMaking();
}

Routine TeaMaking::DisplayBobaTea() {
    GameController& controller = Controller();
    Node& cup = *controller.bobaTea;
    Sounds().PlaySoundOther(true, effect::kFoodReveal);
    ChangeLayerRender(cup, kLift);
    controller.fillObject->Hide();
    // Waits until the cup is down to a tenth of its size, so that it changes place while it is
    // tiny.
    co_await Animate(*this, cup).ScaleTo(kShrunk, kPopSeconds);

    controller.Put(cup, place::kTeaOnDisplay, kPopSeconds);
    cup.rotation = kDisplayTilt;
    controller.nextBtn->Hide();
    controller.endOverlay1->Show();
    // The state is done a second before `displayed` tells its listeners.
    controller.gpSate = GamePlayState::done;
    co_await Seconds(kDisplaySeconds);
    displayed.Emit();
}

}  // namespace pup
