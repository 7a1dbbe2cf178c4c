/*
 * Orders a delivery and feeds it to the dog, from the home menu or from a point halfway.
 * `FinishOrder` and `FinishMeal` repeat a small step that looks afresh at the panel or the table,
 * so a video or popup in between only costs a round. The order leads on into the meal only if the
 * cover shows once the panel has gone.
 */
#include "bot/plays/delivery.h"

#include <algorithm>

#include "bot/bot.h"
#include "bot/play_command.h"
#include "bot/plays/menu.h"
#include "bot/plays/play_on.h"
#include "data/data_controller.h"
#include "data/device.h"
#include "delivery/delivery_ui.h"
#include "delivery/drag_feeding.h"
#include "delivery/item_delivery_controller.h"
#include "delivery/opening_hours.h"
#include "delivery/store_delivery_panel.h"
#include "frame/delivery_controller.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "services/ads_controller.h"

namespace pup {
namespace {

constexpr float kLongestMeal = 180;

struct Choice {
    const content::StoreDelivery* store;
    const content::MenuDelivery* dish;
};

const StoreDeliveryPanel& Panel() {
    return static_cast<const StoreDeliveryPanel&>(*DeliveryController::instance->storeDeliveryPanel);
}

// The cart's total counts too: with dishes for 30 in it, one for 20 needs 50 coins. A video dish
// asks only that a video is ready.
bool CanPayFor(const content::MenuDelivery& dish) {
    if (dish.typeBuy == TypeBuy::Video) return AdsController::instanceAds->CheckVideoReady();
    return DeliveryController::instance->GetTotalPriceMenu() + dish.price <= Save().level.playerMoney;
}

// Coins before videos, and then a kind of feeding that the cart lacks.
std::optional<Choice> NextChoice() {
    std::vector<Choice> choices;
    for (const auto& store : DataController::ins->dataDelivery.storeDelivery) {
        for (int index = 0; index < store.maxLoad; ++index) {
            const auto& dish = store.menuDelivery[index];
            if (IsStoreOpen(store, Now()) && IsDishSold(dish, Now()) && CanPayFor(dish)) {
                choices.push_back({&store, &dish});
            }
        }
    }
    if (choices.empty()) return {};
    // Pairs compare left to right and false sorts before true, so a coin dish whose kind is in the
    // cart twice still beats a video dish whose kind is not there. Equal pairs go to the earlier
    // dish in the content.
    return std::ranges::min(choices, {}, [](const Choice& choice) {
        return std::pair(choice.dish->typeBuy == TypeBuy::Video,
                         std::ranges::count(DeliveryController::instance->menuDeliverySave, choice.dish->typeItemMenu,
                                            &content::MenuDelivery::typeItemMenu));
    });
}

// Whether something lay in front. The ordering panel itself stays.
bool ClearAway(Bot& bot) {
    // `Dismiss` would take CloseDelivery for a way out and shut the panel, so it runs only while
    // that button cannot be pressed.
    return bot.WatchVideo() || (!bot.CanPress("CloseDelivery") && Dismiss(bot));
}

void TakeOrderingStep(Bot& bot) {
    constexpr float kNextVideoWait = 5;
    if (ClearAway(bot) || !bot.CanPress("Order")) return;
    if (StoreDeliveryPanel::IsCartFull()) return bot.Tap("Order");
    // With nothing affordable now, a video may still become ready, so the panel is closed only
    // after this wait.
    if (!bot.TryWaitUntil([] { return NextChoice().has_value(); }, kNextVideoWait)) return bot.Tap("CloseDelivery");
    const Choice choice = *NextChoice();  // NOLINT(bugprone-unchecked-optional-access): the wait just found one
    AddDish(bot, choice.store->nameStore, choice.dish->nameMenu);
}

void TakeMealStep(Bot& bot) {
    if (ClearAway(bot) || bot.TryTap("Box") || bot.TryTap("EndHome")) return;
    if (IsCoverShown() || DeliveryUI::instance->stage != Stage::Play || !bot.CanPress("Settings")) return;
    // Feeds the first unfinished dish and returns, so that the next round checks for videos and
    // popups again.
    for (const auto& item : DeliveryUI::instance->itemDeliveryController) {
        if (!item->done) return FeedDish(bot, *item);
    }
}

void FinishMeal(Bot& bot) {
    // The play may start with a dish already in hand, so the finger is lifted before the steps
    // begin.
    if (DeliveryUI::instance->feeding->itemTemp) bot.Release();
    bot.RepeatUntil(
        "the meal to end", [] { return !InScene(scene::kDelivery); }, [&] { TakeMealStep(bot); }, kLongestMeal);
}

// A player who cannot fill the cart closes the panel.
void FinishOrder(Bot& bot) {
    bot.RepeatUntil(
        "the order", [] { return !Panel().node.IsActive(); }, [&] { TakeOrderingStep(bot); }, kLongestMeal);
    // The panel goes both when the order is sent and when it is closed, and the cover tells the
    // two apart.
    if (!IsCoverShown()) return;
    bot.WaitForScene(scene::kDelivery);
    FinishMeal(bot);
}

void PlayDelivery(Bot& bot) {
    OpenDelivery(bot);
    bot.WaitFor("Order");
    FinishOrder(bot);
    PlayHome(bot);
}

const PlayCommand kDelivery("delivery", PlayDelivery);
const PlayOn kOrderOn(scene::kMenu, FinishOrder);
const PlayOn kMealOn(scene::kDelivery, FinishMeal);

}  // namespace

void UnfoldStore(Bot& bot, const std::string& store) {
    bot.WaitFor("Order");
    if (Target(store + "/Dishes").Place()) return;
    bot.ScrollTo("Stores", store + "/Storefront");
    bot.Tap(store + "/Storefront");
}

void AddDish(Bot& bot, const std::string& store, const std::string& dish) {
    constexpr float kVideoDelay = 0.2f;
    UnfoldStore(bot, store);
    const Target button = Target(dish + "/Add").Place() ? dish + "/Add" : dish + "/More";
    bot.ScrollTo("Stores", button);
    bot.Tap(button);
    bot.Wait(kVideoDelay);
    bot.WatchVideo();
    bot.Wait(kVideoDelay);
}

void OrderAndUnpack(Bot& bot) {
    bot.Tap("Order");
    bot.Tap("Box");
    bot.WaitUntil("the dishes to land", [] { return DeliveryUI::instance->stage == Stage::Play; });
}

void CarryToMouth(Bot& bot, const ItemDeliveryController& item) {
    bot.Press(item.node);
    // This is how far the point that must meet the mouth lies from the finger; a drink adds a
    // point of its own. With the mouth at (2, 5) and `yTemp` 1, food puts the finger at (2, 4).
    const Vec2 fingerToPoint = Vec2{0, item.dish.yTemp} + (item.IsDrink() ? item.dish.pointForPointObj : Vec2{0, 0});
    const Vec2 mouth = Target("Mouth").Nodes().front()->WorldPosition();
    bot.Move(Target::WorldPoint(mouth - fingerToPoint), Bot::kDragSeconds);
}

// Works by portions, since `itemTemp` can clear while the item is not yet done. `CarryToMouth`
// leaves the finger down, so the release here lets the next round press again.
void FeedDish(Bot& bot, const ItemDeliveryController& item) {
    const auto grab = [&] {
        CarryToMouth(bot, item);
        bot.WaitUntil("the dog to take it", [] { return !DeliveryUI::instance->feeding->itemTemp; });
        bot.Release();
    };
    bot.RepeatUntil(
        item.dish.nameMenu + " to be eaten", [&] { return item.done; }, grab, kLongestMeal);
}

}  // namespace pup
