// The rules that the content of both marts keeps.
#pragma once

#include <cmath>
#include <set>

#include "content/content_check.h"

namespace pup {

// Shared by the tests of both marts, which pass in their own table, rig and index of the spirit
// shop.
class MartCheck : public ContentCheck {
protected:
    // Checks each food in each stock list. Foods for spirits must fill the shop at spiritShop, an
    // index into timeFoods, and may not occur in another shop.
    void ExpectEdibleStock(const content::DogmartSO& mart, Text rig, size_t spiritShop) {
        std::set<TypeItemMenu> kinds;
        for (size_t shop = 0; shop < mart.timeFoods.size(); ++shop) {
            for (const content::FoodMart& list : mart.timeFoods[shop].foodMarts) {
                for (const content::FoodMartType& food : list.foodMartTypes) {
                    ExpectEdible(food, rig);
                    EXPECT_EQ(food.foodMartKind == FoodMartKind::ForSpirit, shop == spiritShop) << food.where;
                    kinds.insert(food.typeItemMenu);
                }
            }
        }
        // Counted over the whole mart, so a single shop may use fewer.
        EXPECT_EQ(kinds.size(), 4U) << "every way of handing a food over is used";
    }

private:
    void ExpectEdible(const content::FoodMartType& food, Text rig) {
        EXPECT_GE(food.skinIndex, 2) << food.where;
        // Halves add up and come out again exactly.
        EXPECT_EQ(std::fmod(food.priceFood, 0.5f), 0) << food.where;
        // Needed besides the check for halves, which a price of -0.5 would pass.
        EXPECT_GE(food.priceFood, 0) << food.where;
        ExpectSprite(food.imgFood, food.where);
        ExpectSkin(rig, food.nameFood + "/Full", food.where);
        // Bites count from 1: a skinIndex of 3 needs "/1", "/2" and "/3", and a "/4" is refused
        // below.
        for (int bite = 1; bite <= food.skinIndex; ++bite) {
            ExpectSkin(rig, food.nameFood + "/" + std::to_string(bite), food.where);
        }
        EXPECT_FALSE(rigs.Named(rig).skins.contains(food.nameFood + "/" + std::to_string(food.skinIndex + 1)))
            << food.where << ": it is finished before its last drawing";
        // Only food for the player has to name its two sounds, and 0 does not count as one.
        if (food.foodMartKind == FoodMartKind::ForPlayer) {
            EXPECT_GT(food.indexSounDog, 0) << food.where;
            EXPECT_GT(food.indexSounDogAfterEat, 0) << food.where;
        }
    }
};

}  // namespace pup
