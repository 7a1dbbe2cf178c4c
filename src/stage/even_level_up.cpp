/*
 * Lets the box's opening animation drive the panel. Enabling starts it, its event reveals the
 * ingredients or the food depending on the reward, and its completion starts the idle loop and
 * shows what is left.
 */
#include "stage/even_level_up.h"

#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "frame/music_controller.h"
#include "stage/level_up_panel.h"

namespace pup {
namespace {

constexpr char kOpening[] = "Action";

}  // namespace

void EvenLevelUp::Created() {
    levelUpSG->event.Connect(*this, &EvenLevelUp::EventFunc);
    levelUpSG->completed.Connect(*this, &EvenLevelUp::CompleteFunc);
}

void EvenLevelUp::Enabled() {
    // The skin is one ahead of the saved count: a dayCount of 4 picks skin 5.
    levelUpSG->SetSkin(std::to_string(Save().level.dayCount + 1));
    levelUpSG->Play(kOpening);
    Sounds().PlaySoundOther(true, effect::kLevelBoxAppears);
}

void EvenLevelUp::EventFunc(const std::string& animation, const std::string&) {
    if (animation != kOpening) return;
    Sounds().PlaySoundOther(true, effect::kLevelBoxBursts);
    levelPanel->OnEvenLevelUp();
    if (LevelUpPanel::Rewards().eType == ElementType::Ingredient) {
        ingredientGroup->Show();
        levelPanel->DisplayIngredient();
        return;
    }
    // Shrunk before it is shown, as the growth starts only after half a second and the food would
    // stand at full size until then.
    foodGroup->SetScale(0);
    foodGroup->Show();
    Animate(*this, *foodGroup)
        .ScaleTo(1, 0.5f)
        .After(0.5f)
        .With(Ease::OutBack)
        .OnStart(Call(*levelPanel, &LevelUpPanel::PlayFoodAnimStart));
}

void EvenLevelUp::CompleteFunc(const std::string& animation) {
    if (animation != kOpening) return;
    Sounds().PlaySoundOther(true, effect::kLevelFanfare);
    Sounds().PlayMusic(true, music::kHome);
    levelUpSG->Loop("idle");
    for (const auto& shown : levelUpObjects) shown->Show();
}

}  // namespace pup
