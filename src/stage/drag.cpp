/*
 * Carries an option under the pointer and settles the choice when it is let go. If the drop zone
 * has called Deliver by the end of Release, the new choice stands; otherwise the option noted in
 * Begin is chosen again.
 */
#include "stage/drag.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/pool.h"
#include "engine/ui/pointer.h"
#include "stage/game_controller.h"
#include "stage/interacable_zone.h"
#include "stage/spawn_button.h"
#include "stage/tea_making.h"

namespace pup {

void Drag::Begin(const content::MaterialTea& dragged, Vec2 from) {
    // Only the address is kept, so the option must outlive the drag.
    option = &dragged;
    optionInCup = Controller().number;
    delivered = false;
    col->isTrigger = true;
    picture->sprite = FindSprite(dragged.spr);
    node.SetWorldPosition(from);
    Controller().tea->zone->interactsprite->Show();
}

const content::MaterialTea& Drag::Deliver() {
    delivered = true;
    return *option;
}

void Drag::TriggerExited(Collider& other) {
    // Outside the list, the movement should no longer scroll it. Release turns scrolling on again.
    if (other.HasTag(kListTag) && SpawnButton::spins) SpawnButton::spins->scroller->SetEnabled(false);
}

void Drag::Update() {
    if (!Pointer::Get().IsHeld()) return Release();
    node.SetWorldPosition(Pointer::Get().WorldPosition());
}

void Drag::Release() {
    GameController& controller = Controller();
    controller.tea->zone->interactsprite->Hide();
    col->isTrigger = false;
    // Over the zone, this ends a contact, which the zone takes for a drop.
    ReturnToPool(node);
    controller.options->scroller->SetEnabled(true);
    // Read after the return to the pool, as the contact ended there may still deliver.
    if (!delivered) controller.Choose(optionInCup);
}

}  // namespace pup
