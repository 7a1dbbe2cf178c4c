/*
 * Sets up the eating scene that both marts use: the room, the table, the two eaters and the foods.
 * Eating rests on trigger circles: each eater has one at its mouth, and each food has one on
 * itself and one on its piece, marked with the food tag. The seats and foods register their parts
 * in the mart or in their own components, and the marts decide where the foods stand and when
 * things are shown.
 */
#include "scenes/marts/mart_table.h"

#include "engine/physics/shapes.h"
#include "engine/render/sprites.h"
#include "frame/dog_actor.h"
#include "marts/dog_eating_food_mart.h"
#include "marts/mart_controller.h"
#include "marts/mart_food.h"
#include "marts/spirit_food_eating.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr float kTableEdgeY = -130;
constexpr float kDogScale = 1.08f;
constexpr Vec2 kDogMouth{0, 168};
constexpr Vec2 kSpiritPlace{-238, 536};
constexpr Vec2 kSpiritMouth{0, -16};
constexpr float kMouthRadius = 56;
constexpr float kFoodRadius = 58;
constexpr Vec2 kFoodFoot{0, -88};
// Added to the scene UI's layer, so that a piece is drawn above the table and the eaters while it
// is moved.
constexpr int kPieceOrder = 20;

// The trigger reports contact but takes no presses, so a press on a food is left to its Button. At
// scale 1 a mouth of radius 56 and a food of radius 58 touch once their centres are less than 114
// apart.
Collider& AddTrigger(Node& node, Vec2 offset, float radius) {
    auto& trigger = node.Add<CircleCollider>();
    trigger.offset = offset;
    trigger.radius = radius;
    trigger.isTrigger = true;
    trigger.pressable = false;
    return trigger;
}

}  // namespace

Node& BuildDiningRoom(Node& screen, const std::string& sprite) {
    Node& room = kit::Blocker(screen, "DiningRoom");
    kit::Wash(room, "Wall", kit::kWhite).sprite = FindSprite(sprite);
    room.Hide();
    return room;
}

Node& BuildTable(Node& screen, const std::string& table, const std::string& cloth) {
    Node& edge = kit::Group(screen, {.name = "Table", .at = {0, kTableEdgeY}, .hidden = true});
    kit::WorldSprite(edge, {.name = "Top", .sprite = table});
    kit::WorldSprite(edge, {.name = "Cloth", .sprite = cloth});
    return edge;
}

Node& BuildAdvice(Node& screen, std::string term, std::string icon) {
    const kit::PillOptions options{.name = "Advice",
                                   .at = {0, 44},
                                   .anchor = kit::kBottom,
                                   .size = {620, 62},
                                   .term = std::move(term),
                                   .icon = std::move(icon)};
    return kit::Pill(screen, options).node;
}

void SeatDog(MartController& mart, DogEatingFoodMart& dog) {
    dog.node.SetScale(kDogScale);
    dog.sg = dog.node.Add<Skeleton>("dog");
    // The actor works on the skeleton, which must therefore be added first.
    dog.actor = dog.node.Add<DogActor>(*dog.sg);
    dog.idle = DogActor::kIdle;
    dog.nameWaitEat = "emoji_waitEat";
    dog.mouthCol = AddTrigger(dog.node, kDogMouth, kMouthRadius);
    mart.dog = dog;
}

void SeatSpirit(MartController& mart, SpiritFoodEating& spirit) {
    spirit.node.position = kSpiritPlace;
    spirit.sg = spirit.node.Add<Skeleton>("spirit");
    spirit.idle = "idle";
    spirit.nameWaitEat = "wait";
    spirit.nameEat = "eat";
    spirit.nameAfterEat = "afterEat";
    spirit.mouthCol = AddTrigger(spirit.node, kSpiritMouth, kMouthRadius);
    mart.spirit = spirit;
}

void MakeEdible(Node& node) {
    node.tag = MartFood::kTag;
    AddTrigger(node, {0, 0}, kFoodRadius);
}

// Does not set position or scale; the caller does, and must do so before AddNapkin reads them. The
// hidden piece is a child of the food, so it cannot be seen while the food itself is hidden.
void FurnishFood(MartFood& food, const std::string& rig, Action touch) {
    Node& node = food.node;
    node.Hide();
    node.size = {160, 200};
    node.Add<Button>().pressed.Connect(std::move(touch));
    MakeEdible(node);
    kit::Picture(node, {.name = "Shadow", .at = kFoodFoot, .size = {190, 52}, .sprite = "ui/shadow"});
    food.foodSG = kit::Rig(node, {.name = "Body", .rig = rig});
    // Animations change at once, with no blend from one to the next.
    food.foodSG->blendSeconds = 0;
    food.checkDoneObject = kit::Icon(node, "tick", {52, -52}, 72).node;
    food.checkDoneObject->Hide();
    kit::PopIn(*food.checkDoneObject);
    food.piece = kit::Group(node, {.name = "Piece", .order = kit::layer::kSceneUi + kPieceOrder, .hidden = true});
    MakeEdible(*food.piece);
}

void AddNapkin(MartFood& food, Node& napkins, Vec2 stretch) {
    constexpr Vec2 kBehindFoot{0, 14};
    // Finds the food's foot in the parent's space and moves a little up from it, to lie behind the
    // foot. A food at y -144 with scale 0.9 gets its napkin at -144 + (-88 + 14) * 0.9 = -210.6.
    // The food's parent and `napkins` must share an origin, since the position is used as it is.
    const Vec2 middle = food.node.position + (kFoodFoot + kBehindFoot * stretch) * food.node.scale;
    Node& place = kit::Group(napkins, {.name = "Napkin", .at = middle, .hidden = true});
    kit::WorldSprite(place, {.sprite = "mart/napkin"}).node.scale = stretch * food.node.scale;
    kit::PopIn(place);
    food.napkin = place;
}

}  // namespace pup
