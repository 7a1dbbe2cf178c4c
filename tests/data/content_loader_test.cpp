/*
 * Writes a small content folder into a temporary place, runs content::Load over it and checks the
 * tables or the error that come out. The fixture lays down a minimal set of files that loads, and
 * a test overwrites just those it is about before it loads. One test follows values from text to
 * table, through names, merges and file references; the other feeds in one fault at a time and
 * looks for a piece of the AssetError message.
 */
#include "data/content_loader.h"

#include <gmock/gmock.h>

#include "engine/scene/asset_error.h"
#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

using testing::ElementsAre;

class ContentLoader : public testing::Test {
protected:
    ContentLoader() {
        MakeFolder(folder.Path() / "content");
        MakeFolder(folder.Path() / "sound");
        // The tests count on these numbers: chirp is 16 and belongs to button, pour is 8 and
        // belongs to other.
        Write("../sound/clips", "{music: {}, button: {16: chirp}, other: {8: pour}}");
        for (const char* name :
             {"tea", "dishes", "orders", "levels", "decor", "missions", "mart", "mart_noel", "delivery", "notices"}) {
            Write(name, "");
        }
        // Row 0 is idle and row 1 is sour, so the name sour loads as 1 and a 2 points past the
        // last row.
        Write("dog", "dogAnimGpLst: [{nameAnimDog: idle}, {nameAnimDog: sour, indexSoundDog: pour}]");
    }

    // The name is relative to the content folder, so "../sound/clips" ends up as sound/clips.yaml
    // next to it.
    void Write(const std::string& name, const std::string& text) {
        WriteFileSafely(folder.Path() / "content" / (name + ".yaml"), text);
    }

    TemporaryFolder folder;
};

TEST_F(ContentLoader, ResolvesNamesMergesTwinsAndFollowsFiles) {
    // The mat's own cost of 9 wins over the merged 5, while state and ingredientState come from
    // paid. The mat stands on the sixth line, the one the mention must report.
    Write("tea", R"(shared: [&paid {state: money, cost: 5, ingredientState: seen}]
teaPart: {strawColliderOffset: [[1, -2.5]]}
steps:
  - indexForSounds: [pour, none]
    mats:
      - {cost: 9, <<: *paid, spr: tea/lime, indexForFoodAnim: [sour], water: [{color: "#FF000000"}]})");
    Write("dishes", "foodType: [{foods: [pizza.yaml]}]");
    Write("pizza", "state: makePizza");
    Write("decor", "shopDecorData: [{}, {decorTypes: [{}, {soundEatSpirit: chirp}]}]");

    std::vector<content::Mention> mentions;
    const content::ScriptObject main = content::Load(folder.Path(), &mentions).inputData;
    const content::MaterialTea& lime = main.steps.at(0).mats.at(0);
    EXPECT_EQ(std::tuple(lime.state, lime.cost, lime.ingredientState, lime.levelUnlock),
              std::tuple(State::money, 9, 2, 0));
    EXPECT_THAT(lime.indexForFoodAnim, ElementsAre(1));
    EXPECT_EQ(lime.water.at(0).color, (Color{1, 0, 0, 0}));
    EXPECT_THAT(main.steps[0].indexForSounds, ElementsAre(8, 0));
    EXPECT_THAT(main.teaPart.strawColliderOffset, ElementsAre(glm::vec2(1, -2.5)));
    EXPECT_EQ(main.foodType.at(0).foods.at(0).state, GamePlayState::makePizza);
    const content::ElementDecorType& spirit = main.shopDecorData.at(1).decorTypes.at(1);
    // Neither index is in the text: both are the entry's place in its list. The clip is looked up
    // in button here, not in other as for steps.
    EXPECT_EQ(std::tuple(main.shopDecorData[1].indexDecoreData, spirit.indexDecor, spirit.soundEatSpirit),
              std::tuple(1, 1, 16));
    ASSERT_EQ(mentions.size(), 1u);
    EXPECT_EQ(mentions[0].where + " " + mentions[0].name, "tea.yaml:6: steps[0].mats[0].spr tea/lime");
}

TEST_F(ContentLoader, AFaultNamesItsFileAndEntry) {
    // Each text replaces tea.yaml and holds one fault. In the second, the bad entry starts on the
    // third line and is the second of its list, hence tea.yaml:3 and steps[1].
    const std::pair<const char*, const char*> cases[] = {
        {"stepz: []", "tea.yaml:1: stepz: unknown field"},
        {"steps:\n- {}\n- {nam: x}", "tea.yaml:3: steps[1].nam: unknown field"},
        {"steps: [{name: a, name: b}]", "steps[0].name: given twice"},
        {"steps: {name: a}", "steps: expected a list"},
        {"steps: [{indexForSounds: [chirp]}]", "\"chirp\" is no clip of the list \"other\""},
        {"steps: [{mats: [{indexForFoodAnim: [2]}]}]", "\"2\" is no row of dog.yaml"},
        {"steps: [{mats: [{state: gratis}]}]", "steps[0].mats[0].state: \"gratis\" is no state"},
        {"steps: [{mats: [{cost: 1.5}]}]", "\"1.5\" is not a whole number"},
        {"steps: [{mats: [{water: [{color: '#12345G'}]}]}]", "color: expected \"#RRGGBB\""},
        {"steps: [gone.yaml]", "gone.yaml: "},
        {"steps: [", "tea.yaml: "},
    };
    for (const auto& [text, message] : cases) {
        Write("tea", text);
        EXPECT_THAT([&] { content::Load(folder.Path()); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }

    // An empty tea.yaml loads, which leaves the clip key 3x as the one fault.
    Write("tea", "");
    Write("../sound/clips", "{music: {}, button: {3x: chirp}, other: {}}");
    EXPECT_THAT(
        [&] { content::Load(folder.Path()); },
        testing::ThrowsMessage<AssetError>(testing::HasSubstr("clips.yaml:1: button.3x: \"3x\" is not a clip")));
}

}  // namespace
}  // namespace pup
