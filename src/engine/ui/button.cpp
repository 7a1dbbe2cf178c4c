/*
 * Turns the start and end of a press into signals; `held` lets only the first end count, so
 * disabling mid-press emits `released` once.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/scene/node.h"
#include "platform/log.h"

namespace pup {

void Button::PressBegan() {
    held = true;
    pressed.Emit();
}

void Button::PressEnded(bool isClick) {
    if (!std::exchange(held, false)) return;
    released.Emit();
    if (!isClick) return;
    LogDiagnostic("button {} fired", node.name);
    clicked.Emit();
}

}  // namespace pup
