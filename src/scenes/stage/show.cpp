/*
 * Builds the part of the stage that follows the making and wires it to LiveShow, which BuildShow
 * creates first because the dog, the overlay and the result all take it. The dog carries two mouth
 * zones that meet colliders on the eating layer, such as the tip of the cup's straw. The dog, the
 * go-live button and the ring light are built hidden and handed to LiveShow. The controller's
 * notification layer must be set beforehand, since the order check puts a button there.
 */
#include "scenes/stage/show.h"

#include "engine/physics/shapes.h"
#include "frame/dog_actor.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/bonus_dishes.h"
#include "scenes/stage/layout.h"
#include "scenes/stage/level_up.h"
#include "scenes/stage/live_overlay.h"
#include "scenes/stage/order_card.h"
#include "scenes/stage/result.h"
#include "stage/game_controller.h"
#include "stage/live_show.h"
#include "stage/order_check.h"
#include "stage/player_streaming.h"
#include "stage/waiting_for_food.h"

namespace pup::stage {
namespace {

// An unseen circle at the mouth. Its own layer and the one it meets are both kEating, so pieces
// being dragged or dropped do not set it off; as a trigger it notices contact without pushing.
Collider& BuildZone(Node& parent, std::string name, float radius) {
    auto& zone = parent.AddChild(std::move(name), kMouthAt).Add<CircleCollider>();
    zone.node.layer = contact::kEating;
    zone.meets = LayerBit(contact::kEating);
    zone.radius = radius;
    zone.isTrigger = true;
    zone.pressable = false;
    return zone;
}

PlayerStreaming& BuildDog(const Frame& frame, LiveShow& show) {
    Node& player = kit::Group(frame.world, {.name = "Player", .hidden = true});
    Skeleton& skeleton = kit::Rig(player, {.at = kDogAt, .rig = "dog", .order = order::kDog, .scale = kDogScale});
    DogActor& dog = skeleton.node.Add<DogActor>(skeleton);

    // Both circles share one centre, so food brought to the mouth from outside enters this one,
    // with its radius of 1.2, before the 0.42 circle of the mouth itself.
    Collider& waiting = BuildZone(player, "NearMouth", 1.2f);
    waiting.node.Add<WaitingForFood>().dog = dog;
    Collider& mouth = BuildZone(player, "Mouth", 0.42f);
    auto& streaming = mouth.node.Add<PlayerStreaming>();
    streaming.dog = dog;
    streaming.thisCol = mouth;
    streaming.waitingCol = waiting;

    show.player = player;
    frame.controller.playerMout = mouth.node;
    return streaming;
}

void BuildOrderCheck(const Frame& frame) {
    auto& check = frame.world.AddChild("OrderCheck").Add<OrderCheck>();
    check.gpQuest = OrderCardTemplate();
    check.questTrans = kit::Group(
        frame.ui, {.name = "PayingCard", .at = {0, 240}, .anchor = kit::kTop, .order = kit::layer::kOverSceneUi});
    // It goes into the notification layer and not straight into frame.ui, so it shows and hides
    // with that layer.
    Button& recall = kit::IconButton(*frame.controller.notification,
                                     {.name = "RecallOrder",
                                      .at = {-262, -286},
                                      .anchor = kit::kTop,
                                      .icon = "missions",
                                      .term = "order_button",
                                      .captionWidth = 136,
                                      .disc = "pale_lilac"},
                                     Call(check, &OrderCheck::ShowReminder));
    check.notiGPQuest = recall.node;
}

}  // namespace

void BuildShow(const Frame& frame, Node& table) {
    auto& show = frame.world.AddChild("LiveShow").Add<LiveShow>();
    PlayerStreaming& dog = BuildDog(frame, show);
    BuildOrderCheck(frame);

    Button& goLive = kit::Button(frame.ui,
                                 {.name = "GoLive",
                                  .at = {0, 150},
                                  .anchor = kit::kBottom,
                                  .size = {440, 124},
                                  .term = "show_go_live",
                                  .icon = "on_air",
                                  .hidden = true},
                                 Call(show, &LiveShow::StartEating));
    kit::Pulse(goLive.node, 0.04f);
    show.startLiveBtn = goLive.node;
    // One order under the table, so that the table is drawn over the lamp where they overlap.
    show.liveScene = kit::WorldSprite(frame.world, {.name = "RingLight",
                                                    .at = kDogAt + Vec2{-2.85f, 1.5f},
                                                    .sprite = "show/ring_light",
                                                    .order = order::kTable - 1,
                                                    .hidden = true})
                         .node;
    BuildLiveOverlay(frame.ui, show);
    dog.fanDonatePanel = BuildFanDonate(frame.ui);
    BuildResult(frame, show, table);
    BuildDayProgress(frame);
}

// Called from RegisterStage and not from BuildShow, so building the scene again does not register
// these a second time.
void RegisterShowTemplates() {
    RegisterBonusDishes();
    RegisterComment();
    RegisterLevelUp();
}

}  // namespace pup::stage
