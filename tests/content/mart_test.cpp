/*
 * Checks the stock of the everyday mart. One test compares the number of shops, stock lists and
 * foods with a fixed table of shapes, and the other runs the rules shared by both marts before it
 * looks at names and eaten pieces. Shops are matched by position, so a change in their order in
 * the data must be followed here.
 */
#include "content/mart_check.h"

namespace pup {
namespace {

constexpr char kRig[] = "mart_food";
// Counts from 0, so this is the fifth and last shop of the shapes below.
constexpr size_t kSpiritShop = 4;
constexpr size_t kShelfSlots = 6;

TEST_F(MartCheck, TheEverydayShopsFitTheAisle) {
    struct Shop {
        bool timed;
        size_t foods;
    };
    constexpr Shop kShops[] = {{true, kShelfSlots}, {false, 4}, {true, kShelfSlots}, {false, 1}, {true, kShelfSlots}};
    // Both lists are read with the same index, so a difference in length must end the test.
    ASSERT_EQ(tables.martData.timeFoods.size(), std::size(kShops));
    for (size_t index = 0; index < std::size(kShops); ++index) {
        const content::TimeFood& shop = tables.martData.timeFoods[index];
        EXPECT_EQ(shop.foodType == State::money, kShops[index].timed) << shop.where;
        EXPECT_EQ(shop.foodMarts.size(), kShops[index].timed ? 2U : 1U) << shop.where;
        for (const auto& list : shop.foodMarts) EXPECT_EQ(list.foodMartTypes.size(), kShops[index].foods) << list.where;
    }
}

TEST_F(MartCheck, EveryEverydayFoodHasItsNameItsBitesAndItsPieces) {
    ExpectEdibleStock(tables.martData, kRig, kSpiritShop);
    for (const auto& shop : tables.martData.timeFoods) {
        for (const auto& list : shop.foodMarts) {
            for (const auto& food : list.foodMartTypes) {
                ExpectTerm(food.nameFood, food.where);
                // An eatingIndex of 0 asks for no piece at all.
                for (int piece = 1; piece <= food.eatingIndex; ++piece) {
                    ExpectSkin(kRig, food.nameFood + "/An_" + std::to_string(piece), food.where);
                }
                if (food.typeItemMenu != TypeItemMenu::Keo1Phan) continue;
                // Either one piece serves for the whole food, or there is one for each bite but
                // the last: with a skinIndex of 4 the values 1, 3 and above pass, and 2 fails.
                EXPECT_TRUE(food.eatingIndex == 1 || food.eatingIndex >= food.skinIndex - 1) << food.where;
            }
        }
    }
}

}  // namespace
}  // namespace pup
