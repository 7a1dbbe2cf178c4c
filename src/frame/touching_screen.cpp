/*
 * Plays the mark's animation on request and returns the mark to the pool when that completes.
 */
#include "frame/touching_screen.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/pool.h"

namespace pup {

void TouchingScreen::ActiveTouching() {
    handTouch->Play("animation");
}

void TouchingScreen::Created() {
    handTouch->completed.Connect(*this, [this](const std::string&) { ReturnToPool(node); });
}

}  // namespace pup
