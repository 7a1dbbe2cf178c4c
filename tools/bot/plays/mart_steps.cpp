/*
 * Pans, picks and feeds for both marts, through the shared `Mart()` and the camera. `FeedFood`
 * takes the longest path: it opens the package, then carries the food to its eater until the
 * mart's count of foods drops. Waiting is done on the game's state, such as a pick in flight or an
 * eater still busy.
 */
#include "bot/plays/mart_steps.h"

#include "bot/bot.h"
#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "frame/delivery_controller.h"
#include "frame/end_delivery_panel.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "marts/camera_drag.h"
#include "marts/mart_controller.h"
#include "marts/mart_eater.h"
#include "marts/mart_food.h"
#include "marts/mart_pick.h"

namespace pup {
namespace {

// As shares of the screen: a height that has no buttons, and the longest swipe.
constexpr float kSwipeHeight = 0.17f;
constexpr float kSwipeWidth = 0.8f;
constexpr float kCentred = 0.4f;        // world units
constexpr Vec2 kFingerBelowFood{0, 1};  // world units
constexpr float kBiteSeconds = 4;

const MartEater& EaterOf(const MartFood& food) {
    return food.item.foodMartKind == FoodMartKind::ForSpirit ? *Mart().spirit : *Mart().dog;
}

}  // namespace

void WaitForAisle(Bot& bot) {
    bot.WaitUntil("the mart to open", MartController::IsUnlocked);
}

// Having acted counts as false, so the caller looks at the changed screen in a new round before it
// goes on.
bool ClearTheView(Bot& bot) {
    if (bot.WatchVideo() || Dismiss(bot)) return false;
    return MartController::IsUnlocked() && bot.CanPress(Mart().exitButton);
}

void PanTo(Bot& bot, const Node& node) {
    const auto distance = [&] {
        // Clamping gives the place that the camera can reach, so a node at the very end of the
        // aisle still brings the distance to zero.
        return CameraDrag::instance->ClampCamera(node.WorldPosition()).x - View::Main().centre.x;
    };
    const auto swipe = [&] {
        const Vec2 screen = sight::Size();
        const Vec2 middle{screen.x / 2, screen.y * kSwipeHeight};
        const float most = screen.x * kSwipeWidth;
        // The finger moves against the camera. On a screen 1000 pixels wide, a node 500 pixels to
        // the right means a drag from x 750 to 250. Beyond 800 pixels the swipe is cut short, and
        // the next round does the rest.
        const Vec2 half{std::clamp(distance() * View::Main().ScreenPixelsPerUnit(), -most, most) / 2, 0};
        bot.Drag(Target::Pixel(middle + half), Target::Pixel(middle - half));
    };
    bot.RepeatUntil(
        node.name + " to come into view", [&] { return std::abs(distance()) < kCentred; }, swipe);
}

void TapPick(Bot& bot, const MartPick& pick) {
    if (!bot.CanPress(pick)) PanTo(bot, pick.node);
    bot.Tap(pick);
}

void PickFood(Bot& bot, const MartPick& pick) {
    TapPick(bot, pick);
    bot.WatchVideo();
    bot.WaitUntil("the pick to land", [] { return !Mart().IsPickFlying(); });
}

void OpenFood(Bot& bot, const MartFood& food) {
    bot.WaitUntil("the food to be served", [&] { return !food.isDoneEating; });
    if (food.eatingCount == MartFood::kClosed) bot.Tap(food);
    bot.WaitUntil("the package to open", [&] { return food.IsOpen(); });
}

// The food is held one unit above the finger, so the finger aims one unit below the centre of the
// mouth's bounds.
Target MouthFor(const MartFood& food) {
    return Target::WorldPoint(EaterOf(food).mouthCol->WorldBounds().Centre() - kFingerBelowFood);
}

void FeedFood(Bot& bot, const MartFood& food) {
    OpenFood(bot, food);
    // Its slot may hold another food as soon as it is finished, so it is the mart's count that tells.
    const int left = Mart().countFood;
    const MartEater& eater = EaterOf(food);
    const auto finished = [&] { return Mart().countFood < left; };
    const auto offer = [&] {
        bot.WaitUntil("the eater to be ready", [&] { return !eater.IsEating(); });
        bot.Press(food);
        bot.Move(MouthFor(food), Bot::kDragSeconds);
        // The wait ends when the food is finished or the carried piece is gone. After
        // `kBiteSeconds` the finger is lifted anyway, and an unfinished food is offered again.
        bot.TryWaitUntil([&] { return finished() || !food.Carried().IsActive(); }, kBiteSeconds);
        bot.Release();
    };
    bot.RepeatUntil(food.item.nameFood + " to be eaten", finished, offer, 2 * Bot::kPatience);
}

void LeaveByEndPanel(Bot& bot) {
    const Target home = DeliveryController::instance->endDeliveryPanel->btnHome;
    const auto left = [] { return InScene(scene::kMenu) && !IsCoverShown(); };
    bot.RepeatUntil("the menu", left, [&] { bot.WatchVideo() || bot.TryTap(home); });
}

}  // namespace pup
