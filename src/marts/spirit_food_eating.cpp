/*
 * Picks the animation and sound for each eating act from the decoration that Started looked up.
 * Without an equipped spirit the node hides and no act may be performed, since Perform reads the
 * decoration unchecked.
 */
#include "marts/spirit_food_eating.h"

#include "data/equipped.h"
#include "engine/anim/skeleton.h"
#include "frame/music_controller.h"

namespace pup {

void SpiritFoodEating::Started() {
    chosen = Equipped(decor::kSpirit);
    if (!chosen) return node.Hide();
    sg->SetSkin(chosen->nameDefaultSkin);
    Perform(Act::Idle);
}

void SpiritFoodEating::Perform(Act act) {
    // With the skin "cat", nameEat "eat" becomes "eat_cat".
    const std::string ending = "_" + chosen->nameDefaultSkin;
    switch (act) {
        case Act::Idle: sg->Loop(idle + ending); break;
        case Act::Wait: sg->Play(nameWaitEat + ending); break;
        case Act::Eat:
            sg->Play(nameEat + ending);
            Sounds().PlaySoundNonButton(chosen->soundEatSpirit);
            break;
        case Act::AfterEat:
            sg->Play(nameAfterEat + ending);
            Sounds().PlaySoundNonButton(chosen->soundSpecialSpirit);
            break;
    }
}

}  // namespace pup
