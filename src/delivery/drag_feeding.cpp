/*
 * Turns the pointer into feeding. A press picks a dish, each held frame moves it and tests its
 * distance to the mouth, and a release puts it back. Bites and sips advance the dish's
 * currentStep, and its last step pays the player. The held dish lives in itemTemp until EndHold
 * clears it, so everything that uses the dish has to come before that call.
 */
#include "delivery/drag_feeding.h"

#include "data/data_controller.h"
#include "delivery/delivery_ui.h"
#include "delivery/dog_delivery_controller.h"
#include "delivery/item_delivery_controller.h"
#include "delivery/names.h"
#include "engine/physics/physics.h"
#include "engine/text/text.h"
#include "engine/ui/pointer.h"
#include "frame/music_controller.h"
#include "frame/object_pool_manager.h"

namespace pup {

using Doing = DogDeliveryController::Doing;

void DragFeeding::UpFunc() {
    if (!itemTemp) return;
    itemTemp->PutBack();
    // Drinking is the Eating stage, which LeaveMouth leaves alone, so the drinking loop has to be
    // ended here.
    if (itemTemp->IsDrink() && !dog->playAnimEating) {
        dog->PlayAnimIdle();
        Sounds().PlaySoundOther(false, kNoClip);
    }
    LeaveMouth();
    EndHold();
}

void DragFeeding::Update() {
    const DeliveryUI& scene = *DeliveryUI::instance;
    if (scene.stage != Stage::Play || scene.CanNotAction()) return;
    const Pointer& pointer = Pointer::Get();
    if (pointer.WasPressed()) {
        DownFunc();
    } else if (pointer.IsHeld()) {
        DragFunc();
    } else if (pointer.WasReleased()) {
        UpFunc();
    }
}

void DragFeeding::DownFunc() {
    const Collider* touched = Pointer::Get().ColliderUnder();
    if (!touched || !touched->HasTag(delivery::kDishTag)) return;
    itemTemp = touched->node.GetAbove<ItemDeliveryController>();
    claimPos = FingerPoint();
    // Moved before Grab shows the portion, so it doesn't appear at its old place first.
    itemTemp->Carried().SetWorldPosition(claimPos);
    itemTemp->Grab();
}

void DragFeeding::DragFunc() {
    if (!itemTemp) return;
    itemTemp->Carried().SetWorldPosition(ClaimPositionCurrentObj());
    const Vec2 point = itemTemp->pointObj->WorldPosition();
    const float radius = itemTemp->dish.radius;
    const Collider* mouth = Physics::Get().OverlapCircle(point, radius, lm);
    if (!mouth) {
        LeaveMouth();
        return;
    }
    inCollider = true;
    // Two distances share one radius. With a radius of 0.5, a mouth whose edge is 0.4 away is
    // near, but it is reached only when its node comes within 0.5.
    if (Length(mouth->node.WorldPosition() - point) > radius) {
        NearMouth();
    } else {
        AtMouth();
    }
}

Vec2 DragFeeding::FingerPoint() const {
    return Pointer::Get().WorldPosition() + Vec2{0, itemTemp->dish.yTemp};
}

Vec2 DragFeeding::ClaimPositionCurrentObj() {
    const Vec2 way = FingerPoint() - claimPos;
    const float stride = DeltaTime() * kSpeedDragObj;
    claimPos += Length(way) <= stride ? way : way * (stride / Length(way));
    return claimPos;
}

void DragFeeding::NearMouth() {
    if (!itemTemp->IsDrink()) {
        // After a bite the stage returns to Nothing while food is near, which opens the mouth for
        // the next one.
        if (dog->stage == Doing::Nothing) dog->PlayAnimWaitEat();
    } else if (dog->stage != Doing::Waiting && !dog->playAnimEating) {
        dog->PlayAnimWaitEat();
        Sounds().PlaySoundOther(false, kNoClip);
    }
}

void DragFeeding::AtMouth() {
    if (dog->playAnimEating) return;
    if (itemTemp->IsDrink()) {
        Sip();
        return;
    }
    dog->PlayAnimEat(itemTemp->dish);
    // The first skin is the whole dish, so three skins take two bites: the step goes from 0 to 2,
    // the last index.
    ++itemTemp->currentStep;
    if (itemTemp->dish.typeItemMenu == TypeItemMenu::KeoCa) {
        BiteWhole();
    } else if (itemTemp->dish.typeItemMenu == TypeItemMenu::Keo1Phan) {
        BitePortion();
    } else {
        BiteHeldPortion();
    }
}

void DragFeeding::Sip() {
    // The first frame at the mouth only starts the loop; time is counted from the next one.
    if (dog->stage != Doing::Eating) {
        dog->PlayAnimEatLoop(itemTemp->dish);
        return;
    }
    itemTemp->Drink(DeltaTime());
    if (!itemTemp->IsEatenUp()) return;
    DoneItemFunc();
    dog->PlayAnimAfterEatAfterDoneDrink(itemTemp->dish);
    EndHold();
}

void DragFeeding::BiteWhole() {
    if (!itemTemp->IsEatenUp()) {
        itemTemp->SetSkin(itemTemp->currentStep);
        return;
    }
    DoneItemFunc();
    itemTemp->node.Hide();
    EndHold();
}

void DragFeeding::BitePortion() {
    // PutBack enables the touch box and DoneItemFunc disables it. The other way round, a finished
    // dish could be grabbed again.
    itemTemp->PutBack();
    if (itemTemp->IsEatenUp()) DoneItemFunc();
    EndHold();
}

void DragFeeding::BiteHeldPortion() {
    if (itemTemp->IsEatenUp()) {
        DoneItemFunc();
    } else {
        itemTemp->SetSpriteForItemDrag();
        // One grab can hold several bites. If the first portion's doneTempStep is false and the
        // second's is true, the dish stays in hand after one bite and goes back after two.
        if (!itemTemp->GetInfoOfIconDragDoneTempStep()) return;
        itemTemp->PutBack();
    }
    EndHold();
}

void DragFeeding::LeaveMouth() {
    // Also between two bites, when the dog holds its last pose and would otherwise keep it.
    if (inCollider && dog->stage != Doing::Eating) dog->PlayAnimIdle();
    inCollider = false;
}

void DragFeeding::EndHold() {
    // A bite still playing reads this at its end and then returns the dog to idle.
    inCollider = false;
    itemTemp = nullptr;
}

void DragFeeding::DoneItemFunc() {
    AddCoins(itemTemp->Payout());
    itemTemp->DoneFunc();
    // Read after DoneFunc, which returns a carried dish to the table, so the coins start from
    // there.
    const Vec2 place = itemTemp->node.WorldPosition();
    auto& pools = *ObjectPoolManagerHaveScript::Instance;
    pools.SpawnResources({.startPos = place, .textDisplayResources = DeliveryUI::instance->coinText});
    pools.ShowCoinText(place, itemTemp->Payout());
}

}  // namespace pup
