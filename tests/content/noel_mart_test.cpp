/*
 * Checks the stock of the Christmas mart: the shape of its shops, the rules shared by both marts,
 * and then how each food is paid for and which portion pictures it has. Both tests go by the
 * position of a shop in the table, and the helper functions get that position to tell which terms
 * apply. The helpers only report failures and change nothing, so their order is free.
 */
#include "content/mart_check.h"

namespace pup {
namespace {

// The order is that of the shops in the table. It is also compared by size, so that kSanta and
// later means the last two shops; a new shop has to be placed with that in mind.
enum Shop : size_t { kGiants, kNormal, kSpirit, kSanta, kReindeer };

TEST_F(MartCheck, TheChristmasShopsFitTheirStallsAndCarts) {
    struct Shape {
        bool timed;
        size_t lists;
        size_t foods;
    };
    // Lists and foods are exact numbers: the second shop needs two lists of nine foods each.
    constexpr Shape kShapes[] = {{false, 2, 4}, {true, 2, 9}, {true, 2, 3}, {false, 1, 1}, {false, 1, 1}};
    ASSERT_EQ(tables.martNoelData.timeFoods.size(), std::size(kShapes));
    for (size_t index = 0; index < std::size(kShapes); ++index) {
        const content::TimeFood& shop = tables.martNoelData.timeFoods[index];
        EXPECT_EQ(shop.foodType == State::free, kShapes[index].timed) << shop.where;
        EXPECT_EQ(shop.foodMarts.size(), kShapes[index].lists) << shop.where;
        for (const auto& list : shop.foodMarts)
            EXPECT_EQ(list.foodMartTypes.size(), kShapes[index].foods) << list.where;
    }
}

// Putting back refunds any price, so what is not paid for must have none; and a food for no coins cannot be taken.
void ExpectFairTerms(const content::FoodMartType& food, size_t shop) {
    // Giant foods fill the first shop and may not turn up in another.
    EXPECT_EQ(food.foodSize == SizeFood::Giant, shop == kGiants) << food.where;
    EXPECT_EQ(food.priceFood > 0, food.foodState == State::money) << food.where;
    // The giants are all had for an ad and the last two shops give their food for free. The shops
    // between may use other states, but not free.
    const bool stateFits = shop == kGiants  ? food.foodState == State::ads
                           : shop >= kSanta ? food.foodState == State::free
                                            : food.foodState != State::free;
    EXPECT_TRUE(stateFits) << food.where;
}

void ExpectItsPortions(const content::FoodMartType& food) {
    const auto pictures = std::ssize(food.imgEatingFood);
    const bool whole = food.typeItemMenu == TypeItemMenu::KeoCa || food.typeItemMenu == TypeItemMenu::KeoCaDrink;
    // Foods of the two whole kinds have no pictures. Others have one for all bites or one for each
    // bite but the last: a skinIndex of 4 allows 1 or 3.
    EXPECT_TRUE(whole ? pictures == 0 : pictures == 1 || pictures == food.skinIndex - 1) << food.where;
}

TEST_F(MartCheck, EveryChristmasFoodHasFairTermsItsBitesAndItsPortions) {
    ExpectEdibleStock(tables.martNoelData, "noel_food", kSpirit);
    for (size_t shop = 0; shop < tables.martNoelData.timeFoods.size(); ++shop) {
        for (const auto& list : tables.martNoelData.timeFoods[shop].foodMarts) {
            for (const auto& food : list.foodMartTypes) {
                ExpectFairTerms(food, shop);
                ExpectItsPortions(food);
                for (const auto& portion : food.imgEatingFood) ExpectSprite(portion, food.where);
            }
        }
    }
}

}  // namespace
}  // namespace pup
