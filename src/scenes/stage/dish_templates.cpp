/*
 * Builds the five dishes, each a rig whose node also carries the component for eating it, a tagged
 * touch trigger and whatever that way of eating needs. The hamburger and the shaved ice are bitten
 * away by sprite masks from AddBites, the pizza and the cake come apart into the slice rigs of
 * AddSlices, and the ice cream is given eating animations instead. The eating component's bitten
 * signal sets off the crumbs. The shaved ice reads its flavours from the controller's steps while
 * it is built, so those must exist by then.
 */
#include "scenes/stage/dish_templates.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/physics/shapes.h"
#include "engine/render/draw_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprites.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/bite_rim.h"
#include "scenes/stage/layout.h"
#include "scenes/stage/serving_plate.h"
#include "stage/eating_icream.h"
#include "stage/eating_mask_piece.h"
#include "stage/eating_pizza.h"
#include "stage/eating_withmask.h"
#include "stage/game_controller.h"
#include "stage/pizza_oven.h"

namespace pup::stage {
namespace {

using Tags = DataParam::StringData;

// The layers of a dish.
constexpr int kUnder = order::kFoodBack;
// With kUnder at 1, these orders run 2, 3 and 4 and stay inside the food range of 1 to 6.
constexpr int kSlices = kUnder + 1;
constexpr int kWhole = kUnder + 2;
constexpr int kOver = kUnder + 3;
// Starts from the front of the food range, so things in the hand stay over the dish even when the
// dish itself is lifted: 6 + kLift against at most 4 + kLift.
constexpr int kInHand = order::kFoodFront + kLift;

constexpr Vec2 kFoot{0, kDishFoot};

Skeleton& BuildWhole(Node& parent, const std::string& rig, int order = kWhole) {
    Skeleton& whole = kit::Rig(parent, {.rig = rig, .order = order});
    // Without a blend, the dish cuts straight to its next animation and shows no poses in between.
    whole.blendSeconds = 0;
    return whole;
}

CapsuleCollider& AddTouch(Node& node, const char* tag, Vec2 offset, Vec2 size) {
    node.tag = tag;
    auto& collider = node.Add<CapsuleCollider>();
    collider.isTrigger = true;
    collider.offset = offset;
    collider.size = size;
    return collider;
}

// For a piece, which only the mouth can touch.
void AddMouthful(Node& node, const char* tag) {
    AddTouch(node, tag, {0, 0}, {1.6f, 1.6f}).pressable = false;
}

SpriteRenderer& AddAtFoot(Node& dish, const std::string& sprite, int order) {
    return kit::WorldSprite(dish, {.at = kFoot, .sprite = sprite, .order = order});
}

// For a dish that is carried whole.
void AddPlate(Skeleton& whole, const std::string& sprite, int order) {
    // The plate is a child of the whole, so it travels with the dish when that is carried.
    SpriteRenderer& plate = AddAtFoot(whole.node, sprite, order);
    plate.node.name = "Plate";
    plate.node.Add<ServingPlate>(whole, plate);
}

// Sets up the masks that eat a dish away and the rim that follows them. The returned list refers
// to the same masks that BiteRim counts, so enabling one through the eating component also moves
// the rim on.
std::vector<Ref<SpriteMask>> AddBites(Skeleton& whole, int count) {
    // The node's name is the sprite folder: a node named hamburger looks for dish/hamburger/bite0.
    // Renaming the node before this point breaks the lookup.
    const std::string& dish = whole.node.name;
    // The rig shows only outside the masks, so an enabled mask takes a bite out of it.
    whole.masking = Masking::Outside;
    // Confines the masks to this dish, so that its bites do not cut into other masked pictures.
    whole.node.Add<DrawGroup>().scopesMasks = true;
    Node& bites = whole.node.AddChild("Bites", kFoot);
    auto& rim = bites.Add<BiteRim>();
    rim.sortingOrder = kWhole;
    for (int bite = 0; bite < count; ++bite) {
        auto& mask = bites.Add<SpriteMask>();
        mask.sprite = FindSprite(fmt::format("dish/{}/bite{}", dish, bite));
        mask.SetEnabled(false);
        rim.masks.push_back(mask);
        // There is one rim fewer than there are masks. A count of 3 gives bite0 to bite2 but only
        // rim0 and rim1, so BiteRim draws nothing once the third mask is on.
        if (bite < count - 1) rim.rims.push_back(FindSprite(fmt::format("dish/{}/rim{}", dish, bite)));
    }
    return rim.masks;
}

// They lie beside the dish, which its last bite may hide.
void AddCrumbs(Node& parent, Signal<>& bitten, Color color) {
    Skeleton& crumbs = kit::Rig(parent, {.rig = "crumbs", .order = kInHand});
    crumbs.color = color;
    crumbs.blendSeconds = 0;
    // The crumbs are named as the receiver because the function holds a reference to them. The
    // mouth is looked up at each bite, so the burst appears where the mouth is at that moment.
    bitten.Connect(crumbs, [&crumbs] {
        crumbs.node.SetWorldPosition(Controller().playerMout->WorldPosition());
        crumbs.Play("burst");
    });
}

Node& AddDoneSticker(Node& dish, Vec2 at) {
    Node& sticker =
        kit::WorldSprite(kit::Group(dish, {.at = at, .scale = 1.8f}),
                         {.name = "Done", .sprite = "show/sticker", .order = order::kFoodFront, .hidden = true})
            .node;
    kit::PopIn(sticker);
    return sticker;
}

// The whole's bones "slice0" and on say where each slice lies, from the farthest. The nearest is eaten first.
EatingPizza& AddSlices(Skeleton& whole, int count, const char* tag) {
    Node& dish = whole.node;
    auto& eating = dish.Add<EatingPizza>();
    eating.food = whole;
    eating.foodCollider2D = AddTouch(dish, tag, {0, -0.9f}, {5, 3.8f});
    // The touch area of the whole dish starts switched off, and the slices start hidden.
    eating.foodCollider2D->SetEnabled(false);
    eating.stickerDoneFood = AddDoneSticker(dish, {0, -1});
    for (int index = 0; index < count; ++index) {
        const std::string name = fmt::format("slice{}", index);
        Node& place = dish.AddChild(name);
        // The bone is read once, in the pose the rig has while it is built. The slice does not
        // follow the bone afterwards.
        place.SetWorldPosition(whole.BoneWorldPosition(name));
        Skeleton& slice = kit::Rig(place, {.rig = dish.name + "_slice", .order = kSlices, .hidden = true});
        AddMouthful(slice.node, tag);
        // Inserting at the front turns the order round: four slices end up as slice3, slice2,
        // slice1, slice0. Both lists must be filled the same way, so that an index means the same
        // slice in each.
        eating.pizzaPieces.insert(eating.pizzaPieces.begin(), slice);
        eating.skinPiecePizzaOrigin.insert(eating.skinPiecePizzaOrigin.begin(), name + "/");
    }
    return eating;
}

Collider& AddOvenButton(Skeleton& pizza) {
    Node& button = pizza.node.AddChild("OvenButton");
    button.SetWorldPosition(pizza.BoneWorldPosition("button"));
    button.tag = PizzaOven::kButtonTag;
    auto& collider = button.Add<CircleCollider>();
    collider.isTrigger = true;
    collider.radius = 1;
    // The button takes no touches until its collider, which the pizza keeps as backingCir, is
    // switched on.
    collider.SetEnabled(false);
    return collider;
}

void AddSpoon(Node& dish, EatingMaskPiece& eating) {
    eating.thisPeace =
        kit::WorldSprite(dish, {.name = "Spoon", .sprite = "dish/shaved_ice/spoon", .order = kInHand, .hidden = true});
    AddMouthful(eating.thisPeace->node, Tags::BINGSU_TAG);
    // The spoonful starts without a sprite and hangs below the spoon, so it moves and hides with
    // it.
    eating.bingsuCream = kit::WorldSprite(eating.thisPeace->node, {.order = kInHand});
    // The spoonfuls follow the order of the flavour step's mats, so one index serves both lists.
    for (const content::MaterialTea& flavour : Controller().Steps().at(EatingMaskPiece::kFlavourStep).mats) {
        eating.bingsuFlavor.push_back(FindSprite(fmt::format("dish/{}/spoonful", flavour.name)));
    }
}

}  // namespace

Node& BuildHamburger(Node& parent) {
    Skeleton& whole = BuildWhole(parent, "hamburger");
    auto& eating = whole.node.Add<EatingWithmask>();
    eating.indexForAnimFood = FoodRowsNamed("emoji_chew", "emoji_delighted", "emoji_lickLips");
    eating.masks = AddBites(whole, 3);
    AddTouch(whole.node, Tags::HAMBURGER_TAG, {0, -0.6f}, {3.7f, 3.9f});
    AddPlate(whole, "dish/hamburger/plate", kUnder);
    AddCrumbs(parent, eating.bitten, Color::Hex(0xF7B45A));
    return whole.node;
}

Node& BuildPizza(Node& parent) {
    // At kUnder the pizza lies below its slices, which are drawn at kSlices. The cake keeps kWhole
    // and so covers its slices.
    Skeleton& whole = BuildWhole(parent, "pizza", kUnder);
    // The count must match the rig, which here needs the bones slice0 to slice5. The slices
    // themselves use the rig pizza_slice, named after the dish's node.
    EatingPizza& eating = AddSlices(whole, 6, Tags::PIZZA_TAG);
    eating.indexForAnimFood = FoodRowsNamed("emoji_chew", "emoji_starry", "emoji_delighted");
    eating.skinPizzadefault = {"served"};
    eating.backingCir = AddOvenButton(whole);
    AddCrumbs(parent, eating.bitten, Color::Hex(0xFFD24D));
    return whole.node;
}

Node& BuildShavedIce(Node& parent) {
    Skeleton& whole = BuildWhole(parent, "shaved_ice");
    Node& dish = whole.node;
    auto& eating = dish.Add<EatingMaskPiece>();
    eating.indexForAnimFood = FoodRowsNamed("emoji_eatwithspoon", "emoji_brainFreeze", "emoji_refreshed");
    eating.masks = AddBites(whole, 5);
    eating.foodCollider2D = AddTouch(dish, Tags::BINGSU_TAG, {0, -0.4f}, {4, 4.4f});
    eating.stickerDoneFood = AddDoneSticker(dish, {0, -0.2f});
    eating.foodName = "bowl/";
    eating.food = kit::Rig(dish, {.rig = "shaved_ice_bowl", .order = kOver, .hidden = true});
    // The hollow belongs to the hidden bowl and appears along with it, behind the ice. The shadow
    // below belongs to the dish and does not depend on the bowl.
    AddAtFoot(eating.food->node, "dish/shaved_ice/hollow", kUnder);
    AddAtFoot(dish, "dish/shaved_ice/shadow", kUnder);
    AddSpoon(dish, eating);
    AddCrumbs(parent, eating.bitten, Color::Hex(0xDDF3FF));
    return dish;
}

Node& BuildIceCream(Node& parent) {
    Skeleton& whole = BuildWhole(parent, "ice_cream");
    auto& eating = whole.node.Add<EatingIcream>();
    eating.indexForAnimFood = FoodRowsNamed("emoji_eatwithspoon", "emoji_melt", "emoji_brainFreeze");
    eating.food = whole;
    eating.foodCollider2D = AddTouch(whole.node, Tags::ICREAM_TAG, {0, -0.2f}, {2.7f, 4.6f});
    eating.stepEatDone = 3;
    eating.eatingAnim = {"first_lick", "second_lick"};
    // The holder is drawn in front of the ice cream, where the hamburger's plate lies behind its
    // dish.
    AddPlate(whole, "dish/ice_cream/holder", kOver);
    AddCrumbs(parent, eating.bitten, kit::kCream);
    return whole.node;
}

Node& BuildCake(Node& parent) {
    Skeleton& whole = BuildWhole(parent, "cake");
    EatingPizza& eating = AddSlices(whole, 4, Tags::CREAMCAKE_TAG);
    eating.indexForAnimFood = FoodRowsNamed("emoji_chew", "emoji_love", "emoji_melt");
    eating.skinPizzadefault = {"topper/"};
    AddAtFoot(whole.node, "dish/cake/stand", kUnder);
    AddCrumbs(parent, eating.bitten, Color::Hex(0xFFDF94));
    return whole.node;
}

}  // namespace pup::stage
