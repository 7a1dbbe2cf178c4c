// One delivered dish: it flies from the box to its place, and shows how much of it is held and how much is left.
#pragma once

#include "engine/scene/node.h"
#include "frame/delivery_cart.h"

namespace pup {

class BoxCollider;
class Skeleton;
class SpriteRenderer;

class ItemDeliveryController : public Component {
public:
    // What a finished dish pays beyond its price.
    static constexpr int kTip = 120;
    static constexpr int kOrderOnTable = 2;
    static constexpr int kOrderHeld = 3;

    Ref<Skeleton> sa;
    Ref<BoxCollider> box;        // on a child
    Ref<Node> pointObj;          // what must reach the mouth; shown only as it holds a portion
    Ref<SpriteRenderer> spDrag;  // that portion
    Ref<Node> doneObj;

    DeliveryCart::MenuDeliverySave dish;
    int currentStep = -1;  // steps eaten; -1 until all dishes have landed
    bool done = false;

    int Payout() const { return dish.price + kTip; }
    bool IsDrink() const { return dish.typeItemMenu == TypeItemMenu::KeoCaDrink; }
    bool IsEatenUp() const { return currentStep >= std::ssize(dish.nameSkin) - 1; }
    // What follows the finger: the dish, or a portion of it.
    Node& Carried() const { return IsCarriedWhole() ? node : *pointObj; }

    void SetBegin(int index, const DeliveryCart::MenuDeliverySave& entry, Vec2 place, Vec2 start);
    void AfterDoneOpenBox() { currentStep = 0; }
    void SetSkin(int step);
    void SetOrderLayer(int order);

    void Grab();
    // The dish returns to its place, or the portion to its plate.
    void PutBack();
    // Counts a frame of drinking, which now and then lowers the drink by a step.
    void Drink(float seconds);
    // Shows the portion of the current step.
    void SetSpriteForItemDrag();
    // Whether the bite before the portion now shown was the last of its grab.
    bool GetInfoOfIconDragDoneTempStep() const;
    void DoneFunc();
    // Whole again, for the photo.
    void EndDisplay();

private:
    bool IsCarriedWhole() const { return dish.typeItemMenu == TypeItemMenu::KeoCa || IsDrink(); }
    float MaxTimeDrink() const;
    Routine FlyFrom(Vec2 start);
    void ClickKeoCa();
    void ClickKeo1Phan();
    void ClickKeo1PhanDelaiDia();
    void UpKeoCa();
    void UpKeo1Phan();

    Vec2 pointOriginal{0, 0};
    float timeDrink = 0;  // until the next step
    int currentSpForItemDrag = 0;
};

}  // namespace pup
