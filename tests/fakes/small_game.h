// A fixture of everything that the data object and the services stand on, with a small content of its own.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "engine/text/localisation.h"
#include "fakes/fake_services.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"

namespace pup {

inline content::Tables SmallContent() {
    using enum GamePlayState;
    content::Tables tables;
    content::ScriptObject& main = tables.inputData;
    main.steps = {{.mats = {{.ingredientState = 3}, {.ingredientState = 0}}}};
    main.foodType = {{"Meals", {{.name = "Burger", .foodState = 1, .foodInfos = main.steps}}}};
    main.misionInfos.resize(2);
    main.friendRecommends.resize(3);
    main.questStrings = {{{{.quest = "normal"}}}, {{{.quest = "advance"}}}};
    main.viewerNames = {"Ada"};
    main.levels = {{0, {{"Never", "never", "", 0, makeTea}}},
                   {1, {{"Milk", "milk", "tea/milk", 3, makeTea}, {"Bun", "bun", "dish/bun", 1, makeHamburger}}},
                   {2, {{"Mint", "mint", "", 4, makeTea}, {"Olive", "olive", "", 2, makePizza}}},
                   {3},
                   {4}};
    tables.levelExpRequire = {0, 2, 3, 4};
    for (int category = 0; category < decor::kCategoryCount; ++category) {
        main.shopDecorData.push_back(
            {.indexDecoreData = category,
             .decorTypes = {{.elementShopType = State::money, .indexDecor = 0},
                            {.elementShopType = State::free, .indexDecor = 1},
                            {.elementShopType = State::ads, .indexDecor = 2, .isNoel = true}}});
    }
    tables.martData.timeFoods = {{State::money}, {State::ads}, {State::money}};
    tables.martNoelData.timeFoods = {{State::money}, {State::free}};
    tables.notices = {.timePushNotification = {9}, .noticeStr = {"a", "b", "c"}};
    return tables;
}

class SmallGame : public testing::Test {
protected:
    SmallGame() {
        WriteFileSafely(texts.Path() / "languages.yaml", "en: English\n");
        WriteFileSafely(texts.Path() / "terms.yaml", "{a: {en: A}, b: {en: B}, c: {en: C}}");
        localisation.emplace(texts.Path(), preferences, std::vector<std::string>{});
    }

    // Ends the running launch, if any, and leaves an empty world.
    void Restart() {
        world.reset();
        params.emplace();
        world.emplace();
    }

    void RunFrames(int count, float seconds = World::kLongestFrame) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(seconds);
            outside.answers.Drain();
            world->BeginFrame(seconds);
            world->StartComponents();
            world->scheduler.RunCalls();
            world->EndFrame();
        }
    }

    content::Tables tables = SmallContent();
    Settings settings;
    SettableClock clock{{2026, 3, 6, 10, 30}};  // a Friday
    MemoryPreferences preferences;
    FakeServices outside;
    TemporaryFolder dataFolder;
    Device device{settings, clock, preferences, outside.All(), dataFolder.Path()};
    Random random{1};
    TemporaryFolder texts;
    std::optional<Localisation> localisation;
    std::optional<DataParam> params;
    std::optional<World> world;
};

}  // namespace pup
