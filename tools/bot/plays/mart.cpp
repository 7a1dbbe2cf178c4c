/*
 * Plays a visit to the mart until its scene is left. Each round, `TakeStep` reads the manager's
 * state anew and then leaves, clears the view, shops or dines. The cart and its price are the
 * mart's own counts, so nothing has to be remembered between rounds.
 */
#include "bot/plays/mart.h"

#include "bot/bot.h"
#include "bot/play_command.h"
#include "bot/plays/mart_steps.h"
#include "bot/plays/menu.h"
#include "bot/plays/play_on.h"
#include "data/data_controller.h"
#include "data/equipped.h"
#include "frame/scene_names.h"
#include "marts/dogmart_manager.h"
#include "marts/eating_food_mart.h"
#include "marts/food_store_click.h"

namespace pup {
namespace {

constexpr float kLongestVisit = 300;

bool CanAfford(const DogmartManager& mart, float more) {
    return static_cast<double>(mart.countPriceFood + more) <= Save().level.playerMoney;
}

// Goes round the shelves, so that the cart is a mixed one. Null when the coins allow nothing more.
const FoodStoreClick* NextPick(const DogmartManager& mart) {
    // The last shelf is left out unless the spirit is equipped.
    const size_t shelves = mart.shelves.size() - (Equipped(decor::kSpirit) ? 0 : 1);
    // The cart's count sets the starting point, so the search moves on with each food: with 5
    // foods and four shelves it starts at shelf 1, and in a shelf of three slots at slot 2.
    const size_t turn = mart.countFood;
    for (size_t shelf = 0; shelf < shelves; ++shelf) {
        const auto& slots = mart.shelves[(turn + shelf) % shelves];
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const FoodStoreClick& pick = *slots[(turn + slot) % slots.size()].pick;
            if (CanAfford(mart, pick.Item()->priceFood)) return &pick;
        }
    }
    return nullptr;
}

void Shop(Bot& bot, const DogmartManager& mart) {
    if (mart.IsPickFlying()) return;
    // A `more` of 0 asks about the cart alone. One that costs more than the coins is dealt with
    // before any pick or payment.
    if (!CanAfford(mart, 0)) return bot.Tap("PutBack");
    const FoodStoreClick* pick = mart.countFood < mart.maxFood ? NextPick(mart) : nullptr;
    if (pick) return PickFood(bot, *pick);
    bot.Tap(mart.countFood > 0 ? "Pay" : "ExitMart");
}

void Dine(Bot& bot, const DogmartManager& mart) {
    bot.TryTap("PayReceipt");
    for (const auto& food : mart.paymentFoods) {
        if (food->node.IsActiveInHierarchy() && !food->isDoneEating) FeedFood(bot, *food);
    }
}

void TakeStep(Bot& bot) {
    const DogmartManager& mart = *DogmartManager::dogmartManager;
    // The end panel has its own way out, so it is handled before `ClearTheView` can dismiss
    // anything.
    if (mart.gamePlayState == GamePlayState::done) return LeaveByEndPanel(bot);
    if (!ClearTheView(bot)) return;
    MartController::HasPayingBegun() ? Dine(bot, mart) : Shop(bot, mart);
}

void PlayMart(Bot& bot) {
    EnterMart(bot);
    FinishMart(bot);
    PlayHome(bot);
}

const PlayCommand kMart("mart", PlayMart);
const PlayOn kMartOn(scene::kDogmart, FinishMart);

}  // namespace

void FinishMart(Bot& bot) {
    bot.RepeatUntil(
        "the visit to end", [] { return !InScene(scene::kDogmart); }, [&] { TakeStep(bot); }, kLongestVisit);
}

}  // namespace pup
