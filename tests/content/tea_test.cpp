// What the tea's table must hold for the making and the tutorial to work.
#include <set>

#include "content/content_check.h"
#include "data/save_data.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

using Mat = SaveData::Mat;

TEST_F(ContentCheck, EveryTeaStepCanBeLeftWithWhatANewSaveOwns) {
    const auto& steps = tables.inputData.steps;
    // The constant for the finished tea is the number of steps, so adding a step to the table
    // means moving it too.
    ASSERT_EQ(std::ssize(steps), tea_step::kFinished);
    for (int index = 0; const content::Step& step : steps) {
        ExpectTerm("step_" + step.name, step.where);
        // The count goes up for the skipped step as well, which keeps it in line with the steps.
        // Shaking is not required to have any option.
        if (index++ == tea_step::kShaking) continue;
        // Option 0 has to be owned from the start, or a new player could not get past the step.
        EXPECT_EQ(step.mats.at(0).ingredientState, Mat::kOwned) << step.where;
    }
    const auto& cups = steps[tea_step::kCup].mats;
    EXPECT_EQ(cups.at(1).ingredientState, Mat::kOwned) << "the tutorial points at the second cup";
    EXPECT_LE(cups.size(), 6u) << "a wide screen would show a seventh cup, which takes the first hint down";
}

TEST_F(ContentCheck, TeaOptionsHaveNamesOfTheirOwnAndCanAllBeObtained) {
    const auto& steps = tables.inputData.steps;
    const auto name = &content::MaterialTea::name;
    // Both liquids must offer the same names in the same order, not merely the same set.
    EXPECT_TRUE(
        std::ranges::equal(steps[tea_step::kFirstLiquid].mats, steps[tea_step::kSecondLiquid].mats, {}, name, name));

    std::set<std::string> names;
    for (int index = 0; const content::Step& step : steps) {
        // Left out because it repeats the names of the first liquid, and each of them would fail
        // as a duplicate.
        if (index++ == tea_step::kSecondLiquid) continue;
        for (const content::MaterialTea& option : step.mats) {
            EXPECT_TRUE(names.insert(option.name).second) << option.where;
            // An option is locked exactly when it waits for level 2 or later.
            EXPECT_EQ(option.ingredientState == Mat::kLocked, option.levelUnlock > 1) << option.where;
            // A cost and the state for money go together: one without the other fails.
            EXPECT_EQ(option.cost > 0, option.state == State::money) << option.where;
        }
    }
}

TEST_F(ContentCheck, TeaOptionsHaveTheirSkinsPiecesAndLevels) {
    const auto& steps = tables.inputData.steps;
    const std::pair<int, std::string> skinned[] = {{tea_step::kCup, "cup/"},
                                                   {tea_step::kLid, "lid/"},
                                                   {tea_step::kSleeve, "sleeve/"},
                                                   {tea_step::kStraw, "straw/"}};
    for (const auto& [step, part] : skinned) {
        for (const auto& option : steps[step].mats) ExpectSkin("tea", part + option.name, option.where);
    }
    // Options of these steps are drawn from sprites of single pieces and not from skins of the
    // tea's rig.
    for (const int step : {tea_step::kPearls, tea_step::kTopping}) {
        for (const auto& option : steps[step].mats) ExpectSprite("tea/piece/" + option.name, option.where);
    }
    for (const auto& liquid : steps[tea_step::kFirstLiquid].mats) EXPECT_FALSE(liquid.water.empty()) << liquid.where;

    const auto& cups = steps[tea_step::kCup].mats;
    for (const auto& cup : cups) {
        ExpectSprite("tea/back/" + cup.name, cup.where);
        // Only the first entry of a cup is looked at, and at() throws if it has none.
        const content::Water& levels = cup.water.at(0);
        // The three marks must rise strictly, so two equal ones fail as well.
        EXPECT_TRUE(levels.startMask < levels.secondMask && levels.secondMask < levels.endMask) << cup.where;
    }
    const content::TeaPart& parts = tables.inputData.teaPart;
    // These lists run parallel to the cups, so a new cup needs an entry in each of the three.
    for (const size_t size :
         {parts.cupMasks.size(), parts.cupMaskTransforms.size(), parts.effectWaterTransforms.size()}) {
        EXPECT_EQ(size, cups.size()) << parts.where;
    }
    // One offset belongs to each straw, so a new straw needs its own.
    EXPECT_EQ(parts.strawColliderOffset.size(), steps[tea_step::kStraw].mats.size()) << parts.where;
}

}  // namespace
}  // namespace pup
