/*
 * Holds the delivery tables against the skins, animations, sprites and terms that delivery asks
 * for by name. The first test walks each store and its dishes, the second compares opening days
 * with the label of the store's row, and the third looks at the table decor. They share the loaded
 * tables and rigs of the fixture and keep nothing between them, so they can run in any order. The
 * order of the stores does matter, because a store's position decides its label.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/content_check.h"
#include "data/enums.h"
#include "delivery/names.h"

namespace pup {
namespace {

TEST_F(ContentCheck, EveryDeliveredDishCanBeShownAndEaten) {
    // Gathered over all stores together, so one store need not offer each kind.
    std::set<TypeItemMenu> kinds;
    for (const auto& store : tables.dataDelivery.storeDelivery) {
        ExpectTerm(delivery::TermOf(store.nameStore), store.where);
        // The upper bound keeps the first maxLoad dishes within the menu, which the next test
        // reads with at().
        EXPECT_THAT(store.maxLoad, testing::AllOf(testing::Ge(4), testing::Le(std::ssize(store.menuDelivery))))
            << store.where;
        for (const auto& dish : store.menuDelivery) {
            SCOPED_TRACE(dish.where);
            kinds.insert(dish.typeItemMenu);
            ExpectTerm(delivery::TermOf(dish.nameMenu), dish.where);
            EXPECT_GE(dish.maxStep, 2);
            // Skins are numbered from 1 without a gap: a maxStep of 3 needs "/1", "/2" and "/3",
            // and the check after the loop refuses a "/4".
            for (int step = 1; step <= dish.maxStep; ++step) {
                ExpectSkin(delivery::kDishRig, dish.nameMenu + "/" + std::to_string(step), dish.where);
            }
            EXPECT_FALSE(
                rigs.Named(delivery::kDishRig).skins.contains(dish.nameMenu + "/" + std::to_string(dish.maxStep + 1)))
                << "it is finished before its last stage";
            ExpectAnimation("dog", dish.nameEat, dish.where);
            if (!dish.nameAfterEat.empty()) ExpectAnimation("dog", dish.nameAfterEat, dish.where);
            // Holds both ways: a dish without a price must be bought by video, and one bought by
            // video must have no price.
            EXPECT_EQ(dish.price == 0, dish.typeBuy == TypeBuy::Video);
            // Taking the smallest of the three makes a single zero or negative measure fail.
            EXPECT_GT(std::min({dish.radius, dish.sizeBox.x, dish.sizeBox.y}), 0);

            if (dish.typeItemMenu == TypeItemMenu::Keo1Phan || dish.typeItemMenu == TypeItemMenu::Keo1PhanDelaiDia) {
                // A dish with a maxStep of 4 needs at least 3 portions.
                EXPECT_GE(std::ssize(dish.infoOfIconDrag), dish.maxStep - 1) << "a bite has no portion";
            }
            for (const auto& portion : dish.infoOfIconDrag) {
                EXPECT_THAT(portion.indexSkinWhenClick, testing::AllOf(testing::Ge(0), testing::Lt(dish.maxStep)));
            }
        }
    }
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(ContentCheck, StoresOpenAsTheirLabelsSayAndOneAlwaysSellsForCoins) {
    // An empty list stands for a store that is open on every day.
    const std::map<std::string, std::vector<std::string>> daysOfLabel{
        {"mondaytosunday", {}},
        {"mondaywednesdayfriday", {"Monday", "Wednesday", "Friday"}},
        {"tuesdaythursdaysaturday", {"Tuesday", "Thursday", "Saturday"}}};
    int row = 0;
    int alwaysOnSale = 0;
    for (const auto& store : tables.dataDelivery.storeDelivery) {
        // The label comes from the row alone, so moving a store within the table changes the days
        // it is held to.
        const std::string label = delivery::OpenDaysTerm(row++);
        ASSERT_TRUE(daysOfLabel.contains(label)) << store.where << ": its row has no label of days";
        ExpectTerm(label, store.where);
        EXPECT_EQ(store.openDay, daysOfLabel.at(label)) << store.where;
        // Stores with fixed days fail the loop's condition at once, and only the first maxLoad
        // dishes of the others are counted.
        for (int index = 0; store.openDay.empty() && index < store.maxLoad; ++index) {
            const auto& dish = store.menuDelivery.at(index);
            if (!dish.specialUnlock && dish.typeBuy == TypeBuy::Coin) ++alwaysOnSale;
        }
    }
    EXPECT_GE(alwaysOnSale, 3);
}

TEST_F(ContentCheck, EveryTableButTheFirstHasItsOrnamentForDelivery) {
    for (const auto& table : tables.inputData.shopDecorData[decor::kTable].decorTypes) {
        // The entry left out is the one whose indexDecor is 0, wherever it stands in the list.
        if (table.indexDecor != 0) ExpectSprite(delivery::OrnamentOf(table.elementSprite), table.where);
    }
}

}  // namespace
}  // namespace pup
