// What the levels and the viewers' orders must meet.
#include <map>

#include "content/content_check.h"

namespace pup {
namespace {

using content::Food;
using content::MaterialTea;
using content::Step;

// The ingredientState that the tea option of the first order must have. A state of 0 goes with a
// locked option in these checks.
constexpr int kOwned = 3;

// Works on the table's own entries and not on copies, because the address of a dish or option is
// what links it to the level that unlocks it.
class LevelsCheck : public ContentCheck {
protected:
    const content::ScriptObject& main = tables.inputData;
    // Set while the fixture is constructed, before SetUp runs, so the base class must have the
    // tables loaded by then.
    const int highestLevel = static_cast<int>(tables.levelExpRequire.size());

    // Points into the table, which keeps the addresses equal to the keys of Unlocks. Dishes
    // without steps are left out.
    std::vector<const Food*> Dishes() const {
        std::vector<const Food*> dishes;
        for (const auto& tab : main.foodType) {
            for (const Food& dish : tab.foods) {
                if (!dish.foodInfos.empty()) dishes.push_back(&dish);
            }
        }
        return dishes;
    }

    const Food& DishOf(const content::RewardType& reward) const {
        return main.foodType.at(reward.foodType).foods.at(reward.food);
    }

    // By dish or option, the level whose rewards unlock it.
    std::map<const void*, int> Unlocks() const {
        std::map<const void*, int> levels;
        // The rewards of a level stand one place lower, so level 2 reads entry 1. Entry 0 is never
        // read, as the game starts at level 1.
        for (int level = 2; level <= highestLevel; ++level) {
            const content::LevelReward& rewards = main.levelRewardList.at(level - 1);
            for (const auto& reward : rewards.rewardType) {
                if (rewards.eType == ElementType::Food) {
                    levels[&DishOf(reward)] = level;
                } else if (reward.rewardType == Reward::food) {
                    // Here type is the step within the dish and index the option within that step.
                    levels[&DishOf(reward).foodInfos.at(reward.type).mats.at(reward.index)] = level;
                } else {
                    // Steps 3 and 4 share their unlocks: a reward of type 3 with index 2 is
                    // entered for option 2 of both steps.
                    const bool isLiquid = reward.type == 3 || reward.type == 4;
                    for (int step : isLiquid ? std::vector{3, 4} : std::vector{reward.type}) {
                        // Assignment keeps the last level, so a thing given at levels 4 and 7 is
                        // entered under 7 and fails if it says it unlocks at 4.
                        levels[&main.steps.at(step).mats.at(reward.index)] = level;
                    }
                }
            }
        }
        return levels;
    }
};

TEST_F(LevelsCheck, EveryLevelUpShowsSomethingThatFitsItsPanel) {
    // A shorter list has to stop the test here, as the loop indexes it without a check.
    ASSERT_EQ(std::ssize(main.levelRewardList), highestLevel) << "levels.yaml: levelRewardList";
    for (int level = 2; level <= highestLevel; ++level) {
        const content::LevelReward& rewards = main.levelRewardList[level - 1];
        const bool isDish = rewards.eType == ElementType::Food;
        EXPECT_GT(tables.levelExpRequire[level - 1], 0) << "levels.yaml: levelExpRequire";
        EXPECT_FALSE(rewards.rewardType.empty()) << rewards.where;
        // A dish is shown alone, while options may share the panel up to eight at a time.
        EXPECT_LE(rewards.rewardType.size(), isDish ? 1u : 8u) << rewards.where;
        if (!isDish) ExpectTerm(rewards.nameFoodUnlock, rewards.where);
        ExpectSkin("level_box", std::to_string(level), rewards.where);
    }
}

TEST_F(LevelsCheck, WhatIsLockedIsUnlockedByItsLevelAndNothingElseIs) {
    // Not const, because looking up a thing that no level gives adds it with the value 0, which
    // the comparison below relies on.
    auto unlocks = Unlocks();
    // Takes the thing by reference, since a copy would have another address and never be found.
    const auto check = [&](const auto& thing, int state) {
        const bool isLocked = thing.levelUnlock > 1;
        // With a levelUnlock of 5 the rewards of level 5 must give the thing; with 1 or less no
        // level may give it.
        EXPECT_EQ(unlocks[&thing], isLocked ? thing.levelUnlock : 0) << thing.where;
        EXPECT_EQ(state == 0, isLocked) << thing.where;
    };
    const auto checkOptions = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            for (const MaterialTea& option : step.mats) check(option, option.ingredientState);
        }
    };
    checkOptions(main.steps);
    for (const Food* dish : Dishes()) {
        check(*dish, dish->foodState);
        checkOptions(dish->foodInfos);
    }
}

TEST_F(LevelsCheck, AnOrderAsksOnlyForWhatItsLevelOffers) {
    const auto dishes = Dishes();
    // Entry 0 is not looked at, because levels count from 1 here.
    for (int level = 1; level < std::ssize(main.levels); ++level) {
        for (const content::LevelElement& ordered : main.levels[level].elements) {
            // Tea is made from the shared steps; for any other kind this is pointed at the steps
            // of the first dish of that kind.
            const std::vector<Step>* steps = &main.steps;
            if (ordered.elementType != GamePlayState::makeTea) {
                const auto dish = std::ranges::find(dishes, ordered.elementType, &Food::state);
                ASSERT_NE(dish, dishes.end()) << ordered.where;
                EXPECT_LE((*dish)->levelUnlock, level) << ordered.where;
                steps = &(*dish)->foodInfos;
            }
            const auto& options = steps->at(ordered.elementIndex).mats;
            const auto option = std::ranges::find(options, ordered.nameOrrigin, &MaterialTea::name);
            // Must stop the test, as the lines below read through the iterator.
            ASSERT_NE(option, options.end()) << ordered.where;
            EXPECT_LE(option->levelUnlock, level) << ordered.where;
            EXPECT_EQ(option->spr, ordered.elementSpr) << ordered.where;
        }
    }
}

TEST_F(LevelsCheck, TheFirstOrdersSuitTheTutorialAndTheFirstDishes) {
    // Gives the first order of the kind at that level, or null if the level has none.
    const auto firstOf = [&](int level, GamePlayState kind) {
        const auto& elements = main.levels.at(level).elements;
        const auto found = std::ranges::find(elements, kind, &content::LevelElement::elementType);
        return found == elements.end() ? nullptr : &*found;
    };
    EXPECT_TRUE(firstOf(1, GamePlayState::makeHamburger));
    EXPECT_TRUE(firstOf(2, GamePlayState::makePizza));

    const content::LevelElement* tea = firstOf(1, GamePlayState::makeTea);
    ASSERT_TRUE(tea);
    // For an order about step 0 this is the second option, and for any other step the first. The
    // order must name that very option.
    const MaterialTea& pointedAt = main.steps.at(tea->elementIndex).mats.at(tea->elementIndex == 0 ? 1 : 0);
    EXPECT_EQ(pointedAt.name, tea->nameOrrigin) << tea->where;
    EXPECT_EQ(pointedAt.ingredientState, kOwned) << pointedAt.where;
}

TEST_F(LevelsCheck, OrderTextsHaveTheirMarksInEveryLanguage) {
    for (const auto& language : localisation.Languages()) {
        // Translate answers in the language chosen last, so the switch has to come before the
        // texts are read.
        localisation.UseLanguage(language.code);
        // The flag is also the index of the kind of order: false reads entry 0 and true entry 1.
        for (const bool isAdvance : {false, true}) {
            for (const auto& order : main.questStrings.at(isAdvance).gameplayQuest) {
                const std::string& text = localisation.Translate(order.quest);
                EXPECT_NE(text.find("@@"), text.npos) << order.where << ": " << text;
                // The second mark is required in the advanced orders and forbidden in the plain
                // ones.
                EXPECT_EQ(text.find("##") != text.npos, isAdvance) << order.where << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace pup
