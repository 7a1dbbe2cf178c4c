/*
 * Splits the purchases into normal foods and giants, serves the normal ones together at the box's
 * animation event, and then the giants singly through one shared slot. `Pack` has to come before
 * the box is opened, since the event reads both lists. Each finished food leads back to
 * `CheckGiantFood`, which decides whether a giant is due.
 */
#include "marts/noel_gift_box.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/button.h"
#include "frame/music_controller.h"
#include "marts/food_noel_mart_controller.h"
#include "marts/mart_controller.h"
#include "platform/log.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

constexpr char kOpening[] = "Animation";

void Report(const std::vector<NoelGiftBox::Purchase>& purchases) {
    for (const auto& [food, nameShop] : purchases) {
        MyAnalytics::BUY_ITEM_DOGMARTXMAS_TYPE_SHOP(nameShop);
        MyAnalytics::BUY_ITEM_DOGMARTXMAS(nameShop, food->item.nameFood);
    }
}

}  // namespace

void NoelGiftBox::Pack(const std::vector<Purchase>& purchases) {
    for (const Purchase& purchase : purchases) {
        (purchase.food->IsGiant() ? foodGiant : paymentFoods).push_back(purchase);
    }
    boxSG->node.Show();
}

void NoelGiftBox::ClickIntoSupriseGift() {
    thisBox->SetEnabled(false);
    Sounds().PlaySoundOther(true, effect::kBoxOpens);
    boxSG->Play(kOpening);
}

void NoelGiftBox::FoodFinished(const FoodNoelMartController& food) {
    // Giants are left out, so the count still equals the number of normal foods while they are
    // eaten, and the check for the next giant keeps passing.
    if (!food.IsGiant()) ++countFoodNormal;
    CheckGiantFood();
}

void NoelGiftBox::ResetSkinFoodEating() {
    // Once a giant is served the normal foods have been cleared away, so only the slot is made
    // whole.
    if (!foodGiant.empty()) return giantSlot->ChangeDefaultSkin();
    for (const Purchase& purchase : paymentFoods) purchase.food->ChangeDefaultSkin();
}

void NoelGiftBox::Created() {
    boxSG->event.Connect(*this, [this](const std::string&, const std::string&) { BoxEvent(); });
    boxSG->completed.Connect(*this, &NoelGiftBox::BoxComplete);
}

// Its idle loop completes too.
void NoelGiftBox::BoxComplete(const std::string& animation) {
    if (animation == kOpening) boxSG->node.Hide();
}

void NoelGiftBox::BoxEvent() {
    Mart().gamePlayState = GamePlayState::mukkbang;
    for (const Purchase& purchase : paymentFoods) purchase.food->Serve();
    Report(paymentFoods);
    // Needed when only giants were bought: 0 finished equals 0 normal foods, and no finished food
    // would otherwise start the first giant.
    CheckGiantFood();
}

void NoelGiftBox::CheckGiantFood() {
    if (countFoodNormal != std::ssize(paymentFoods) || foodGiant.empty()) return;
    // True once, when the first giant is due. The start value differs from 0, which means that
    // none are left.
    if (countFoodGiant == kGiantsNotStarted) {
        countFoodGiant = static_cast<int>(foodGiant.size());
        for (const Purchase& purchase : paymentFoods) purchase.food->ClearAway();
        Report(foodGiant);
    }
    if (countFoodGiant <= 0) return;
    // Counts down from the end: three giants are served as entries 2, 1 and 0, and the call after
    // that stops at the check above.
    giantSlot->item = foodGiant[--countFoodGiant].food->item;
    LogDiagnostic("the giant {} is served", giantSlot->item.nameFood);
    giantSlot->Serve();
}

}  // namespace pup
