// What the rules of making and eating take for granted about the dishes.
#include <set>

#include "content/content_check.h"
#include "data/save_data.h"

namespace pup {
namespace {

// Gives the tests copies of the dishes, so a test may change one without touching the loaded
// tables.
class DishesCheck : public ContentCheck {
protected:
    // Entries without a foodImage are left out, and the others keep the order of their categories.
    std::vector<content::Food> Dishes() const {
        std::vector<content::Food> dishes;
        for (const auto& category : tables.inputData.foodType) {
            std::ranges::copy_if(category.foods, std::back_inserter(dishes),
                                 [](const content::Food& dish) { return !dish.foodImage.empty(); });
        }
        return dishes;
    }
    // Returns the first dish of the kind, by value because the list it is found in ends with the
    // call. A missing kind throws, which fails the test before the end iterator could be read.
    content::Food Dish(GamePlayState kind) const {
        const std::vector<content::Food> dishes = Dishes();
        const auto dish = std::ranges::find(dishes, kind, &content::Food::state);
        if (dish == dishes.end()) throw std::runtime_error("a kind of dish is missing");
        return *dish;
    }
    // Cuts off the first five characters without looking at them: "dish_pizza" gives "pizza". The
    // size of the literal counts its closing zero, hence the subtraction.
    static std::string RigOf(const content::Food& dish) { return dish.name.substr(std::size("dish_") - 1); }
    static bool IsOwned(const content::MaterialTea& option) { return option.ingredientState == SaveData::Mat::kOwned; }
};

TEST_F(DishesCheck, EveryStepAndOptionHasItsSkinAnimationAndName) {
    for (const content::Food& dish : Dishes()) {
        ExpectTerm(dish.name, dish.where);
        // The loop over the steps uses one index for these parallel lists, so a difference in size
        // has to stop the test here.
        ASSERT_EQ(dish.nameOrigin.size(), dish.foodInfos.size()) << dish.where;
        ASSERT_EQ(dish.nameCustom.size(), dish.foodInfos.size()) << dish.where;
        // May be longer than the steps, since a dish can have animations beyond them, as the pizza
        // does.
        ASSERT_GE(dish.nameAnimStep.size(), dish.foodInfos.size()) << dish.where;
        for (const std::string& animation : dish.nameAnimStep) ExpectAnimation(RigOf(dish), animation, dish.where);
        for (size_t index = 0; const content::Step& step : dish.foodInfos) {
            const std::string part = dish.nameOrigin[index] + "/";
            // The index moves on here, so the part's name has to be read before this line.
            ExpectSkin(RigOf(dish), part + dish.nameCustom[index++], step.where);
            ExpectTerm("step_" + step.name, step.where);
            for (const content::MaterialTea& option : step.mats) {
                ExpectSkin(RigOf(dish), part + option.name, option.where);
                ExpectTerm("option_" + option.name, option.where);
            }
        }
    }
}

TEST_F(DishesCheck, EveryStepCanBeLeftAndBeginsBareButForTheFirst) {
    for (const content::Food& dish : Dishes()) {
        for (size_t index = 0; index < dish.foodInfos.size(); ++index) {
            const content::Step& step = dish.foodInfos[index];
            ASSERT_GE(step.mats.size(), 4u) << step.where;
            EXPECT_TRUE(IsOwned(step.mats[0])) << step.where;
            // Stays at the end if the skin shown at the start is not among the step's options.
            const auto shown = std::ranges::find(step.mats, dish.nameCustom.at(index), &content::MaterialTea::name);
            // Only the first step of a dish other than the cake starts on an option, and that must
            // be option 0. Later steps, and all steps of the cake, must start on a skin that is no
            // option's.
            const bool beginsChosen = index == 0 && dish.state != GamePlayState::makeCake;
            EXPECT_TRUE(shown == (beginsChosen ? step.mats.begin() : step.mats.end())) << step.where;
        }
    }
}

TEST_F(DishesCheck, OptionNamesAreUniqueButForTheScoops) {
    // Starts with the names of the tea's options, so that a dish's option may not repeat one of
    // those either. Repeats among the tea's own steps go unreported here.
    std::set<std::string> names;
    for (const content::Step& step : tables.inputData.steps) {
        for (const content::MaterialTea& option : step.mats) names.insert(option.name);
    }
    for (const content::Food& dish : Dishes()) {
        for (size_t index = 0; index < dish.foodInfos.size(); ++index) {
            const auto& options = dish.foodInfos[index].mats;
            // Steps 2 and 3 offer the same names in the same order as step 1. They are compared
            // with it and not inserted, as each name would otherwise count as a duplicate.
            if (dish.state == GamePlayState::makeIcream && (index == 2 || index == 3)) {
                constexpr auto kName = &content::MaterialTea::name;
                EXPECT_TRUE(std::ranges::equal(options, dish.foodInfos[1].mats, {}, kName, kName)) << dish.where;
                continue;
            }
            for (const auto& option : options) EXPECT_TRUE(names.insert(option.name).second) << option.where;
        }
    }
}

TEST_F(DishesCheck, TheOnlyFirstDishIsTheHamburgerThatTheTutorialCountsOn) {
    const content::Food& first = tables.inputData.foodType.at(0).foods.at(0);
    ASSERT_EQ(first.state, GamePlayState::makeHamburger);
    // Stops the test before step 4 is read by its index below.
    ASSERT_EQ(first.foodInfos.size(), 7u);
    EXPECT_TRUE(IsOwned(first.foodInfos[0].mats.at(1)));
    // Works in both directions: the first dish must be there from level 1, and any other must wait
    // for level 2 or later.
    for (const content::Food& dish : Dishes()) EXPECT_EQ(dish.levelUnlock <= 1, dish.name == first.name) << dish.where;
    for (const content::MaterialTea& sauce : first.foodInfos[4].mats) {
        EXPECT_TRUE(sauce.indexForFoodAnim.empty() || sauce.indexForFoodAnim.size() == 2) << sauce.where;
    }
}

TEST_F(DishesCheck, ThePizzaGoesThroughItsOven) {
    const content::Food pizza = Dish(GamePlayState::makePizza);
    const size_t steps = pizza.foodInfos.size();
    // With 5 steps the list needs at least 8 entries: 0 to 4 for the steps, 5 and 6 for the two
    // button animations checked below, and one more after them.
    ASSERT_GE(pizza.nameAnimStep.size(), steps + 3);
    EXPECT_EQ(pizza.nameAnimStep[steps], "Button_appear");
    EXPECT_EQ(pizza.nameAnimStep[steps + 1], "Button_idle");
}

TEST_F(DishesCheck, EveryOptionOfASlicedDishIsOnItsSlices) {
    for (const auto& [kind, slices] : {std::pair{GamePlayState::makePizza, 6}, {GamePlayState::makeCake, 4}}) {
        content::Food dish = Dish(kind);
        // The last step of the cake is not looked for on the slices. The dish is a copy, so the
        // table keeps the step.
        if (kind == GamePlayState::makeCake) dish.foodInfos.pop_back();
        for (const content::Step& step : dish.foodInfos) {
            for (const content::MaterialTea& option : step.mats) {
                for (int slice = 0; slice < slices; ++slice) {
                    // Slices count from 0, so a pizza's option needs its skin under "slice0/" to
                    // "slice5/" and a cake's under "slice0/" to "slice3/".
                    ExpectSkin(RigOf(dish) + "_slice", "slice" + std::to_string(slice) + "/" + option.name,
                               option.where);
                }
            }
        }
    }
}

TEST_F(DishesCheck, TheCakesActionsComeInPairsAndItsLastAnimationOnlyOnce) {
    const content::Food cake = Dish(GamePlayState::makeCake);
    // Collects over all stages, because the last animation must not occur in an earlier stage
    // either.
    std::multiset<std::string> animations;
    for (int index = 0; const content::StepCount& stage : cake.stepCount) {
        ExpectTerm("dish_bowl_" + std::to_string(index++), stage.where);
        bool loopIsOpen = false;
        for (const content::StepFunc& entry : stage.stepFunc) {
            ExpectAnimation("mixing_bowl", entry.animStepName, entry.where);
            ExpectBone("mixing_bowl", entry.boneName, entry.where);
            // A sprite is missing exactly on an entry that loops and on the one that follows it.
            // For a plain entry, a loop and its closing entry, the first has a sprite and the
            // other two have none.
            EXPECT_EQ(entry.stepSpr.empty(), entry.isLoop || loopIsOpen) << entry.where;
            // A loop must be closed by an entry that does not loop, so two loops may not follow
            // one another.
            EXPECT_FALSE(entry.isLoop && loopIsOpen) << entry.where;
            loopIsOpen = entry.isLoop;
            animations.insert(entry.animStepName);
        }
        // A loop may not run on into the next stage, where the flag starts afresh.
        EXPECT_FALSE(loopIsOpen) << stage.where;
    }
    EXPECT_EQ(animations.count(cake.stepCount.back().stepFunc.back().animStepName), 1u);
}

}  // namespace
}  // namespace pup
