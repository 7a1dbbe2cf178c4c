/*
 * Sounds one plop when a drop first hits the cup, and only during the pearl and topping steps.
 */
#include "stage/element_drop.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "frame/music_controller.h"
#include "stage/game_controller.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

constexpr float kGravityOnStream = 0.05f;

}  // namespace

void ElementDrop::Enabled() {
    bobaInsideCup = false;
    if (Controller().gpSate == GamePlayState::mukkbang) bobaRig->gravityScale = kGravityOnStream;
}

void ElementDrop::CollisionEntered(Collider& other) {
    const int step = Controller().currentStep;
    // The flag is set only by a hit that counts, so touching the cup during another step doesn't
    // use up the plop.
    if (bobaInsideCup || !other.HasTag(kCupTag) || (step != tea_step::kPearls && step != tea_step::kTopping)) return;
    bobaInsideCup = true;
    Sounds().PlaySoundOther(true, effect::kToppingPlop);
}

}  // namespace pup
