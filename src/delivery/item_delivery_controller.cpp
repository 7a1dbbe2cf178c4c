/*
 * Keeps one dish's place, looks and progress. SetBegin loads it from the cart and sends it flying,
 * and its landing is reported to DeliveryUI. DragFeeding then drives it through Grab, PutBack and
 * Drink, and raises currentStep itself for bites. That step picks the skin, and the dish is eaten
 * up at the last one.
 */
#include "delivery/item_delivery_controller.h"

#include "delivery/delivery_ui.h"
#include "delivery/names.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace pup {

void ItemDeliveryController::SetBegin(int index, const DeliveryCart::MenuDeliverySave& entry, Vec2 place, Vec2 start) {
    constexpr float kScaleInBox = 0.5f;
    // Comes first, since IsDrink, IsCarriedWhole and MaxTimeDrink read it.
    dish = entry;
    node.SetScale(kScaleInBox);
    doneObj->Hide();
    node.name = dish.nameMenu;
    sa->Loop(delivery::kDishIdle);
    pointOriginal = place;
    box->size = dish.sizeBox;
    box->offset = dish.offSet;
    // A drink meets the mouth at its own offset point. For a portion the sprite is shifted
    // instead, and the point itself follows the finger.
    pointObj->position = IsDrink() ? dish.pointForPointObj : Vec2{0, 0};
    if (!IsCarriedWhole()) spDrag->node.position = dish.pointForPointObj;
    timeDrink = MaxTimeDrink();
    currentSpForItemDrag = 0;
    currentStep = -1;
    node.SetWorldPosition(start);
    node.Show();
    // Dishes leave the same spot, so each flies in a layer of its own; after landing they share
    // one.
    SetOrderLayer(kOrderOnTable + index);
    SetSkin(0);
    Start(FlyFrom(start));
}

void ItemDeliveryController::SetSkin(int step) {
    sa->SetSkin(dish.nameSkin.at(step));
}

void ItemDeliveryController::SetOrderLayer(int order) {
    sa->sortingOrder = order;
}

void ItemDeliveryController::Grab() {
    box->SetEnabled(false);
    if (IsCarriedWhole()) {
        ClickKeoCa();
    } else if (dish.typeItemMenu == TypeItemMenu::Keo1Phan) {
        ClickKeo1Phan();
    } else {
        ClickKeo1PhanDelaiDia();
    }
}

void ItemDeliveryController::PutBack() {
    box->SetEnabled(true);
    if (IsCarriedWhole()) {
        UpKeoCa();
    } else {
        UpKeo1Phan();
    }
}

void ItemDeliveryController::Drink(float seconds) {
    timeDrink -= seconds;
    if (timeDrink > 0) return;
    // Three skins mean two steps of 1.5 seconds, and four mean three steps of 1 second, so both
    // drinks last 3 seconds. Putting the drink down keeps the time left in its step.
    timeDrink = MaxTimeDrink();
    SetSkin(++currentStep);
}

void ItemDeliveryController::SetSpriteForItemDrag() {
    // Past the last icon the previous portion stays, and so does its index.
    if (currentStep >= std::ssize(dish.infoOfIconDrag)) return;
    currentSpForItemDrag = currentStep;
    spDrag->sprite = FindSprite(dish.infoOfIconDrag[currentStep].iconDrag);
}

bool ItemDeliveryController::GetInfoOfIconDragDoneTempStep() const {
    return currentSpForItemDrag > 0 && dish.infoOfIconDrag[currentSpForItemDrag - 1].doneTempStep;
}

void ItemDeliveryController::DoneFunc() {
    done = true;
    box->SetEnabled(false);
    // Serves the other kinds too: a dish eaten by portions hasn't left its place, so the move
    // changes nothing.
    UpKeoCa();
    pointObj->Hide();
    doneObj->Show();
}

void ItemDeliveryController::EndDisplay() {
    doneObj->Hide();
    sa->Loop(delivery::kDishIdle);
    SetSkin(0);
    node.Show();
}

float ItemDeliveryController::MaxTimeDrink() const {
    constexpr size_t kSkinsOfLongDrink = 4;
    constexpr float kSlowStep = 1.5f;
    constexpr float kQuickStep = 1;
    return dish.nameSkin.size() < kSkinsOfLongDrink ? kSlowStep : kQuickStep;
}

Routine ItemDeliveryController::FlyFrom(Vec2 start) {
    constexpr float kHeight = 2;
    constexpr float kDuration = 2;
    // Passes over the midpoint, raised by 2: from (0, 0) to (4, 2) the dish goes through (2, 3).
    const std::vector<Vec2> arc{(start + pointOriginal) / 2.0f + Vec2{0, kHeight}, pointOriginal};
    Animate(*this, node).ScaleTo(1, kDuration).With(Ease::InOutSine);
    co_await Animate(*this, node).MoveThrough(arc, kDuration).With(Ease::InOutSine);
    DeliveryUI::instance->CheckCountSpawnItem();
    SetOrderLayer(kOrderOnTable);
}

void ItemDeliveryController::ClickKeoCa() {
    SetOrderLayer(kOrderHeld);
}

void ItemDeliveryController::ClickKeo1Phan() {
    pointObj->Show();
    // Shows the plate without the lifted portion. From step 0 it shows skin 1; a drop brings back
    // skin 0, while a bite makes the step 1 and keeps skin 1.
    SetSkin(currentStep + 1);
    SetSpriteForItemDrag();
}

void ItemDeliveryController::ClickKeo1PhanDelaiDia() {
    pointObj->Show();
    SetSpriteForItemDrag();
    // The index stays 0 when there are no icons, so an empty list must not be read.
    if (!dish.infoOfIconDrag.empty()) SetSkin(dish.infoOfIconDrag[currentSpForItemDrag].indexSkinWhenClick);
}

void ItemDeliveryController::UpKeoCa() {
    SetOrderLayer(kOrderOnTable);
    node.SetWorldPosition(pointOriginal);
}

void ItemDeliveryController::UpKeo1Phan() {
    SetSkin(currentStep);
    pointObj->Hide();
}

}  // namespace pup
