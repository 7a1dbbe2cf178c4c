/*
 * Plays a visit to the Christmas mart until its scene is left, and can win the gifts on its carts.
 * Each round, `TakeStep` reads the manager's state and leaves, clears the view, fills the cart or
 * dines. Picking and feeding are shared with the everyday mart, while the choice of food and the
 * gift box are handled here.
 */
#include "bot/plays/noel_mart.h"

#include "bot/bot.h"
#include "bot/play_command.h"
#include "bot/plays/mart_steps.h"
#include "bot/plays/menu.h"
#include "bot/plays/play_on.h"
#include "data/data_controller.h"
#include "data/equipped.h"
#include "engine/ui/button.h"
#include "frame/scene_names.h"
#include "marts/dogmart_noel_manager.h"
#include "marts/food_dogmart_noel_click.h"
#include "marts/food_noel_mart_controller.h"
#include "marts/noel_gift_box.h"
#include "marts/noel_gift_carts.h"
#include "services/ads_controller.h"

namespace pup {
namespace {

using Shop = DogmartNoelManager::Shop;

constexpr float kLongestVisit = 300;

// A food that costs a video asks only that one is ready. For the others the price alone is held
// against the coins, without the cart's total.
bool CanHave(const content::FoodMartType& item) {
    if (item.foodState == State::ads) return AdsController::instanceAds->CheckVideoReady();
    return static_cast<double>(item.priceFood) <= Save().level.playerMoney;
}

// One from each stall if it can, so that the cart is a mixed one. Null when there is nothing more to be had.
const FoodDogmartNoelClick* NextPick(const DogmartNoelManager& mart) {
    const size_t shelves = mart.shelves.size() - (Equipped(decor::kSpirit) ? 0 : 1);
    // With an empty cart the search starts at `kNormal`, and it moves on by one with each food,
    // wrapping round: a turn of 5 among four shelves starts at shelf 1.
    const size_t turn = mart.countFood + Shop::kNormal;
    for (size_t shelf = 0; shelf < shelves; ++shelf) {
        const auto& slots = mart.shelves[(turn + shelf) % shelves];
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const FoodDogmartNoelClick& pick = *slots[(turn + slot) % slots.size()].pick;
            if (CanHave(*pick.Item())) return &pick;
        }
    }
    return nullptr;
}

void FillCart(Bot& bot, const DogmartNoelManager& mart) {
    if (mart.IsPickFlying()) return;
    // At `maxFood` no pick is looked for, so a full cart goes straight to Pay. An empty one with
    // nothing to be had leaves by the exit.
    const FoodDogmartNoelClick* pick = mart.countFood < mart.maxFood ? NextPick(mart) : nullptr;
    if (pick) return PickFood(bot, *pick);
    bot.Tap(mart.countFood > 0 ? "Pay" : "ExitMart");
}

void Dine(Bot& bot, const DogmartNoelManager& mart) {
    // Tried in each round and before the feeding, without insisting that the box can be pressed.
    bot.TryTap(*mart.giftBox->thisBox);
    for (const FoodNoelMartController* food : mart.eatingSection->GetAllBelow<FoodNoelMartController>()) {
        if (!food->isDoneEating) FeedFood(bot, *food);
    }
}

void TakeStep(Bot& bot) {
    const DogmartNoelManager& mart = *DogmartNoelManager::instance;
    if (mart.gamePlayState == GamePlayState::done) return LeaveByEndPanel(bot);
    if (!ClearTheView(bot)) return;
    MartController::HasPayingBegun() ? Dine(bot, mart) : FillCart(bot, mart);
}

void PlayNoelMart(Bot& bot) {
    EnterNoelMart(bot);
    FinishNoelMart(bot);
    PlayHome(bot);
}

const PlayCommand kNoelMart("noel-mart", PlayNoelMart);
const PlayOn kNoelMartOn(scene::kDogmartNoel, FinishNoelMart);

}  // namespace

void FinishNoelMart(Bot& bot) {
    const auto left = [] { return !InScene(scene::kDogmartNoel); };
    bot.RepeatUntil(
        "the visit to end", left, [&] { TakeStep(bot); }, kLongestVisit);
}

void WinGift(Bot& bot, bool fromSanta) {
    const NoelGiftCarts& carts = *DogmartNoelManager::instance->giftCarts;
    // Santa's offer has to be brought into view first. The deer's is not panned to, only tried
    // again until it can be pressed.
    if (fromSanta) PanTo(bot, *carts.santaOffer);
    const auto ask = [&] {
        if (!bot.WatchVideo()) bot.TryTap(fromSanta ? carts.santaOffer : carts.deerOffer);
    };
    bot.RepeatUntil(
        "the gift", [&] { return fromSanta ? carts.claimSanta : carts.claimDeer; }, ask);
    bot.WaitUntil("the gift to land", [] { return !Mart().IsPickFlying(); });
}

}  // namespace pup
