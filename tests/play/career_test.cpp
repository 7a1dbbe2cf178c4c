// The whole game, from a new save to the top level and beyond, as a player with no test switch has it.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "bot/plays/menu.h"
#include "bot/plays/shop.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/animations.h"
#include "engine/anim/tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/localisation.h"
#include "frame/delivery_controller.h"
#include "frame/end_delivery_panel.h"
#include "menu/mode_doors.h"
#include "play/play_test.h"

namespace pup {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr const char* kDishes[] = {"hamburger", "pizza", "shaved-ice", "ice-cream", "cake"};

int Level() {
    return Save().level.dayCount + 1;
}

bool IsTopLevel() {
    return Level() == std::ssize(DataController::ins->levelExpRequire);
}

void ExpectOnOffer(const std::vector<content::Step>& steps, const std::vector<SaveData::Step>& saved) {
    for (size_t step = 0; step < steps.size(); ++step) {
        for (size_t option = 0; option < steps[step].mats.size(); ++option) {
            EXPECT_NE(saved.at(step).mats.at(option).ingredientState, SaveData::Mat::kLocked)
                << steps[step].mats[option].where;
        }
    }
}

void ExpectEveryDishAndOptionOnOffer() {
    ExpectOnOffer(Content().steps, Save().steps);
    for (size_t type = 0; type < Content().foodType.size(); ++type) {
        for (size_t index = 0; const content::Food& dish : Content().foodType[type].foods) {
            const SaveData::Food& saved = Save().foodType.at(type).foods.at(index++);
            if (dish.foodImage.empty()) continue;  // the board's "coming soon"
            EXPECT_NE(saved.foodState, SaveData::Food::kLocked) << dish.where;
            ExpectOnOffer(dish.foodInfos, saved.foodInfos);
        }
    }
}

class CareerTest : public PlayTest {
protected:
    static constexpr int kStreamsInDay = 8;
    static constexpr int kMostDays = 6;

    // Plays day after day, with a restart each night, until the top level.
    void Climb(const std::function<void()>& eachDay) {
        Launch();
        RunScript("play first-run");
        for (int day = 1; !IsTopLevel(); ++day) {
            ASSERT_LE(day, kMostDays);
            SCOPED_TRACE(fmt::format("day {}", day));
            for (int stream = 0; stream < kStreamsInDay && !IsTopLevel(); ++stream) StreamToOrder();
            ClaimMissions();
            eachDay();
            Sleep();
        }
    }

    void StreamToOrder() {
        bot->TakeEvents();
        RunScript("play stream");
        EXPECT_THAT(bot->TakeEvents(), Contains(StartsWith("complete_mission"))) << "at level " << Level();
    }

    void ClaimMissions() {
        const int before = Save().level.playerMoney;
        RunScript("tap Missions\nuntil CloseMissions");
        for (size_t mission = 0; mission < Content().misionInfos.size(); ++mission) {
            if (bot->TryTap("ClaimMission")) bot->Wait(3);
        }
        PlayHome(*bot);
        EXPECT_GT(Save().level.playerMoney, before);
    }

    // A mode that was merely entered and left shows no end panel.
    void ExpectMealIn(const char* mode) {
        bool sawEndPanel = false;
        const Object watch;
        bot->stepped.Connect(watch,
                             [&] { sawEndPanel |= DeliveryController::instance->endDeliveryPanel->IsRunning(); });
        RunScript(fmt::format("play {}", mode));
        EXPECT_TRUE(sawEndPanel) << mode;
    }

    void Sleep() {
        const SaveData::LevelSave before = Save().level;
        PlayHome(Relaunch(24));
        EXPECT_EQ(Save().level.dayCount, before.dayCount);
        EXPECT_EQ(Save().level.scale, before.scale);
        EXPECT_EQ(Save().level.playerMoney, before.playerMoney);
    }

    // The special spirit is the last invitation tier's reward.
    void InviteFriends() {
        bot->Tap("Invite");
        for (int friends = 0; friends < Content().friendRecommends.back().maxFriendCount; ++friends) {
            RunScript("tap Share\nwait 0.5\ntap ShareYes\nwait 0.5");
        }
        bot->Tap(fmt::format("ClaimTier{}", Content().friendRecommends.size() - 1));
        PlayHome(*bot);
    }

    void ObtainEveryDecoration() {
        for (const content::ShopDecorData& category : Content().shopDecorData) {
            for (const content::ElementDecorType& element : category.decorTypes) {
                SCOPED_TRACE(element.where);
                while (Save().level.playerMoney < element.elementMoney) {
                    RunScript("play home\ntap Wheel\ntap Spin\ntap ClaimCoins\nwait 3\nplay home");
                }
                const SaveData::ShopDataDecorSave& saved = Save().shopDataDecor.at(category.indexDecoreData);
                if (saved.elementSelect == element.indexDecor) continue;
                ObtainDecor(*bot, category.indexDecoreData, element.indexDecor);
                if (category.indexDecoreData == decor::kSpirit) PlayHome(*bot);
            }
        }
        PlayHome(*bot);
    }
};

TEST_F(CareerTest, ANewPlayerReachesTheTopThroughEveryModeAndGetsEverything) {
    Climb([this] {
        if (Level() >= ModeDoors::kMartLevel) ExpectMealIn("mart");
        if (Level() >= ModeDoors::kDeliveryLevel) ExpectMealIn("delivery");
    });
    ExpectEveryDishAndOptionOnOffer();
    InviteFriends();
    ObtainEveryDecoration();
    ExpectMealIn("noel-mart");

    Sleep();
    for (const content::ShopDecorData& category : Content().shopDecorData) {
        const SaveData::ShopDataDecorSave& saved = Save().shopDataDecor.at(category.indexDecoreData);
        for (const content::ElementDecorType& element : category.decorTypes) {
            EXPECT_EQ(saved.eLementDataDecorSaves.at(element.indexDecor).elementState,
                      SaveData::ELementDataDecorSave::kOwned)
                << element.where;
        }
    }
    StreamToOrder();
}

TEST_F(CareerTest, WithoutVideosEveryOrderIsFilledAndEveryModePlayedAllTheSame) {
    Set("videos=none");
    Climb([] {});
    ExpectEveryDishAndOptionOnOffer();
    for (const char* mode : {"mart", "noel-mart", "delivery"}) ExpectMealIn(mode);
}

// What the engine keeps, by name. Whatever a scene leaves behind adds to one of these.
std::map<std::string, size_t> TakeStock() {
    World& world = World::Get();
    const DataParam& param = DataParam::Get();
    size_t listeners = Localisation::Get().changed.CountListeners() + Scenes::Get().loaded.CountListeners() +
                       DataController::ins->orderDrawn.CountListeners() +
                       DataController::ins->signInChanged.CountListeners();
    for (const Signal<>* signal :
         {&param.actionDisplayChooseGPOption, &param.actionDisplayChooseTabShop, &param.actionDisplayChooseElementShop,
          &param.actionCountDownTimeSpirit, &param.actionDeactiveTuto, &param.DisplayAfterAddOrSubMenuItem}) {
        listeners += signal->CountListeners();
    }
    return {{"nodes", world.CountNodes()},
            {"components", world.Root().GetAllBelow<Component>().size()},
            {"tweens", Tweens::Get().Count()},
            {"animations", Animations::Get().Count()},
            {"calls", world.scheduler.CountCalls()},
            {"routines", world.scheduler.CountRoutines()},
            {"listeners", listeners}};
}

TEST_F(CareerTest, NothingPilesUpFromStreamToStream) {
    constexpr int kRounds = 3;
    LaunchHome(12);
    const auto streamEveryDish = [this] {
        for (const char* dish : kDishes) RunScript(fmt::format("play stream {}", dish));
        bot->Wait(1);
        return TakeStock();
    };
    // The first round fills the pools.
    const auto first = streamEveryDish();
    for (int round = 1; round < kRounds; ++round) {
        for (const auto& [what, count] : streamEveryDish())
            EXPECT_LE(count, first.at(what)) << what << ", round " << round;
    }
}

}  // namespace
}  // namespace pup
