/*
 * A tap sends the shelf's own picture into the cart and afterwards puts it back, transparent, to
 * return as the next offer. `CheckState` counts the food and blocks paying at once, while `Landed`
 * follows only after the flight. The shelf may be restocked in between, so the picked food travels
 * as its own pointer, apart from `item`.
 */
#include "marts/mart_pick.h"

#include "engine/anim/opacity.h"
#include "engine/anim/tween.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "marts/mart_cart.h"
#include "marts/mart_controller.h"

namespace pup {
namespace {

constexpr float kFlightSeconds = 0.75f;
constexpr float kFadeInSeconds = 0.5f;

}  // namespace

void MartPick::Stock(const content::FoodMartType& offered) {
    item = &offered;
    // In flight the picture must go on showing the food that was picked; `Fly` calls `ShowItem`
    // itself after landing.
    if (!flying) ShowItem();
}

void MartPick::CheckState(int section, const content::FoodMartType& picked) {
    MartController& mart = Mart();
    mart.isBuying = true;
    ++mart.countFood;
    Sounds().SoundClickButton(button::kMartBuy);
    // Off until `Replenish`, so a second tap cannot start another flight of the same picture.
    thisButton->SetEnabled(false);
    indexShop = section;
    // On the mart, since a pick may be hidden while its picture flies.
    mart.Start(Fly(&picked));
}

Routine MartPick::Replenish() {
    co_await Animate(*this, food->node).FadeTo(1, kFadeInSeconds).With(Ease::InQuint);
    thisButton->SetEnabled(true);
}

Routine MartPick::Fly(const content::FoodMartType* picked) {
    MartController& mart = Mart();
    Node& picture = food->node;
    Node& home = *picture.Parent();
    // A copy taken before the change of parent. Assigning it back through the base restores the
    // placement and leaves the rest of the node alone.
    const Placement onShelf = picture;
    flying = true;
    // A tween still running on the picture would compete with the flight.
    KillTweens(picture);
    SetOpacity(picture, 1);
    picture.SetParentInPlace(*mart.cart->objectParent);
    co_await Animate(*this, picture).SlideTo({0, 0}, kFlightSeconds).With(Ease::InOutSine);

    flying = false;
    picture.SetParent(home);
    picture.MakeFirstChild();
    static_cast<Placement&>(picture) = onShelf;
    SetOpacity(picture, 0);
    ShowItem();
    Landed(*picked);
    co_await Replenish();
}

void MartPick::ShowItem() {
    food->sprite = FindSprite(item->imgFood);
    PictureChanged();
}

}  // namespace pup
