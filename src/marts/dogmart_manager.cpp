/*
 * Runs a mart where picked foods add to a running total that is held against the player's money. A
 * landed pick enters through StackItemInCart, which fills the next table slot, remembers the pick
 * and raises the total; TakeOutLast undoes those steps for the newest food. The first
 * countFoodCart entries of cartFoods and foodClicks therefore describe the same foods in the same
 * order. PayCheckFoodMart shows those slots as the meal and sets the state that lets
 * MartController::Update move food.
 */
#include "marts/dogmart_manager.h"

#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprites.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "marts/camera_drag.h"
#include "marts/eating_food_mart.h"
#include "marts/food_store_click.h"
#include "marts/mart_cart.h"
#include "marts/restock_timer.h"
#include "marts/reward_carts.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

// By section, for the analytics.
constexpr const char* kNameShop[] = {"Noodles", "Popcorn", "Candy", "MicroWave", "Spirit"};
constexpr float kNoodlesPictureScale = 1.15f;
constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

// Both indexes go through at, so a section or list that the content lacks throws instead of
// reading past the end.
const std::vector<content::FoodMartType>& DogmartManager::Stock(int section, int list) {
    return DataController::ins->martData.timeFoods.at(section).foodMarts.at(list).foodMartTypes;
}

// The count before the increment is the free slot: with two foods in the cart, the new one takes
// slot 2 and the counter shows 3. Only countFoodCart rises here; countFood, which the picks test
// against maxFood, is left alone.
void DogmartManager::StackItemInCart(FoodStoreClick& pick, const content::FoodMartType& item) {
    cart->Drop(countFoodCart, FindSprite(item.imgFood));
    cartFoods.at(countFoodCart)->item = item;
    foodClicks.emplace_back(pick);
    ++countFoodCart;
    BuyandBackPriceItem(item.priceFood);
    cart->ShowCount(countFoodCart);
    backItem = true;
    // Payment stays refused while another pick is still in the air.
    isBuying = IsPickFlying();
}

void DogmartManager::BackItemShop() {
    if (IsCoverShown() || HasPayingBegun()) return;
    cart->Rattle();
    // The cart has rattled by now even if it is empty or a lift is under way; only the removal
    // depends on these tests.
    if (backItem && countFoodCart > 0 && !IsPickFlying()) Start(TakeOutLast());
}

void DogmartManager::PayCheckFoodMart() {
    if (IsCoverShown() || isBuying || HasPayingBegun() || countFoodCart == 0 || !CanAffordCart()) return;
    gamePlayState = GamePlayState::mukkbang;
    for (int slot = 0; slot < countFoodCart; ++slot) {
        EatingFoodMart& food = *cartFoods[slot];
        food.node.Show();
        paymentFoods.emplace_back(food);
        const char* nameShop = kNameShop[foodClicks[slot]->indexShop];
        MyAnalytics::BUY_ITEM_DOGMART_TYPE_SHOP(nameShop);
        MyAnalytics::BUY_ITEM_DOGMART(nameShop, food.item.nameFood);
    }
    // From here HasPayingBegun is true, which turns away a second payment and the back button.
    CameraDrag::instance->cantMove = CameraDrag::kPaid;
    payCheckOB->Show();
    MyAnalytics::CHECK_STEP_DOGMART("2");
}

void DogmartManager::LoadDataFoodMart(int timer) {
    MartController::LoadDataFoodMart(timer);
    // The label does not follow the player's money by itself, so its colour is worked out again.
    CheckCartPriceBuying();
}

void DogmartManager::Created() {
    dogmartManager = this;
    doorSG->node.Show();
}

void DogmartManager::Started() {
    MyAnalytics::CHECK_STEP_DOGMART("1");
    DisplayMoney();
    for (int timer = 0; timer < std::ssize(timers); ++timer) {
        // Timer 2, for example, reloads section 4. The handlers are connected before LoadSections
        // starts the timers.
        timers[timer]->restocked.Connect(*this, [this, timer] { LoadDataFood(timer * kSectionsToATimer); });
    }
    LoadSections();
    // Must be read before the next call, which already colours the total with it when the cart is
    // affordable.
    textColor = foodMoneyCountTxt->color;
    BuyandBackPriceItem(0);
    cart->ShowCount(0);
    Sounds().PlayMusic(true, music::kMarts);
}

void DogmartManager::LoadDataFood(int section) {
    // The two carts have no shelf of their own, so they are sorted out first; what reaches
    // LoadShelf is section 0, 2 or 4.
    if (section == kPopcorn) {
        rewardCarts->LoadPopcorn();
    } else if (section == kMicroWave) {
        rewardCarts->LoadMicrowave();
    } else if (section < kSectionCount) {
        LoadShelf(section);
    }
}

RestockTimer& DogmartManager::TimerOf(int timer) {
    return *timers.at(timer);
}

void DogmartManager::ActiveTakePicture() {
    MartController::ActiveTakePicture();
    MyAnalytics::CHECK_STEP_DOGMART("4");
}

void DogmartManager::ResetSkinFoodEating() {
    MyAnalytics::COMPLETE_DOGMART();
    for (const auto& food : paymentFoods) food->ChangeDefaultSkin();
}

Routine DogmartManager::OpenDoor() {
    Sounds().PlaySoundOther(true, effect::kMartDoor);
    doorSG->Play("animation");
    co_await doorSG->Completion();
    doorSG->node.Hide();
    // Payment is refused while isBuying is set, so it is cleared only once the door has finished
    // opening and is hidden.
    isBuying = false;
    CameraDrag::instance->OnOpenDoor();
}

void DogmartManager::LoadShelf(int section) {
    const int shelf = section / kSectionsToATimer;
    RestockTimer& timer = TimerOf(shelf);
    const auto& stock = Stock(section, timer.StockList());
    for (const auto& [pick, foodPriceTxt] : shelves.at(shelf)) {
        const content::FoodMartType& item = stock.at(pick->indexItem);
        pick->Stock(item);
        pick->node.SetScale(section == kNoodles ? kNoodlesPictureScale : 1);
        foodPriceTxt->text = PriceText(item.priceFood);
    }
    timer.Run();
}

Routine DogmartManager::TakeOutLast() {
    // Refuses a further removal while this one is being shown.
    backItem = false;
    --countFood;
    const int slot = --countFoodCart;
    // Copied before pop_back destroys the stored reference, as the pick is needed after the lift.
    // Counts, list and total all shrink before the wait, so a payment made during the lift leaves
    // this food out.
    const Ref<FoodStoreClick> pick = foodClicks.back();
    foodClicks.pop_back();
    BuyandBackPriceItem(-cartFoods[slot]->item.priceFood);
    cart->ShowCount(countFoodCart);
    co_await cart->Lift(slot);
    pick->PutBack();
    backItem = true;
}

// A negative price takes a food off the total, and zero only rewrites the label, as at the start
// or after a change of language.
void DogmartManager::BuyandBackPriceItem(float price) {
    countPriceFood += price;
    foodMoneyCountTxt->text = Translate("martTotal") + PriceText(countPriceFood);
    CheckCartPriceBuying();
}

bool DogmartManager::CanAffordCart() const {
    // A total equal to the money is still affordable. The cast makes the comparison run in double,
    // so the money is not rounded to a float.
    return static_cast<double>(countPriceFood) <= Save().level.playerMoney;
}

void DogmartManager::CheckCartPriceBuying() {
    foodMoneyCountTxt->color = CanAffordCart() ? textColor : kTooDear;
}

}  // namespace pup
