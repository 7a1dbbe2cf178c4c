/*
 * Leads through a cake's batter one entry at a time: stepCount picks the stage and smallStep the
 * entry in it. OfferEntry puts the button on an ingredient or on the bowl, a press sends the
 * ingredient flying or ends the bowl's loop, and the animation that follows reports its end to
 * BowCompleteFunc, which offers the next entry. The skeleton's completed signal thus drives the
 * sequence. After the last animation of the last stage the done button appears, and DonePrepare
 * hands over to the dish's options.
 */
#include "stage/cake_bowl.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/sprites.h"
#include "engine/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/size_fitter.h"
#include "frame/music_controller.h"
#include "stage/dish_making.h"
#include "stage/game_controller.h"

namespace pup {
namespace {

constexpr char kBakingAnimation[] = "8_anim_bowl";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kFlightSeconds = 1;

}  // namespace

void CakeBowl::Started() {
    bowSA->completed.Connect(*this, &CakeBowl::BowCompleteFunc);
}

void CakeBowl::Begin() {
    GameController& stage = Controller();
    stage.nextBtn->Hide();
    stage.food->Hide();
    stage.fillObject->Hide();
    cakePrepare->Show();
    bakerObject->Show();
    LayOutIngredients();
    OfferEntry();
}

void CakeBowl::CakeStep() {
    Sounds().SoundClickButton(button::kChooseOption);
    // Must be cleared before the action plays: BowCompleteFunc returns early while it is set, and
    // no further entry would be offered.
    animlooing = false;
    // It returns with the next entry, so that a second press cannot skip one.
    prepareCakeBTN->Hide();
    // OfferEntry tells the two kinds apart by isLoop, this by the picture, so the content needs a
    // picture for an ingredient and none for a loop.
    if (!Entries().at(smallStep).stepSpr.empty()) {
        Start(AddIngredient());
    } else {
        // The entry after a loop is the action that ends it.
        ++smallStep;
        PlayEntry();
    }
}

void CakeBowl::DonePrepare() {
    GameController& stage = Controller();
    stage.fillObject->Show();
    donePrepareBTN->Hide();
    cakePrepare->Hide();
    bakerObject->Hide();
    stage.food->Show();
    stage.dish->OpenOptions();
}

const std::vector<content::StepFunc>& CakeBowl::Entries() const {
    return Controller().Dish().stepCount.at(stepCount).stepFunc;
}

void CakeBowl::LayOutIngredients() {
    instruction->SetTerm("dish_bowl_" + std::to_string(stepCount));
    horizontal->SetEnabled(true);
    contentSizeFilter->SetEnabled(true);
    for (size_t entry = 0; entry < stepButton.size(); ++entry) {
        Image& picture = *stepButton[entry];
        // Buttons match entries by index. If entries 0 and 3 of four have pictures, buttons 0 and
        // 3 show, and those past the end stay hidden.
        const bool isIngredient = entry < Entries().size() && !Entries()[entry].stepSpr.empty();
        picture.node.SetActive(isIngredient);
        if (!isIngredient) continue;
        picture.sprite = FindSprite(Entries()[entry].stepSpr);
        picture.SetNativeSize();
        // The pulse may have been cut off anywhere up to 1.2, and the buttons serve again in the
        // next stage.
        picture.node.SetScale(1);
    }
    Start(Delay());
}

// Once laid out, the ingredients keep their places and are free to fly.
Routine CakeBowl::Delay() {
    co_await EndOfFrame();
    horizontal->SetEnabled(false);
    contentSizeFilter->SetEnabled(false);
}

void CakeBowl::OfferEntry() {
    const content::StepFunc& entry = Entries().at(smallStep);
    if (entry.isLoop) {
        prepareCakeBTN->SetParent(*actionHolder);
        prepareCakeBTN->SetWorldPosition(bowSA->BoneWorldPosition(entry.boneName));
        bowSA->Loop(entry.animStepName);
        animlooing = true;
    } else {
        Node& ingredient = stepButton.at(smallStep)->node;
        prepareCakeBTN->SetParent(ingredient);
        prepareCakeBTN->position = {0, 0};
        Animate(*this, ingredient)
            .ScaleTo(kPulseScale, kPulseSeconds)
            .With(Ease::Linear)
            .Forever(Looping::BackAndForth);
    }
    prepareCakeBTN->Show();
}

Routine CakeBowl::AddIngredient() {
    Node& ingredient = stepButton.at(smallStep)->node;
    const Vec2 middlePositionOfIngredient = bowSA->BoneWorldPosition(Entries()[smallStep].boneName);
    KillTweens(ingredient);
    co_await Animate(*this, ingredient).MoveTo(middlePositionOfIngredient, kFlightSeconds);
    ingredient.Hide();
    PlayEntry();
}

void CakeBowl::PlayEntry() {
    // Leaves smallStep on the entry to offer next, which may be one past the end. A loop at 2 is
    // skipped by CakeStep, 3 plays here, and 4 remains.
    const content::StepFunc& entry = Entries().at(smallStep++);
    Sounds().PlaySoundOther(true, entry.soundIndexStep);
    bowSA->Play(entry.animStepName);
}

void CakeBowl::BowCompleteFunc(const std::string& animation) {
    if (animation == kBakingAnimation) Sounds().PlaySoundOther(true, effect::kCakeReady);
    if (animlooing) return;
    // Tested before the stage moves on, since stepCount would otherwise pass the last stage and
    // Entries() would throw. The end is known by name alone, so no earlier entry may share the
    // last one's animation.
    if (animation == Controller().Dish().stepCount.back().stepFunc.back().animStepName) {
        donePrepareBTN->Show();
        return;
    }
    if (smallStep >= Entries().size()) {
        smallStep = 0;
        ++stepCount;
        LayOutIngredients();
    }
    OfferEntry();
}

}  // namespace pup
