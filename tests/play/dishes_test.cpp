// The dish board, the making of each dish, and the way each is eaten.
#include "bot/plays/dishes.h"

#include "bot/plays/menu.h"
#include "bot/plays/options.h"
#include "bot/plays/show.h"
#include "bot/plays/tea.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_mask.h"
#include "play/play_test.h"
#include "stage/dish_making.h"
#include "stage/eating_pizza.h"
#include "stage/game_controller.h"

namespace pup {
namespace {

// High enough for all five dishes of EveryDishTest to be chosen; the board's test starts at level
// 1 instead to meet closed ones.
constexpr int kEveryDishLevel = 8;

class DishesTest : public PlayTest {
protected:
    // The dish board comes after the tea, so every test here goes through this first.
    void FinishTea(int level = kEveryDishLevel) {
        EnterStream(LaunchHome(level));
        MakeTea(*bot);
    }
    // Makes the steps before `until` and stops there: DoSteps(1) from the start makes only step 0.
    // The loop ends only because each Next raises currentStep.
    void DoSteps(int until, int option = 0) {
        while (Controller().currentStep < until) {
            DoDishStep(*bot, option);
            bot->Tap("Next");
        }
    }
    static bool IsNextShown() { return Controller().nextBtn->IsActive(); }
    // The dish's pictures, and the masks that are cut out of them.
    static std::vector<const Drawable*> ShownParts() {
        std::vector<const Drawable*> parts;
        for (const Drawable* part : Controller().food->GetAllBelow<Drawable>()) {
            if (part->IsRunning()) parts.push_back(part);
        }
        // Sorted by address, so that two lists can be compared whatever order the nodes come in,
        // and because std::ranges::includes needs sorted input.
        std::ranges::sort(parts);
        return parts;
    }
    // A dish can end in two ways: its node is switched off, or it stays visible and its
    // FoodTypeManager has its collider disabled. A dish without that component can only end the
    // first way.
    static bool IsDishFinished() {
        const auto* pieces = Controller().food->Get<FoodTypeManager>();
        return !Controller().food->IsActive() || (pieces && !pieces->foodCollider2D->IsEnabled());
    }
};

struct Meal {
    std::string dish;
    int offers;  // how often it is carried to the mouth
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Meal;
// without it a failure would print the parameter's raw bytes.
void PrintTo(const Meal& meal, std::ostream* out) {
    *out << meal.dish;
}

class EveryDishTest : public DishesTest, public testing::WithParamInterface<Meal> {};

// Test names may not contain hyphens, so the name is cut at the first one: "shaved-ice" becomes
// "shaved". For "pizza" find returns npos and substr keeps the whole word. A new dish needs a
// first part that is still unique.
INSTANTIATE_TEST_SUITE_P(Dishes, EveryDishTest,
                         testing::Values(Meal{"hamburger", 2}, Meal{"pizza", 6}, Meal{"shaved-ice", 5},
                                         Meal{"ice-cream", 3}, Meal{"cake", 4}),
                         [](const auto& meal) { return meal.param.dish.substr(0, meal.param.dish.find('-')); });

TEST_P(EveryDishTest, SurvivesBeingDroppedGoesDownBiteByBiteAndIsWholeInThePhoto) {
    FinishTea();
    MakeDish(*bot, GetParam().dish);
    bot->Tap("GoLive");
    const Node& dish = *Controller().food;
    // Recorded before the first bite, as the measure for the photo at the end.
    const auto whole = ShownParts();
    const Vec2 place = dish.WorldPosition();

    bot->Wait(0.2f);
    const auto served = ShownParts();
    // Lets go away from the mouth: the dish must return to its exact place with the same parts
    // showing, so no bite was taken.
    bot->Drag(dish, Target::WorldPoint(place + Vec2{2, -1}));
    bot->Wait(0.2f);
    EXPECT_EQ(ShownParts(), served);
    EXPECT_EQ(dish.WorldPosition(), place);

    for (int offer = 0; offer < GetParam().offers; ++offer) {
        // Checked before each offer, so the number of offers is exact: a dish that is finished too
        // early fails here, one that takes longer fails after the loop.
        ASSERT_FALSE(IsDishFinished()) << "after " << offer;
        OfferDish(*bot);
    }
    EXPECT_TRUE(IsDishFinished());

    EatEverything(*bot);
    bot->Tap("TakePhoto");
    bot->Wait(1);
    // The photo may show more than the untouched dish did, but none of its parts may be missing. A
    // bite mask left enabled would still cut into them, so these are checked separately.
    EXPECT_TRUE(std::ranges::includes(ShownParts(), whole));
    for (const SpriteMask* bite : dish.GetAllBelow<SpriteMask>()) EXPECT_FALSE(bite->IsEnabled());
}

TEST_F(DishesTest, TheBoardOffersToMakeOnlyAnOpenDishOfTheShownTab) {
    FinishTea(1);
    bot->Tap("DishList");
    bot->Tap("dish_pizza");
    bot->Tap("dish_secret");
    EXPECT_FALSE(Target("Make").Place());
    EXPECT_TRUE(sight::ShowsText("Coming soon"));

    bot->Tap("dish_hamburger");
    bot->WaitFor("Make");
    // Changing the tab hides Make but keeps the choice: back on the first tab it can be pressed
    // without choosing the hamburger again.
    bot->Tap("DishTab1");
    EXPECT_FALSE(Target("Make").Place());
    EXPECT_FALSE(sight::ShowsText("Coming soon"));
    bot->Tap("DishTab0");
    bot->Tap("Make");
    EXPECT_EQ(Controller().gpSate, GamePlayState::makeHamburger);
}

TEST_F(DishesTest, AHamburgerWearsTheChosenOptionsAndAHotSauceSetsTheDogsReactions) {
    constexpr int kChili = 1;
    FinishTea();
    ChooseDish(*bot, "hamburger");
    bot->Tap(ReachOption(*bot, 1));
    // Read straight after the tap, since Next returns once the bun has landed.
    EXPECT_FALSE(IsNextShown()) << "while the bun drops";
    DoSteps(Controller().MaxStep(), kChili);

    const content::Food& hamburger = Controller().Dish();
    for (size_t step = 0; step < hamburger.foodInfos.size(); ++step) {
        // Compares only the end, because the skin's full name carries more in front of the
        // option's name.
        EXPECT_TRUE(Controller().foodSkin->Skins().at(step).ends_with(hamburger.foodInfos[step].mats[kChili].name));
    }
    // The choices belong to the dish being made. Were they written into the shared content, the
    // next hamburger would start with them.
    EXPECT_EQ(hamburger.nameCustom.back(), "none") << "the content is left alone";
    EXPECT_EQ(Content().dogAnimGpLst.at(Controller().indexAnimSpicy1).nameAnimDog, "emoji_spicy");
}

TEST_F(DishesTest, AnOptionThatTheDishAlreadyWearsIsConfirmedAtOnce) {
    FinishTea();
    ChooseDish(*bot, "hamburger");
    bot->Tap("Next");
    const std::string& second = Controller().Option(1, 1).name;
    // Puts the option on the dish directly, so that the tap below chooses what is already worn.
    // Next must then show with no wait, unlike after a real change.
    Controller().dish->nameSkinCustom.at(1) = second;
    bot->Tap(ReachOption(*bot, 1));
    EXPECT_TRUE(IsNextShown());
    EXPECT_EQ(Controller().number, 1);
}

TEST_F(DishesTest, AScoopBoughtAtTheFirstScoopStepIsOwnedAtAllThree) {
    constexpr int kFirstScoop = 1, kLastScoop = 3, kMango = 4;
    FinishTea();
    ChooseDish(*bot, "ice-cream");
    DoSteps(kFirstScoop);
    const int cost = Controller().Option(kFirstScoop, kMango).cost;
    // A reference into the live save, so setting it changes the purse and reading it shows what
    // Buy took. It must not be used after a relaunch.
    int& coins = Save().level.playerMoney;
    coins = cost;
    bot->Tap(ReachOption(*bot, kMango));
    bot->Tap("Buy");
    EXPECT_EQ(coins, 0);
    for (int step = kFirstScoop; step <= kLastScoop; ++step) {
        EXPECT_EQ(Controller().IngredientState(step, kMango), SaveData::Mat::kOwned) << "scoop " << step;
    }

    bot->WaitFor("Next");
    bot->Tap("Next");
    coins = cost;
    // The purse again holds the full cost, so a missing Buy button means that the mango is owned,
    // not that it is too dear. It is chosen at once and costs nothing.
    bot->Tap(ReachOption(*bot, kMango));
    EXPECT_FALSE(bot->CanPress("Buy"));
    EXPECT_EQ(Controller().number, kMango);
    EXPECT_EQ(coins, cost);
}

TEST_F(DishesTest, ThePizzaCannotLeaveItsOvenUnbakedAndAMissedPressWaitsOneRound) {
    FinishTea();
    ChooseDish(*bot, "pizza");
    DoSteps(Controller().MaxStep());
    bot->WaitUntil("the oven's button", [&] {
        // Sits inside the condition so that it runs at each poll: Next may not appear at any time
        // before the oven's button does.
        EXPECT_FALSE(IsNextShown());
        return bot->CanPress("OvenButton");
    });

    // A press beside the button, one unit below the dish's centre. It takes the button away for
    // now and must not pick the pizza up either; the tap that follows needs the button to come
    // back.
    bot->Tap(Target::WorldPoint(Controller().food->WorldPosition() - Vec2{0, 1}));
    EXPECT_FALSE(bot->CanPress("OvenButton"));
    EXPECT_EQ(Controller().typeDragForEat, Carried::Nothing);
    bot->Tap("OvenButton");
    EXPECT_EQ(Controller().foodSkin->CurrentAnimation(), "bake");
    // Even after a good press Next stays hidden while the bake animation plays.
    EXPECT_FALSE(IsNextShown());
    bot->WaitFor("Next");
}

}  // namespace
}  // namespace pup
