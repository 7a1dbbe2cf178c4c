/*
 * Fills the cup in two pours, each started by Pour at the controller's current step. Pour sets the
 * colours, then StartWaterMachine resets the heights, waits for the machine and runs the rise that
 * belongs to the step. Two nodes of the cup move: `cover` reveals the liquid, and the raft,
 * risingToppingCollider, bears the topping. The next button and the options stay hidden meanwhile,
 * since the step is looked up again after the wait and must not have changed.
 */
#include "stage/tea_pouring.h"

#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "frame/music_controller.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"
#include "stage/tea_cup.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

constexpr char kTankSlot[] = "Tank";
constexpr float kMachineArrives = 1;

// The first pour.
constexpr float kFirstRiseSeconds = 3.8f;
constexpr float kRaftOvershoot = 0.25f;
constexpr float kRaftRiseSeconds = 3.75f;
constexpr float kRaftSettleSeconds = 1;
constexpr size_t kFewPearls = 4;  // no more than these, and the topping floats up with the first liquid

// The second.
constexpr float kSecondRiseSeconds = 3;
constexpr float kRaftDepth = 1.4f;
constexpr float kRaftLiftSeconds = 4.5f;

// Where the two colours meet, as shares of the cup's height.
constexpr float kUnderTheFloor = -0.1f;
constexpr float kMiddle = 0.5f;

bool IsFirstPour() {
    return Controller().currentStep == tea_step::kFirstLiquid;
}

}  // namespace

void TeaPouring::Started() {
    machineSA->event.Connect(
        *this, [](const std::string&, const std::string&) { Sounds().PlaySoundOther(true, effect::kTeaPour); });
    // The machine leaves when its own animation ends, whether or not the liquid is still rising.
    machineSA->completed.Connect(*this, [this](const std::string&) { machineSA->node.Hide(); });
}

void TeaPouring::Pour(const content::MaterialTea& liquid) {
    const TeaCup& cup = *Controller().cup;
    const Color color = liquid.water.at(0).color;
    Liquid& material = *cup.cupMask->liquid;  // NOLINT(bugprone-unchecked-optional-access): always there
    // The first pour sets both colours, so the cup shows one wherever the border lies. The second
    // keeps the top colour and starts with the border under the floor, so its own colour is not
    // seen until the border rises.
    if (IsFirstPour()) material.topColor = color;
    material.bottomColor = color;
    material.level = kUnderTheFloor;
    Start(StartWaterMachine(color, IsFirstPour() ? cup.Levels().startMask : cup.Levels().secondMask));
}

Routine TeaPouring::StartWaterMachine(Color color, float fromLevel) {
    GameController& controller = Controller();
    TeaCup& cup = *controller.cup;
    // A topping left on the raft by an earlier pour would jump along when the raft is reset below.
    if (cup.topping) cup.topping->SetParentInPlace(*cup.postObject);
    controller.nextBtn->Hide();
    controller.options->scrollTop->Hide();
    cup.cover->position = cup.risingToppingCollider->position = {0, fromLevel};

    machineSA->node.Show();
    machineSA->SetSlotColor(DataParam::StringData::MACHINE_SLOT, color);
    machineSA->SetSlotColor(kTankSlot, color);
    machineSA->Play("animation");
    co_await Seconds(kMachineArrives);

    if (IsFirstPour()) {
        co_await RaiseFirstLiquid();
    } else {
        co_await RaiseSecondLiquid();
    }
    controller.options->scrollTop->Show();
    controller.nextBtn->Show();
}

Routine TeaPouring::RaiseFirstLiquid() {
    TeaCup& cup = *Controller().cup;
    Node& raft = *cup.risingToppingCollider;
    const float level = cup.Levels().secondMask;
    Animate(*this, *cup.cover).SlideToY(level, kFirstRiseSeconds);
    // The raft goes 0.25 past the level in 3.75 s and settles back in 1 s. The cover needs 3.8 s,
    // so it has arrived before the routine ends at 4.75 s.
    co_await Animate(*this, raft).SlideToY(level + kRaftOvershoot, kRaftRiseSeconds);
    if (cup.topping && cup.bobas.size() <= kFewPearls) cup.topping->SetParentInPlace(raft);
    co_await Animate(*this, raft).SlideToY(level, kRaftSettleSeconds);
}

Routine TeaPouring::RaiseSecondLiquid() {
    TeaCup& cup = *Controller().cup;
    Node& raft = *cup.risingToppingCollider;
    const float level = cup.Levels().endMask;
    Animate(*this, *cup.cover).SlideToY(level, kSecondRiseSeconds);
    // The border climbs in step with the cover and stops at half the cup's height, second colour
    // below and first above.
    Animate(*this, cup.node).Value(kUnderTheFloor, kMiddle, kSecondRiseSeconds, [&cup](float share) {
        cup.cupMask->liquid->level = share;
    });
    // Only the slowest of the three moves is awaited: at 4.5 s the two of 3 s are over, and the
    // controls may come back.
    co_await Animate(*this, raft).SlideToY(level - kRaftDepth, kRaftLiftSeconds);
    if (cup.topping) cup.topping->SetParentInPlace(raft);
}

}  // namespace pup
