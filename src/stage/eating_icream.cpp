/*
 * Counts licks, at most one a second, and hides the ice cream at the last.
 */
#include "stage/eating_icream.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/shapes.h"

namespace pup {
namespace {

constexpr float kSecondsBetweenLicks = 1;

}  // namespace

void EatingIcream::Eating() {
    if (isEating) return;
    isEating = true;
    CallAfter("NextLick", kSecondsBetweenLicks, [this] { isEating = false; });
    bitten.Emit();
    if (++eatCount >= stepEatDone) {
        node.Hide();
        DoneEating();
        return;
    }
    // eatCount already includes this lick: the first plays entry 0, the second entry 1, and later
    // ones leave the look alone.
    if (eatCount <= std::ssize(eatingAnim)) food->Play(eatingAnim[eatCount - 1]);
    if (eatCount == std::ssize(eatingAnim)) {
        foodCollider2D->offset = offetLastEat;
        foodCollider2D->size = sizeLastEat;
    }
}

}  // namespace pup
