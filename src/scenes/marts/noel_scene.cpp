/*
 * Builds the Christmas mart: the street outdoors with snow and a sled for a cart, and a hidden
 * section indoors where the food is eaten. The table there holds a slot for each food from the
 * cart, a gift box, and one more slot for the giant, which belongs to the box and not to
 * cartFoods. The order of the calls matters, because later steps use handles that earlier ones
 * stored in the manager, such as the coin text, the eating section and the feeding advice.
 */
#include "scenes/marts/noel_scene.h"

#include "engine/physics/collider.h"
#include "frame/scene_names.h"
#include "marts/dog_noel_mart_controller.h"
#include "marts/dogmart_noel_manager.h"
#include "marts/food_noel_mart_controller.h"
#include "marts/noel_gift_box.h"
#include "marts/spirit_noel_mart_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/marts/mart_parts.h"
#include "scenes/marts/mart_table.h"
#include "scenes/marts/noel_aisle.h"

namespace pup {
namespace {

// From the table's far edge.
constexpr Vec2 kTablePlaces[DogmartNoelManager::kCartCapacity] = {{0, -128}, {-226, -104}, {226, -104}};
constexpr Vec2 kGiantPlace{0, -130};
constexpr Vec2 kGiantNapkinStretch{2.1f, 1.4f};

constexpr Vec2 kStrawMiddle{0, -36};  // from its tip
constexpr int kFloatingPrices = 3;

void AddFloatingPrices(DogmartNoelManager& mart) {
    // Hangs the prices on the coin text's parent, so BuildMartFrame must have set playerMoneyTxt
    // by now.
    Node& purse = *mart.playerMoneyTxt->node.Parent();
    for (int count = 0; count < kFloatingPrices; ++count) {
        Text& price = kit::Label(purse, {.name = "FloatingPrice", .at = {16, -50}, .style = kit::kReward.Sized(44)});
        // All three lie on the same spot and are switched off until one is needed.
        price.SetEnabled(false);
        mart.moneyCountTxt.emplace_back(price);
    }
}

FoodNoelMartController& AddFoodSlot(Node& table, std::string name, Vec2 place) {
    auto& food = table.AddChild(std::move(name), place).Add<FoodNoelMartController>();
    // Kept apart from the node's position, so the slot is still known after the food has moved.
    food.place = place;
    // Before the food's own picture, so that its foot is hidden in the drink.
    food.hut =
        kit::WorldSprite(food.node, {.name = "Straw", .at = {14, 126}, .sprite = "noel/straw", .hidden = true}).node;
    MakeEdible(*food.hut);
    // The node's origin is the straw's tip, so the trigger is moved down to the middle of the
    // straw.
    food.hut->Get<Collider>()->offset = kStrawMiddle;
    FurnishFood(food, "noel_food", Call(food, &FoodNoelMartController::TouchMe));
    // FurnishFood adds this collider, so it can be fetched only after that call.
    food.colliderFood = food.node.Get<Collider>();
    food.foodEatingIMG = kit::Picture(*food.piece, {.name = "Portion"});
    return food;
}

// A giant stands on the same foot as any food, so its middle and its top lie higher.
FoodNoelMartController& AddGiantSlot(Node& table) {
    // Starts as an ordinary slot and is then enlarged: the button from 160 by 200 to 360 by 400,
    // the shadow from 190 by 52 to 420 by 84. The trigger keeps its radius and is raised by 90.
    // The shadow is found by the name that FurnishFood gives it.
    FoodNoelMartController& giant = AddFoodSlot(table, "Giant", kGiantPlace);
    giant.eatWithSpoon = true;
    giant.node.size = {360, 400};
    giant.colliderFood->offset = {0, 90};
    giant.node.Find("Shadow")->size = {420, 84};
    return giant;
}

void BuildGiftBox(DogmartNoelManager& mart, Node& table) {
    Node& checkout = kit::Group(table, {.name = "Checkout", .hidden = true});
    mart.payCheckOB = checkout;
    auto& box = checkout.Add<NoelGiftBox>();
    mart.giftBox = box;
    box.boxSG = kit::Rig(checkout, {.at = {0, -232}, .rig = "noel_gift", .loop = "idle", .hidden = true});
    box.thisBox = kit::PressArea(box.boxSG->node, {.name = "GiftBox", .at = {0, 150}, .size = {340, 340}},
                                 Call(box, &NoelGiftBox::ClickIntoSupriseGift));
    // Hangs on the eating section, not on the checkout, and is visible as soon as the section is.
    // Opening the box swaps it for the feeding advice, so eatingSection and feedAdvice must both
    // be set before this runs.
    Node& advice = BuildAdvice(*mart.eatingSection, "noelOpenBox", "bonus");
    box.thisBox->clicked.Connect(Call(advice, &Node::Hide));
    box.thisBox->clicked.Connect(Call(*mart.feedAdvice, &Node::Show));
}

void BuildMeal(DogmartNoelManager& mart, Node& screen) {
    Node& section = kit::Layer(screen, "EatingSection");
    section.Hide();
    mart.eatingSection = section;
    BuildDiningRoom(section, "decor/room/christmas_cabin").Show();
    Node& table = BuildTable(section, "decor/table/christmas", "decor/cloth/christmas");
    table.Show();
    Node& napkins = table.AddChild("Napkins");
    SeatDog(mart, table.AddChild("Dog").Add<DogNoelMartController>());
    SeatSpirit(mart, table.AddChild("Spirit").Add<SpiritNoelMartController>());
    mart.feedAdvice = BuildAdvice(section);
    // Waits for the click on the gift box, which shows it.
    mart.feedAdvice->Hide();
    // Built before the foods, so that they are drawn in front of the box, and before giantSlot is
    // stored in it.
    BuildGiftBox(mart, table);
    for (const Vec2 place : kTablePlaces) {
        mart.cartFoods.emplace_back(AddFoodSlot(table, "Bought" + std::to_string(mart.cartFoods.size()), place));
        AddNapkin(*mart.cartFoods.back(), napkins);
    }
    mart.giftBox->giantSlot = AddGiantSlot(table);
    AddNapkin(*mart.giftBox->giantSlot, napkins, kGiantNapkinStretch);
}

void BuildNoelMart(Node& root) {
    auto& mart = root.AddChild("DogmartNoel").Add<DogmartNoelManager>();
    const auto [aisle, screen] = BuildMartFrame(mart, root, -kNoelAisleEnd, kNoelAisleEnd);
    BuildNoelAisle(mart, aisle);
    Node& outdoors = kit::Layer(screen, "Outdoors");
    kit::Rig(outdoors, {.rig = "noel_snow", .loop = "fall"});
    BuildCart(mart, outdoors, "noel/sled");
    // The aisle and the outdoor layer together make up the street. The eating section hangs on the
    // screen beside them, so hiding these two does not hide it.
    mart.street = {aisle, outdoors};
    AddFloatingPrices(mart);
    BuildMeal(mart, screen);
}

}  // namespace

void RegisterNoelScene() {
    Scenes::Get().Register(scene::kDogmartNoel, BuildNoelMart);
}

}  // namespace pup
