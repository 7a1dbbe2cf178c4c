/*
 * Furnishes the dogmart's aisle: scenery first, then the shelves of food, then the popcorn cart
 * and the microwave. Each section is a sprite node placed by its number, and its sign, foods and
 * offers are children in that node's own coordinates. Along the way the builders hand the manager
 * and `RewardCarts` the nodes they will work with, so the order in which slots and tub places are
 * added is the order in which those two find them.
 */
#include "scenes/marts/dogmart_aisle.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "marts/dogmart_manager.h"
#include "marts/food_store_click.h"
#include "marts/reward_carts.h"
#include "scenes/kit/kit.h"
#include "scenes/marts/mart_parts.h"

namespace pup {
namespace {

constexpr float kFirstSectionX = -1550;
constexpr float kSectionSpacing = 490;

constexpr int kShelfColumns = 3;
constexpr float kColumnWidth = 178;
constexpr float kTopBoardY = 110;
constexpr float kRowHeight = 256;
constexpr float kCounterY = -96;

constexpr Vec2 kShelfFoodSize{158, 166};
constexpr Vec2 kTubSize{122, 128};

// Section 0 stands at -1550, section 1 at -1060 and section 2 at -570.
float SectionX(int section) {
    return kFirstSectionX + kSectionSpacing * static_cast<float>(section);
}

Node& AddSection(Node& aisle, int section, const std::string& sprite) {
    return kit::WorldSprite(aisle, {.name = "Section", .at = {SectionX(section), 0}, .sprite = sprite}).node;
}

void AddSign(Node& section, Vec2 at, float width, std::string term) {
    kit::Label(section, {.name = "Sign", .at = at, .size = {width, 0}, .term = std::move(term), .style = kit::kTitle});
}

// Index 4 falls in row 1 and the middle column, so its board is at x 0 and y 110 - 256 = -146. The
// - 1 centres the columns and holds for three of them; another column count needs another offset.
DogmartManager::ShelfSlot AddSlot(Node& shelf, int section, int index) {
    const int row = index / kShelfColumns;
    const Vec2 board{kColumnWidth * static_cast<float>(index % kShelfColumns - 1),
                     kTopBoardY - kRowHeight * static_cast<float>(row)};
    // The board is where the food stands, and the pick needs its middle; noodles are lifted 11
    // more than the rest.
    const Vec2 middle = board + Vec2{0, section == DogmartManager::kNoodles ? 84 : 73};
    auto& pick = shelf.AddChild(fmt::format("Food{}_{}", section, index), middle).Add<FoodStoreClick>();
    pick.indexItem = index;
    FurnishPick(pick, kShelfFoodSize, Call(pick, &FoodStoreClick::ClickMe, section));
    // The tag hangs on the shelf rather than on the pick, so it is not part of the food's node.
    // The slot keeps only its label.
    return {pick, kit::PriceTag(shelf, {.at = board + Vec2{4, -32}, .size = {122, 44}}).label};
}

void BuildShelf(DogmartManager& mart, Node& aisle, int section, const std::string& name) {
    Node& shelf = AddSection(aisle, section, "mart/shelf_" + name);
    AddSign(shelf, {0, 392}, 330, "martShelf_" + name);
    // Shelves are appended, so a shelf's place in the list comes from the order of the
    // `BuildShelf` calls and not from `section`.
    auto& slots = mart.shelves.emplace_back();
    // The stock at 0 decides how many slots are built; seven foods would fill two rows and start a
    // third.
    for (int index = 0; index < std::ssize(DogmartManager::Stock(section, 0)); ++index) {
        slots.push_back(AddSlot(shelf, section, index));
    }
    // Whole-number division lets neighbouring sections share a timer: with two to a timer,
    // sections 0 and 1 both get timer 0.
    BuildRestockSign(mart, shelf, {0, -268}, Save().dogMart, section / DogmartManager::kSectionsToATimer);
}

Node& AddOffer(RewardCarts& carts, Node& section, std::string name, bool isPopCart) {
    // Both offers go through the same handler, and `isPopCart` tells it which one was pressed.
    return kit::VideoButton(section, {.name = std::move(name), .at = {0, -204}, .size = {236, 88}, .term = "martFree"},
                            Call(carts, &RewardCarts::ClickOnPopcornCart, isPopCart))
        .node;
}

// Makes one tub on demand, through `foodInStore`. `PopIn` comes last because it grows the tub to
// the scale it has at that moment.
Node& BuildTub(Node& parent) {
    auto& tub = parent.AddChild("Popcorn").Add<FoodStoreClick>();
    FurnishPick(tub, kTubSize, Call(tub, &FoodStoreClick::ClickAdsFoodMinimart));
    kit::PopIn(tub.node);
    return tub.node;
}

void BuildPopcornCart(RewardCarts& carts, Node& aisle) {
    Node& cart = AddSection(aisle, DogmartManager::kPopcorn, "mart/popcorn_cart");
    AddSign(cart, {0, 384}, 220, "martPopcorn");
    kit::Rig(cart, {.at = {0, 70}, .rig = "mart_popping", .loop = "pop"});
    // Has no sprite yet, so the size is given here for whatever flavour is put in later.
    carts.randomPopcornIMG = kit::Picture(cart, {.name = "Flavour", .at = {0, 154}, .size = kShelfFoodSize});
    kit::Sway(carts.randomPopcornIMG->node, 4);
    for (int place = 0; place < RewardCarts::kPopcornsAVisit; ++place) {
        // Places 0, 1 and 2 land at x -108, 0 and 108, all at y -96 + 58 = -38. They are empty
        // groups that only mark where a tub goes.
        const Vec2 at{108 * static_cast<float>(place - 1), kCounterY + 58};
        carts.shopAds.emplace_back(kit::Group(cart, {.name = "TubPlace", .at = at}));
    }
    // Pairs the prefab's name with the function that builds it; no tub is made here.
    carts.foodInStore = {"Prefabs/FoodInStore", BuildTub};
    carts.adsShopCartOb[RewardCarts::kPopcornOffer] = AddOffer(carts, cart, "PopcornVideo", true);
}

void BuildMicrowave(RewardCarts& carts, Node& aisle) {
    Node& corner = AddSection(aisle, DogmartManager::kMicroWave, "mart/microwave");
    AddSign(corner, {0, 392}, 240, "martMicrowave");
    carts.microwaveOpens =
        kit::WorldSprite(corner, {.name = "Open", .sprite = "mart/microwave_open", .hidden = true}).node;
    auto& dish = corner.AddChild("MicrowaveFood", {-34, 24}).Add<FoodStoreClick>();
    FurnishPick(dish, kShelfFoodSize, Call(dish, &FoodStoreClick::ClickMicrowaveAds));
    // Must follow `FurnishPick`, as `food` is used here at once. The dish starts with its food
    // switched off.
    dish.food->SetEnabled(false);
    carts.microwaveFood = dish;
    carts.adsShopCartOb[RewardCarts::kMicrowaveOffer] = AddOffer(carts, corner, "MicrowaveVideo", false);
}

void Hang(Node& aisle, float x, std::string sprite) {
    kit::Sway(kit::WorldSprite(aisle, {.name = "Hanging", .at = {x, 850}, .sprite = std::move(sprite)}).node, 1.6f,
              3.4f);
}

void BuildScenery(Node& aisle) {
    BuildAisleWall(aisle, "mart/wall", kDogmartLeftEnd, kDogmartRightEnd);
    // Steps one timer's group at a time, hanging a mobile and a lamp 326 to either side of the
    // group's first section.
    for (int shelf = 0; shelf < DogmartManager::kSectionCount; shelf += DogmartManager::kSectionsToATimer) {
        Hang(aisle, SectionX(shelf) - 326, "mart/mobile");
        Hang(aisle, SectionX(shelf) + 326, "mart/lamp");
    }
    // The aisle's ends are in world units and its children are placed in pixels, hence the
    // conversion; the insets are in pixels already.
    const float left = kDogmartLeftEnd * kPixelsPerUnit + 100;
    const float right = kDogmartRightEnd * kPixelsPerUnit - 96;
    kit::WorldSprite(aisle, {.name = "Fruit", .at = {left, 0}, .sprite = "mart/fruit_stand"});
    kit::Sway(kit::WorldSprite(aisle, {.name = "Balloons", .at = {right, -150}, .sprite = "mart/balloons"}).node, 3, 3);
    kit::WorldSprite(aisle, {.name = "Baskets", .at = {right, 0}, .sprite = "mart/baskets"});
}

}  // namespace

void BuildDogmartAisle(DogmartManager& mart, Node& aisle) {
    BuildScenery(aisle);
    BuildShelf(mart, aisle, DogmartManager::kNoodles, "noodles");
    BuildShelf(mart, aisle, DogmartManager::kCandy, "candy");
    BuildShelf(mart, aisle, DogmartManager::kSpirit, "spirit");
    // The component has to exist before the two builders below, which store their parts in it.
    mart.rewardCarts = aisle.Add<RewardCarts>();
    BuildPopcornCart(*mart.rewardCarts, aisle);
    BuildMicrowave(*mart.rewardCarts, aisle);
}

}  // namespace pup
