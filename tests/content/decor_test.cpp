// What the menu and the stream ask of the decor and of the dog's rows.
#include <set>

#include "content/content_check.h"
#include "data/sounds.h"
#include "frame/dog_actor.h"

namespace pup {
namespace {

TEST_F(ContentCheck, EveryDecorElementCanBeHadAndShown) {
    for (const auto& category : tables.inputData.shopDecorData) {
        const int type = category.indexDecoreData;
        for (const auto& element : category.decorTypes) {
            const std::string& where = element.where;
            ExpectSprite(element.elementIconShop, where);
            // The first entry of a category is free, except among clothes and spirits, where an
            // entry is free only if it is marked isSpecialSpirit.
            const bool ownedFromTheStart = element.indexDecor == 0 && type != decor::kClothes && type != decor::kSpirit;
            EXPECT_EQ(element.elementShopType == State::free, ownedFromTheStart || element.isSpecialSpirit) << where;
            // Checks both ways: a price on something not sold for money fails, and so does a money
            // entry that costs nothing.
            EXPECT_EQ(element.elementShopType == State::money, element.elementMoney > 0) << where;

            if (type == decor::kSpirit) {
                ExpectSkin("spirit", element.nameDefaultSkin, where);
                ExpectAnimation("spirit", element.nameIdleAnim, where);
                ExpectAnimation("spirit", element.nameSpecialAnim, where);
                EXPECT_GT(element.elementReward, 0) << where;
            } else if (type == decor::kClothes) {
                ExpectSkin("dog", element.nameElement, where);
                if (element.isNoel) ExpectSkin("dog", element.nameDefaultSkin, where);
            } else {
                ExpectSprite(element.elementSprite, where);
            }
            // Joined without a slash, unlike the faces in the next test, so nameDefaultSkin must
            // bring any separator itself.
            if (type == decor::kDogSkin) ExpectSkin("dog", element.nameElement + element.nameDefaultSkin, where);
        }
    }
}

// The dog wears a face named after each animation it plays, so a row without one stops the stream that plays it.
// A row's clip waits for an event of its animation.
TEST_F(ContentCheck, EachDogRowIsAnAnimationOfItsOwnThatEveryBreedWears) {
    const auto& breeds = tables.inputData.shopDecorData.at(decor::kDogSkin).decorTypes;
    const auto& rigged = rigs.Named("dog").animations;
    std::set<std::string> animations;
    for (const auto& row : tables.inputData.dogAnimGpLst) {
        EXPECT_TRUE(animations.insert(row.nameAnimDog).second) << row.where << ": a second row of " << row.nameAnimDog;
        ExpectAnimation("dog", row.nameAnimDog, row.where);
        // A missing animation has been reported just above; find lets the loop go on to the other
        // rows instead of throwing.
        const auto animation = rigged.find(row.nameAnimDog);
        if (row.indexSoundDog != kNoClip && animation != rigged.end()) {
            EXPECT_FALSE(animation->second.events.empty()) << row.where << ": nothing in it plays its clip";
        }
        // For a row "emoji_hungry", each breed needs a skin called by its own name followed by
        // "/emoji_hungry".
        for (const auto& breed : breeds) ExpectSkin("dog", breed.nameElement + "/" + row.nameAnimDog, row.where);
    }
}

// The menu's rows are found by position, so a row inserted before them or a change of order shifts
// the wrong animation into their place. This pins both positions to their names, and `at` fails
// the test if the table is too short.
TEST_F(ContentCheck, TheDogsRowsForHomeAreTheAnimationsThatTheMenuWaitsFor) {
    const auto& rows = tables.inputData.dogAnimGpLst;
    EXPECT_EQ(rows.at(dog_row::kPetted).nameAnimDog, "emoji_spoiled");
    EXPECT_EQ(rows.at(dog_row::kHungry).nameAnimDog, "emoji_hungry");
}

}  // namespace
}  // namespace pup
