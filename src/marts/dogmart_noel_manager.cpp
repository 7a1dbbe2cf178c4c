/*
 * Runs a mart where a food's price is taken when it is picked and given back when it leaves the
 * cart, so paying only moves on to the meal. BuyandBackPriceItem changes the money and floats the
 * amount, StackItemInCart files a landed pick, and TakeOutLast removes the newest one. The flag
 * backItem links them: it is lowered during a removal and raised again by whichever of the float
 * or the lift ends it. PayCheckFoodMart hides the street and hands the foods, in slot order, to
 * the gift box.
 */
#include "marts/dogmart_noel_manager.h"

#include <algorithm>

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/render/sprites.h"
#include "engine/text/text.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "marts/camera_drag.h"
#include "marts/food_dogmart_noel_click.h"
#include "marts/food_noel_mart_controller.h"
#include "marts/mart_cart.h"
#include "marts/noel_gift_box.h"
#include "marts/noel_gift_carts.h"
#include "marts/restock_timer.h"
#include "platform/log.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

// By shop, for the analytics.
constexpr const char* kNameShop[] = {"Giant", "Normal", "Spirit", "Santa", "Raindeer"};
constexpr float kFloatToY = -100;
constexpr float kFloatSeconds = 0.3f;

void ShowTerms(const DogmartNoelManager::ShelfSlot& slot, const content::FoodMartType& item) {
    const bool forCoins = item.foodState == State::money;
    slot.foodPriceTxt->text = PriceText(item.priceFood);
    slot.priceTag->SetActive(forCoins);
    slot.adsFoodObj->SetActive(!forCoins);
}

}  // namespace

const std::vector<content::FoodMartType>& DogmartNoelManager::Stock(int shop, int list) {
    return DataController::ins->martNoelData.timeFoods.at(shop).foodMarts.at(list).foodMartTypes;
}

// The sign gives the direction: a food priced 30 is charged with -30 and refunded with 30.
void DogmartNoelManager::BuyandBackPriceItem(float delta) {
    AddCoins(static_cast<int>(delta));
    DisplayMoney();
    Start(FloatPrice(delta));
}

// No money moves here, because the pick has settled its terms before its picture took off.
void DogmartNoelManager::StackItemInCart(FoodDogmartNoelClick& pick, const content::FoodMartType& item) {
    cart->Drop(countFoodCart, FindSprite(item.imgFood));
    cartFoods.at(countFoodCart)->item = item;
    foodClicks.emplace_back(pick);
    cart->ShowCount(++countFoodCart);
    backItem = true;
    isBuying = IsPickFlying();
}

void DogmartNoelManager::BackItemShop() {
    // With backItem down, the tap is dropped before the rattle, so the cart gives no answer until
    // the running removal is over.
    if (IsCoverShown() || HasPayingBegun() || !backItem) return;
    LogDiagnostic("the player puts a food back");
    cart->Rattle();
    if (countFoodCart > 0 && !IsPickFlying()) Start(TakeOutLast());
}

void DogmartNoelManager::PayCheckFoodMart() {
    // There is no test of the player's money, since priced foods were charged one by one.
    if (IsCoverShown() || isBuying || HasPayingBegun() || countFoodCart == 0) return;
    Sounds().SoundClickButton(button::kConfirm);
    CameraDrag::instance->cantMove = CameraDrag::kPaid;
    CameraDrag::instance->ResetCamPosToZ();
    for (const auto& part : street) part->Hide();
    eatingSection->Show();
    payCheckOB->Show();
    std::vector<NoelGiftBox::Purchase> purchases;
    for (int slot = 0; slot < countFoodCart; ++slot) {
        purchases.push_back({cartFoods[slot], kNameShop[foodClicks[slot]->indexShop]});
    }
    giftBox->Pack(purchases);
    MyAnalytics::CHECK_STEP_DOGMARTXMAS("2");
}

Node* DogmartNoelManager::OpenSetting() {
    Node* popup = MartController::OpenSetting();
    // The base returns null when the settings may not open, and then the registered popup must
    // stay as it is.
    if (popup) DataController::ins->popUpMenu = popup;
    return popup;
}

void DogmartNoelManager::Started() {
    Sounds().PlayMusic(true, music::kMarts);
    // Taken before a float can move the text; FloatPrice puts each text back here, so they all
    // share this one start.
    moneyCountStart = moneyCountTxt.at(indexMoneyCount)->node.position;
    MyAnalytics::CHECK_STEP_DOGMARTXMAS("1");
    DisplayMoney();
    for (const Shop shelf : {kNormal, kSpirit}) {
        TimerOf(shelf).restocked.Connect(*this, [this, shelf] { LoadDataFood(shelf); });
    }
    // Comes after the handlers are connected, because loading a shelf also starts its timer.
    LoadSections();
    cart->ShowCount(0);
}

void DogmartNoelManager::ActiveOpenDoor() {
    giftCarts->ReleaseReindeer();
    isBuying = false;
    CameraDrag::instance->OnOpenDoor();
}

void DogmartNoelManager::LoadDataFood(int shop) {
    // The gifts' shops come after kSpirit and have no shelf to fill.
    if (shop > kSpirit) return;
    // Giants have no timer. They use list 0, and their slots have no price tag or text for
    // ShowTerms to set.
    const bool timed = shop != kGiant;
    const auto& stock = Stock(shop, timed ? TimerOf(shop).StockList() : 0);
    for (const ShelfSlot& slot : shelves.at(shop)) {
        const content::FoodMartType& item = stock.at(slot.pick->indexItem);
        slot.pick->Stock(item);
        if (timed) ShowTerms(slot, item);
    }
    if (timed) TimerOf(shop).Run();
}

RestockTimer& DogmartNoelManager::TimerOf(int shelf) {
    // The normal shelf gives index 0 and the spirit shelf 1. A giant would give -1, which at
    // rejects by throwing, so callers must rule it out first.
    return *timers.at(shelf - kNormal);
}

void DogmartNoelManager::ActiveTakePicture() {
    MartController::ActiveTakePicture();
    MyAnalytics::CHECK_STEP_DOGMARTXMAS("3");
}

void DogmartNoelManager::ResetSkinFoodEating() {
    MyAnalytics::COMPLETE_DOGMARTXMAS();
    giftBox->ResetSkinFoodEating();
}

// An amount that comes while the last still floats takes its text over, and the routine of that one stops.
Routine DogmartNoelManager::FloatPrice(float delta) {
    Text& text = *moneyCountTxt.at(indexMoneyCount);
    // Only the plus needs adding, as a negative amount brings its own minus from PriceText.
    text.text = (delta >= 0 ? "+" : "") + PriceText(delta);
    text.SetEnabled(true);
    KillTweens(text.node);
    Animate(*this, text.node).SlideToY(kFloatToY, kFloatSeconds);
    co_await Animate(*this, text.node).FadeTo(1, kFloatSeconds);
    text.SetEnabled(false);
    text.node.position = moneyCountStart;
    // Ends the removal of a priced food, for which TakeOutLast leaves the flag alone.
    backItem = true;
    // The next text is chosen only when this one is done, so an amount that arrives earlier reuses
    // the same text. With three texts the index runs 0, 1, 2, 0.
    indexMoneyCount = (indexMoneyCount + 1) % moneyCountTxt.size();
}

Routine DogmartNoelManager::TakeOutLast() {
    const auto holdsGiant = [](const auto& food) { return food->IsGiant(); };
    // Looks at the cart before the count drops, so the food being removed counts too. If a giant
    // is among them, the back button stays open during the lift.
    backItem = std::any_of(cartFoods.begin(), cartFoods.begin() + countFoodCart, holdsGiant);
    --countFood;
    const int slot = --countFoodCart;
    const Ref<FoodDogmartNoelClick> pick = foodClicks.back();
    foodClicks.pop_back();
    cart->ShowCount(countFoodCart);
    // Copied before the wait, because a food that lands during the lift takes this slot and
    // overwrites its item.
    const float price = cartFoods[slot]->item.priceFood;
    if (price > 0) BuyandBackPriceItem(price);
    co_await cart->Lift(slot);
    pick->PutBack();
    // Nothing floats for a price of zero, so the flag is raised here instead of in FloatPrice.
    if (price <= 0) backItem = true;
}

}  // namespace pup
