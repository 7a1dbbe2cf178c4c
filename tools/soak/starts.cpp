/*
 * Builds the table of situations from which a soak trial can start. Each entry joins a name, what
 * it needs of the save, a bot script, a condition that tells when the situation is reached, and a
 * number of seconds. The small functions at the top return conditions that look at the live game
 * when called, not when the table is built. Several entries share a script and differ in the
 * condition that picks a moment along it.
 */
#include "soak/starts.h"

#include <fmt/core.h>

#include "bot/sight.h"
#include "bot/target.h"
#include "delivery/delivery_ui.h"
#include "frame/scene_names.h"
#include "marts/mart_controller.h"
#include "stage/game_controller.h"
#include "stage/level_up_panel.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

using Condition = std::function<bool()>;
using enum Start::Needs;

// The condition holds just the pointer, so the name must outlive the table. Literals and the scene
// constants do.
Condition In(const char* sceneName) {
    return [=] { return InScene(sceneName); };
}

Condition Showing(const char* name) {
    // This asks for an active node of that name, which may still be covered or off the screen.
    return [=] { return Target(name).Place().has_value(); };
}

Condition OnStage(Condition condition) {
    // The scene is tested first, so that the condition, which reads the stage's controller, is not
    // run in other scenes.
    return [=] { return InScene(scene::kGameplay) && condition(); };
}

Condition InPhase(GamePlayState phase) {
    return OnStage([=] { return Controller().gpSate == phase; });
}

Condition Dining(const char* sceneName) {
    return [=] { return InScene(sceneName) && MartController::HasPayingBegun(); };
}

bool IsLevellingUp() {
    // Found by its component, so the panel's node may have any name.
    return !sight::ActiveNodes([](const Node& node) { return node.Get<LevelUpPanel>() != nullptr; }).empty();
}

// These entries share one script and a new save, and their conditions follow the tutorial from
// launch to stream.
void AddFirstRun(std::vector<Start>& starts) {
    const auto add = [&](const char* name, Condition reached, float seconds) {
        starts.push_back({name, NewSave, "play first-run", std::move(reached), seconds});
    };
    // This condition holds at once, so the start is the launch itself.
    add(
        "launch", [] { return true; }, 2);
    add("story", Showing("StoryNext"), 15);
    add("tutorial menu", Showing("MenuHand/Highlight"), 10);
    add("tutorial tea", In(scene::kGameplay), 30);
    add("tutorial dish", InPhase(GamePlayState::done), 25);
    add("tutorial stream", InPhase(GamePlayState::mukkbang), 30);
}

void AddMenu(std::vector<Start>& starts) {
    starts.push_back({"menu", Nothing, "play home\nwait 1", In(scene::kMenu), 2});
    for (const char* button : {"Missions", "Bonus", "Wheel", "Invite", "Profile", "Decor", "Settings"}) {
        // The script ends with the tap that opens the panel, so there is no later moment to watch
        // for and the condition stays null.
        starts.push_back({button, Nothing, fmt::format("play home\ntap {}", button), nullptr, 1});
    }
    starts.push_back({"waiting room", Nothing, "play home\ntap StartLive", nullptr, 9});
}

void AddStage(std::vector<Start>& starts) {
    // The bound is inclusive, so the finished tea gets a start as well.
    for (int step = 0; step <= tea_step::kFinished; ++step) {
        // The step is captured by value because the condition is called long after the loop has
        // ended.
        const auto atStep = [step] { return Controller().currentStep == step; };
        starts.push_back({fmt::format("tea step {}", step), Nothing, "play stream", OnStage(atStep), 3});
    }
    starts.push_back({"dish board", Nothing, "play stream", InPhase(GamePlayState::done), 3});
    using enum GamePlayState;
    // Only the first pair is spelt out, as the list's element type is deduced from it. Each dish
    // yields two starts from one script: "play stream pizza" serves both "making pizza", in its
    // own phase, and "eating pizza", in the shared eating phase.
    for (const auto& [dish, phase] : {std::pair{"hamburger", makeHamburger},
                                      {"pizza", makePizza},
                                      {"shaved-ice", makeBingsu},
                                      {"ice-cream", makeIcream},
                                      {"cake", makeCake}}) {
        const std::string script = fmt::format("play stream {}", dish);
        starts.push_back({fmt::format("making {}", dish), Nothing, script, InPhase(phase), 20});
        starts.push_back({fmt::format("eating {}", dish), Nothing, script, InPhase(mukkbang), 25});
    }
    starts.push_back({"result", Nothing, "play stream", InPhase(result), 6});
    // This runs the same script as the result start but asks for a low level, and waits for the
    // panel instead of a phase.
    starts.push_back({"level-up", LowLevel, "play stream", IsLevellingUp, 3});
}

void AddOutings(std::vector<Start>& starts) {
    // As on the stage, the scene check guards the access to the delivery's instance.
    const auto isFeeding = [] { return InScene(scene::kDelivery) && DeliveryUI::instance->stage == Stage::Play; };
    // The mart and delivery entries go in the order in which their script reaches them. The
    // ordinary aisle and the ordering panel need nothing of the save, while the later moments ask
    // for coins. Both end panels have the same node name, so it is the script that tells them
    // apart.
    starts.insert(starts.end(), {{"mart aisle", Nothing, "play mart", In(scene::kDogmart), 15},
                                 {"mart table", Coins, "play mart", Dining(scene::kDogmart), 40},
                                 {"mart end panel", Coins, "play mart", Showing("EndDeliveryPanel"), 3},
                                 {"Christmas aisle", Christmas, "play noel-mart", In(scene::kDogmartNoel), 15},
                                 {"Christmas table", Christmas, "play noel-mart", Dining(scene::kDogmartNoel), 40},
                                 {"ordering panel", Nothing, "play delivery", Showing("Order"), 6},
                                 {"delivery box", Coins, "play delivery", In(scene::kDelivery), 4},
                                 {"delivery meal", Coins, "play delivery", isFeeding, 25},
                                 {"delivery end panel", Coins, "play delivery", Showing("EndDeliveryPanel"), 3}});
}

}  // namespace

const std::vector<Start>& Starts() {
    // Built on the first call and kept for the life of the program, so the reference stays valid
    // and the order is fixed.
    static const std::vector<Start> all = [] {
        std::vector<Start> starts;
        for (const auto add : {AddFirstRun, AddMenu, AddStage, AddOutings}) add(starts);
        return starts;
    }();
    return all;
}

}  // namespace pup
