/*
 * Builds the bubble tea: a cup in layers, the zone that pieces are dropped into, the machine and
 * the shaking, all tied to one TeaMaking. Contact layers decide what touches what: a dragged piece
 * meets the drop zone, falling pearls and toppings meet the cup's walls, and the raft meets
 * toppings alone. The drink is a picture shown only inside a mask, so the mask's height is its
 * level. RegisterCups reads the content and needs it loaded; BuildTea needs the controller's
 * kitchen and Again button in place and hands the finished parts back to the controller.
 */
#include "scenes/stage/tea.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shapes.h"
#include "engine/render/draw_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "frame/text_need_translate.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/drink_look.h"
#include "scenes/stage/layout.h"
#include "stage/drag.h"
#include "stage/element_drop.h"
#include "stage/game_controller.h"
#include "stage/interacable_zone.h"
#include "stage/tea_cup.h"
#include "stage/tea_making.h"
#include "stage/tea_pouring.h"
#include "stage/tea_shaking.h"

namespace pup::stage {
namespace {

using Tag = DataParam::StringData;

// From the cup's back to its front. The machine's stream falls between the first two.
enum Order { kBack = order::kFoodBack, kDrink, kPieces, kFront, kSticker };
// The cup takes five orders, from kFoodBack up. A layer added to the enum must still end at or
// under kFoodFront, to stay within the range kept for food.
static_assert(kSticker <= order::kFoodFront);

constexpr LayerMask kPieceLayers = LayerBit(contact::kPearl) | LayerBit(contact::kTopping);
constexpr float kPearlRadius = 0.255f;
constexpr int kPearlsToADrop = 16;
constexpr float kFunnelTop = 6;  // the unseen walls reach over where the pieces appear
constexpr float kNoLiquid = -4;
constexpr Vec2 kSpoutAt{0, 2.55f};

// Each side of a contact has its own list of layers to meet. For a pair that should touch, name
// each in the other's list, as pearls and cup walls do.
template <class Shape>
Shape& AddCollider(Node& node, const char* tag, int layer, LayerMask meets) {
    node.tag = tag;
    node.layer = layer;
    Shape& collider = node.Add<Shape>();
    collider.meets = meets;
    return collider;
}

// For things that only notice contact: they push nothing and take no presses.
template <class Shape>
Shape& AddSensor(Node& node, const char* tag, int layer, LayerMask meets) {
    Shape& sensor = AddCollider<Shape>(node, tag, layer, meets);
    sensor.isTrigger = true;
    sensor.pressable = false;
    return sensor;
}

// Everything under its node's height.
Node& AddMask(Node& parent, const char* name, float height, int order) {
    auto& mask = parent.AddChild(name, {0, height}).Add<SpriteMask>();
    mask.sprite = FindSprite("tea/cover");
    // The range is one order wide, so that the mask is confined to sprites at that order and
    // leaves the pieces and the cup alone.
    mask.backSortingOrder = order - 1;
    mask.frontSortingOrder = order;
    return mask.node;
}

// The index picks from both the cup materials and cupMasks, so the two lists must keep the same
// order. The picture is the cup's back; the walls are worked out from the mask picture and carried
// up to kFunnelTop to guide pieces in from above.
Node& BuildCupShape(Node& parent, size_t cup) {
    const std::string& name = Content().steps[tea_step::kCup].mats[cup].name;
    Node& back = kit::WorldSprite(parent, {.name = name, .sprite = "tea/back/" + name, .order = kBack}).node;
    AddCollider<EdgeCollider>(back, ElementDrop::kCupTag, contact::kCup, kPieceLayers).points =
        CupShape(*FindSprite(Content().teaPart.cupMasks.at(cup))).Walls(kFunnelTop);
    return back;
}

// Holds what pearls and toppings share. The sprite is left unset, and the collider is added by the
// caller, as one is a circle and the other a polygon.
Node& BuildFallingPiece(Node& parent, const char* name) {
    Node& piece = kit::WorldSprite(parent, {.name = name, .order = kPieces}).node;
    auto& body = piece.Add<Rigidbody>();
    body.angularDamping = 1.5f;
    piece.Add<ElementDrop>().bobaRig = body;
    return piece;
}

Node& BuildPearl(Node& parent) {
    Node& pearl = BuildFallingPiece(parent, "Pearl");
    auto& ball =
        AddCollider<CircleCollider>(pearl, Tag::FALL_TAG, contact::kPearl, kPieceLayers | LayerBit(contact::kCup));
    ball.radius = kPearlRadius;
    ball.bounciness = 0.25f;
    return pearl;
}

Node& BuildTopping(Node& parent) {
    Node& topping = BuildFallingPiece(parent, "Topping");
    // The list leaves out kTopping, so toppings pass through each other, and includes kRaft, so
    // the raft can carry them. A pearl's list has no kRaft, so the raft does not lift pearls.
    AddCollider<PolygonCollider>(topping, Tag::FALL_TAG, contact::kTopping,
                                 LayerBit(contact::kPearl) | LayerBit(contact::kCup) | LayerBit(contact::kRaft));
    return topping;
}

// The function keeps the tag's pointer and not a copy of its text, so pass a constant that
// outlives the template.
Template DraggedPiece(const char* path, const char* tag) {
    return {path, [tag](Node& parent) -> Node& {
                auto& drag = parent.AddChild("Dragged").Add<Drag>();
                drag.picture = kit::WorldSprite(drag.node, {.order = kit::layer::kOverSceneUi, .scale = 1.5f});
                drag.col = AddSensor<CircleCollider>(drag.node, tag, contact::kDragged,
                                                     LayerBit(contact::kCup) | LayerBit(contact::kList));
                return drag.node;
            }};
}

void BuildDrink(TeaCup& cup, Node& holder) {
    cup.cupMask = kit::WorldSprite(holder, {.name = "Drink", .order = kDrink});
    cup.cupMask->liquid.emplace();
    // Inside shows the drink only where the cover lies, up to the cover's height, so raising the
    // cover fills the cup. The surface and the splash hang from the cover and ride on the level.
    cup.cupMask->masking = Masking::Inside;
    cup.cover = AddMask(holder, "Cover", kNoLiquid, kDrink);

    auto& look = holder.Add<DrinkLook>();
    look.cup = cup;
    look.surface = kit::WorldSprite(*cup.cover, {.name = "Surface", .sprite = "tea/surface", .order = kDrink});
    look.splash = kit::WorldSprite(*cup.cover, {.name = "Splash", .sprite = "tea/machine/splash", .order = kDrink});
    kit::Pulse(look.splash->node, 0.2f, 0.3f);

    cup.risingToppingCollider = holder.AddChild("Raft", {0, kNoLiquid});
    auto& raft = AddCollider<BoxCollider>(*cup.risingToppingCollider, "", contact::kRaft, LayerBit(contact::kTopping));
    raft.size = {4.4f, 1};
    // With its node at kNoLiquid the raft's top is at -4 - 1.45 + 0.5 = -4.95, which is 0.95 under
    // the height where the cover starts.
    raft.offset = {0, -1.45f};
    raft.pressable = false;
}

TeaCup& BuildCup(TeaMaking& tea, Node& world) {
    auto& cup = world.AddChild("Tea").Add<TeaCup>();
    // The drink's cover and the machine's floor both act on kDrink; keeping masks within each
    // group stops them from cutting each other's pictures.
    cup.node.Add<DrawGroup>().scopesMasks = true;
    // AddCollider and not AddSensor, which would take presses away from the cup. The grip lists no
    // layer to meet; the straw's tip is the part set to meet the mouth.
    auto& grip = AddCollider<BoxCollider>(cup.node, Tag::TEA_TAG, contact::kEating, 0);
    grip.isTrigger = true;
    grip.size = {4, 6.6f};
    grip.offset = {0, 0.5f};

    Node& holder = cup.node.AddChild("Holder");
    cup.labelHolder = holder;
    BuildDrink(cup, holder);
    tea.sa = kit::Rig(holder, {.name = "Glass", .rig = "tea", .order = kFront});
    tea.sa->blendSeconds = 0;

    cup.strawCol = kit::Group(holder, {.name = "StrawTip", .hidden = true});
    auto& tip = AddSensor<CapsuleCollider>(*cup.strawCol, Tag::DRINK_TAG, contact::kEating, LayerBit(contact::kEating));
    // It reaches down to the cup's foot, so that a finger that goes all the way to the mouth does not overshoot.
    tip.size = {2, 7.4f};
    tip.offset = {-0.3f, -3.3f};

    cup.stickerDoneTea = kit::Group(holder, {.name = "TeaDone", .at = {1.2f, -1.6f}, .scale = 2, .hidden = true});
    kit::PopIn(kit::WorldSprite(*cup.stickerDoneTea, {.sprite = "show/sticker", .order = kSticker}).node);
    return cup;
}

InteracableZone& BuildZone(Node& kitchen, Node& controls) {
    auto& zone = kitchen.AddChild("DropZone", {0, 1.4f}).Add<InteracableZone>();
    auto& area = AddSensor<BoxCollider>(zone.node, "", contact::kCup, kPieceLayers | LayerBit(contact::kDragged));
    // Its top lies under where the pieces appear, so that each of them falls into it.
    area.size = {4.2f, 4.8f};
    // Measured from the kitchen, the area runs from 1.4 - 0.95 + 2.4 = 2.85 down to -1.95.
    area.offset = {0, -0.95f};
    zone.number = kPearlsToADrop;
    zone.fallingPearl = {"Prefabs/Tea/Ref/Boba", BuildPearl};
    zone.fallingTopping = {"Prefabs/Tea/Ref/Topping", BuildTopping};

    // InteracableZone gets the outer group, while the bobbing moves the child, so showing or
    // placing the hint does not disturb its motion.
    zone.interacSpr = kit::Group(zone.node, {.name = "DropHint", .at = {0, 1.75f}, .hidden = true});
    kit::Bob(kit::WorldSprite(*zone.interacSpr, {.sprite = "tea/drop_hint", .order = kSticker}).node, 0.14f, 0.9f);
    zone.interactsprite = kit::Group(zone.node, {.name = "DropGlow", .at = {0, -1}, .scale = 3.6f, .hidden = true});
    kit::Pulse(
        kit::WorldSprite(*zone.interactsprite, {.sprite = "ui/glow", .order = order::kUnderFood, .color = kit::kGold})
            .node);

    zone.interTxt = kit::Translatable(kit::Label(controls, {.name = "DragText",
                                                            .at = kMainButtonAt,
                                                            .anchor = kit::kBottom,
                                                            .size = {400, 84},
                                                            .style = kit::kBody.In(kit::kSoftInk),
                                                            .hidden = true}));
    return zone;
}

TeaPouring& BuildMachine(TeaMaking& tea, TeaCup& cup, Node& world) {
    Node& group = world.AddChild("Machine");
    group.Add<DrawGroup>().scopesMasks = true;
    cup.maskEffectTrans = AddMask(group, "Floor", 0, kDrink);
    auto& pouring = tea.node.Add<TeaPouring>();
    pouring.machineSA = kit::Rig(group, {.at = kSpoutAt, .rig = "tea_machine", .order = kDrink, .hidden = true});
    // Outside hides whatever of the machine lies under the Floor mask, so the stream stops at that
    // height. The cup holds the mask, although it hangs in the machine's group.
    pouring.machineSA->masking = Masking::Outside;
    pouring.machineSA->blendSeconds = 0;
    return pouring;
}

TeaShaking& BuildShaking(TeaMaking& tea, Node& controls) {
    auto& shaking = tea.node.Add<TeaShaking>();
    shaking.maxStepShaking = 5;
    shaking.handShaking = kit::Rig(tea.node, {.name = "ShakingHand",
                                              .rig = "hand",
                                              .loop = "action_01",
                                              .order = order::kOverlay,
                                              .scale = 1.2f,
                                              .hidden = true})
                              .node;
    const auto [bar, fill] = kit::ProgressBar(
        controls,
        {.name = "ShakeBar", .at = {0, 192}, .anchor = kit::kBottom, .size = {520, 56}, .tone = kit::Tone::Gold});
    kit::Sway(
        kit::Picture(bar, {.at = {-8, 6}, .anchor = kit::kLeft, .size = {96, 96}, .sprite = "tea/icon/finished"}).node,
        16, 0.6f);
    bar.Hide();
    shaking.fillShakingObject = bar;
    shaking.shakingSlider = fill;
    return shaking;
}

}  // namespace

void RegisterCups() {
    const auto& cups = Content().steps.at(tea_step::kCup).mats;
    for (size_t cup = 0; cup < cups.size(); ++cup) {
        // The index is captured by value and the content is read again at each build, so the cups
        // must keep their order after registration.
        Templates::Get().Register(
            {kCupTemplates + cups[cup].name, [cup](Node& parent) -> Node& { return BuildCupShape(parent, cup); }});
    }
}

void BuildTea(const Frame& frame, Node& controls) {
    GameController& controller = frame.controller;
    auto& tea = frame.world.AddChild("TeaMaking").Add<TeaMaking>();
    tea.nameSkinOrigin = {"cup", "lid", "sleeve", "straw"};
    // Matches nameSkinOrigin entry by entry: the cup starts as the first one on the list, and the
    // lid, sleeve and straw start as none. Change both lists together.
    tea.nameSkinCustom = {Content().steps[tea_step::kCup].mats.front().name, "none", "none", "none"};
    tea.glassHolder = tea.node.AddChild("CupEntrance", {7, 0});
    tea.draggedPearls = DraggedPiece("Prefabs/Tea/Boba/Piece", Tag::BOBA_TAG);
    tea.draggedTopping = DraggedPiece("Prefabs/Tea/Topping/Piece", Tag::TOPPING_TAG);

    // The machine comes first in the tree, so that its stream ends in the drink.
    Node& behind = frame.world.AddChild("BehindTheDrink");
    // BuildMachine writes into the cup and so comes after it, although its parent had to be
    // created before.
    TeaCup& cup = BuildCup(tea, frame.world);
    tea.pouring = BuildMachine(tea, cup, behind);
    tea.zone = BuildZone(*controller.kitchen.front(), controls);
    tea.shaking = BuildShaking(tea, controls);
    controller.againBtn->Get<Button>()->clicked.Connect(*tea.zone, &InteracableZone::ChooseAgain);

    controller.tea = tea;
    controller.making = tea;
    controller.cup = cup;
    controller.bobaTea = cup.node;
}

}  // namespace pup::stage
