// The Christmas mart: three stalls, two gift carts, and a cart whose foods are charged as they are picked.
#pragma once

#include <vector>

#include "data/content.h"
#include "marts/mart_controller.h"

namespace pup {

class FoodDogmartNoelClick;
class FoodNoelMartController;
class NoelGiftBox;
class NoelGiftCarts;

class DogmartNoelManager : public MartController {
public:
    // The shops of its content. The normal and the spirit shelf have the timers 0 and 1.
    enum Shop { kGiant, kNormal, kSpirit, kSanta, kRaindeer, kShopCount };
    static constexpr int kCartCapacity = 3;

    // A giant's slot has nothing but its pick.
    struct ShelfSlot {
        Ref<FoodDogmartNoelClick> pick;
        Ref<Node> priceTag;
        Ref<Text> foodPriceTxt;
        Ref<Node> adsFoodObj;
    };

    static inline Ref<DogmartNoelManager> instance;

    std::vector<std::vector<ShelfSlot>> shelves;  // by shop
    Ref<NoelGiftCarts> giftCarts;
    std::vector<Ref<Text>> moneyCountTxt;  // the floating prices, used in turn
    Ref<Node> payCheckOB;                  // what the gift box stands in
    Ref<Node> eatingSection;
    std::vector<Ref<Node>> street;  // what the eating section covers
    Ref<NoelGiftBox> giftBox;
    std::vector<Ref<FoodNoelMartController>> cartFoods;  // the table's slots, filled as the cart is

    DogmartNoelManager() { maxFood = kCartCapacity; }

    static const std::vector<content::FoodMartType>& Stock(int shop, int list);

    // Charges or refunds, and floats the amount under the purse.
    void BuyandBackPriceItem(float delta);
    void StackItemInCart(FoodDogmartNoelClick& pick, const content::FoodMartType& item);
    void BackItemShop() override;
    void PayCheckFoodMart() override;
    Node* OpenSetting() override;

private:
    void Created() override { instance = this; }
    void Started() override;

    void ActiveOpenDoor() override;
    void LoadDataFood(int shop) override;
    RestockTimer& TimerOf(int shelf) override;
    void ActiveTakePicture() override;
    void ResetSkinFoodEating() override;

    Routine FloatPrice(float delta);
    Routine TakeOutLast();

    std::vector<Ref<FoodDogmartNoelClick>> foodClicks;  // where each food in the cart came from
    size_t indexMoneyCount = 0;
    Vec2 moneyCountStart{0, 0};
};

}  // namespace pup
