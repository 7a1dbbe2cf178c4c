/*
 * Registers three templates under Prefabs/Bonus/, whose builders add a dish component to a new
 * node and furnish it from a recipe. Furnish first derives the component's data from the recipe,
 * then builds an enlarged body with the rig, its touch area, the hidden held piece and the tags.
 * The builders hold their own copies of the name and the recipe, so they can run long after the
 * registration has returned.
 */
#include "scenes/stage/bonus_dishes.h"

#include "data/data_param.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprites.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/layout.h"
#include "stage/bonus_dish.h"

namespace pup::stage {
namespace {

// The dishes are drawn at the size they have on the table, where the stage shows them at half their scale.
constexpr float kEnlarged = 2;

struct Recipe {
    std::string rig;
    int bites;
    // These are endings of sprite names, so "wing" stands for bonus/held_wing. A name may occur
    // more than once, as "nugget" does, and takes a place in pieceSprites for each time.
    std::vector<std::string> pieces;
    std::array<std::string_view, 3> dogRows;
};

// The collider lies on the eating layer and meets that layer alone, so the cup, the pearls and the
// toppings do not disturb it. The caller gives the returned shape its size.
template <class Shape>
Shape& AddTouch(Node& node) {
    node.tag = DataParam::StringData::BENTO_TAG;
    node.layer = contact::kEating;
    Shape& shape = node.Add<Shape>();
    shape.meets = LayerBit(contact::kEating);
    shape.isTrigger = true;
    return shape;
}

void BuildPiece(BonusDish& dish, Node& body, const Recipe& recipe) {
    // The piece starts hidden, and its lifted order puts it over the overlays, as the assertion in
    // layout.h guarantees for kFoodBack + kLift.
    dish.thisPeace = kit::WorldSprite(body, {.name = "Morsel", .order = order::kFoodBack + kLift, .hidden = true});
    auto& touch = AddTouch<CircleCollider>(dish.thisPeace->node);
    touch.radius = 0.3f;
    touch.pressable = false;
    for (const std::string& piece : recipe.pieces) dish.pieceSprites.push_back(FindSprite("bonus/held_" + piece));
}

void BuildTags(BonusDish& dish, Node& body) {
    // Order 5 keeps the tags inside the range of 1 to 6 that layout.h sets aside for a food.
    Node& tags = AddWorldCanvas(body, "Tags", {0, 0}, order::kFoodFront - 1);
    dish.label =
        kit::Pill(tags,
                  {.at = {0, -16}, .size = {146, 42}, .term = "show_bonus", .icon = "star", .sprite = "ui/pill_gold"})
            .node;
    dish.adsOb = kit::VideoTag(tags, {.at = {0, 70}}).node;
    dish.stickerDoneFood =
        kit::WorldSprite(tags, {.name = "Sticker", .at = {0, 88}, .sprite = "show/sticker", .hidden = true}).node;
    kit::PopIn(*dish.stickerDoneFood);
}

void Furnish(BonusDish& dish, const Recipe& recipe) {
    dish.indexForAnimFood = FoodRowsNamed(recipe.dogRows[0], recipe.dogRows[1], recipe.dogRows[2]);
    dish.foodName = recipe.rig + "/";
    // The last number is included, so the bento with 7 bites gets eight entries, 0 to 7.
    for (int bites = 0; bites <= recipe.bites; ++bites) dish.foodSkin.push_back(bites);

    // Lengths below this node count double in the dish's own space. The capsule of 2.2 by 1.5
    // spans 4.4 by 3 there, and is back to 2.2 by 1.5 once the dish stands at scale 0.5.
    Node& body = kit::Group(dish.node, {.name = "Body", .scale = kEnlarged});
    dish.food = kit::Rig(body, {.rig = recipe.rig, .loop = "Idle", .order = order::kFoodBack});
    // Called once foodName, foodSkin and food are set; keep those assignments above it.
    dish.DefaultFoodSkin();
    dish.foodCollider2D = AddTouch<CapsuleCollider>(dish.food->node);
    dish.foodCollider2D->size = {2.2f, 1.5f};
    dish.foodCollider2D->offset = {0, 0.62f};
    BuildPiece(dish, body, recipe);
    BuildTags(dish, body);
}

// Dish must derive from BonusDish, since Furnish takes it by that base. The name serves both the
// path and the node: "Bento" gives Prefabs/Bonus/Bento and a node called Bento.
template <class Dish>
void Register(const std::string& name, Recipe recipe) {
    Templates::Get().Register({"Prefabs/Bonus/" + name, [name, recipe](Node& parent) -> Node& {
                                   Dish& dish = parent.AddChild(name).template Add<Dish>();
                                   Furnish(dish, recipe);
                                   return dish.node;
                               }});
}

}  // namespace

void RegisterBonusDishes() {
    Register<EatingBento>("Bento", {.rig = "bento",
                                    .bites = 7,
                                    .pieces = {"omelette", "sausage", "broccoli", "prawn", "rice_pup"},
                                    .dogRows = {"emoji_chew", "emoji_love", "emoji_delighted"}});
    Register<EatingChicken>("Chicken", {.rig = "chicken",
                                        .bites = 5,
                                        .pieces = {"nugget", "wing", "nugget", "drumstick", "drumstick"},
                                        .dogRows = {"emoji_chew", "emoji_starry", "emoji_dance"}});
    Register<EatingTakoyaki>("Takoyaki", {.rig = "takoyaki",
                                          .bites = 5,
                                          .pieces = {"ball_scallion", "ball_ginger", "ball_flakes"},
                                          .dogRows = {"emoji_chew", "emoji_hot", "emoji_melt"}});
}

}  // namespace pup::stage
