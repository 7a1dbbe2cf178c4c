// The everyday mart: its door, its shelves, and a cart that is paid for all at once.
#pragma once

#include <vector>

#include "data/content.h"
#include "marts/mart_controller.h"

namespace pup {

class EatingFoodMart;
class FoodStoreClick;
class RewardCarts;
class Skeleton;

class DogmartManager : public MartController {
public:
    // The sections along the aisle, which are the shops of its content. Timer k belongs to section 2k.
    enum Section { kNoodles, kPopcorn, kCandy, kMicroWave, kSpirit, kSectionCount };
    static constexpr int kSectionsToATimer = 2;

    struct ShelfSlot {
        Ref<FoodStoreClick> pick;
        Ref<Text> foodPriceTxt;
    };

    static inline Ref<DogmartManager> dogmartManager;

    Ref<Skeleton> doorSG;
    std::vector<std::vector<ShelfSlot>> shelves;  // by timer
    Ref<RewardCarts> rewardCarts;
    Ref<Text> foodMoneyCountTxt;
    Ref<Node> payCheckOB;                        // the receipt
    std::vector<Ref<EatingFoodMart>> cartFoods;  // the table's slots, filled as the cart is

    float countPriceFood = 0;
    std::vector<Ref<EatingFoodMart>> paymentFoods;

    static const std::vector<content::FoodMartType>& Stock(int section, int list);

    void StackItemInCart(FoodStoreClick& pick, const content::FoodMartType& item);
    void BackItemShop() override;
    void PayCheckFoodMart() override;
    void LoadDataFoodMart(int timer) override;
    void ClaimEnded() override { CheckCartPriceBuying(); }
    void LanguageChanged() override { BuyandBackPriceItem(0); }

private:
    void Created() override;
    void Started() override;

    void ActiveOpenDoor() override { Start(OpenDoor()); }
    void LoadDataFood(int section) override;
    RestockTimer& TimerOf(int timer) override;
    void ActiveTakePicture() override;
    void ResetSkinFoodEating() override;

    Routine OpenDoor();
    void LoadShelf(int section);
    Routine TakeOutLast();
    void BuyandBackPriceItem(float price);
    bool CanAffordCart() const;
    void CheckCartPriceBuying();

    std::vector<Ref<FoodStoreClick>> foodClicks;  // where each food in the cart came from
    Color textColor;                              // of a total that the player can pay
};

}  // namespace pup
