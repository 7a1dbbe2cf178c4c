/*
 * Builds the everyday mart's node tree and leaves the behaviour to the components it attaches. The
 * manager is created first, because the later builders read its limits and store their nodes in
 * it. Over the shared frame come the aisle, the cart, a receipt and a dining table, and the
 * receipt component also gets hold of the dining room and the meal layer. Receipt and meal start
 * hidden, so the scene opens on the aisle.
 */
#include "scenes/marts/dogmart_scene.h"

#include "frame/scene_names.h"
#include "marts/dog_eating_food_mart.h"
#include "marts/dogmart_manager.h"
#include "marts/eating_food_mart.h"
#include "marts/paycheck_dogmart.h"
#include "marts/spirit_food_eating.h"
#include "scenes/kit/kit.h"
#include "scenes/marts/dogmart_aisle.h"
#include "scenes/marts/mart_parts.h"
#include "scenes/marts/mart_table.h"

namespace pup {
namespace {

constexpr char kFoodRig[] = "mart_food";
// One for each food that the cart holds, from the table's far edge. The two rows do not hide each other.
constexpr Vec2 kTablePlaces[] = {{0, -144}, {-252, -130}, {252, -130}, {-130, -32}, {130, -32}};
constexpr float kFoodScale = 0.9f;

void AddReceiptLine(PaycheckDogmart& receipt, Node& paper, int line) {
    const float y = 150 - 58 * static_cast<float>(line);
    receipt.eachNameFood.emplace_back(kit::Label(
        paper, {.name = "Name", .at = {-216, y}, .size = {330, 0}, .align = Text::Align::Left, .hidden = true}));
    receipt.eachPriceFood.emplace_back(kit::Label(
        paper, {.name = "Price", .at = {216, y}, .style = kit::kNumber, .align = Text::Align::Right, .hidden = true}));
}

// The pay button and the till are hidden on their own as well as with the layer, so showing the
// layer does not yet reveal them.
PaycheckDogmart& BuildReceipt(DogmartManager& mart, Node& screen) {
    Node& layer = kit::Layer(screen, "Receipt");
    layer.Hide();
    mart.payCheckOB = layer;
    auto& receipt = layer.Add<PaycheckDogmart>();
    Node& dim = kit::Dim(layer);
    Node& paper = kit::WorldSprite(layer, {.name = "Paper", .at = {0, 60}, .sprite = "mart/receipt"}).node;
    kit::OpenAndClose(layer, paper, &dim, {}, {}).defaultState = kit::kOpenState;
    kit::Label(paper, {.at = {0, 250}, .size = {400, 0}, .term = "martName", .style = kit::kHeading});
    for (int line = 0; line < mart.maxFood; ++line) AddReceiptLine(receipt, paper, line);
    kit::Label(paper, {.at = {-216, -176}, .term = "martTotal", .style = kit::kHeading, .align = Text::Align::Left});
    kit::Icon(paper, "coin", {194, -176}, 58);
    receipt.totalPrice =
        kit::Label(paper, {.name = "Sum", .at = {156, -176}, .style = kit::kClock, .align = Text::Align::Right});
    kit::Label(paper, {.at = {0, -322}, .size = {420, 0}, .term = "martThanks", .style = kit::kNote});
    receipt.paybutton = kit::Button(layer,
                                    {.name = "PayReceipt",
                                     .at = {0, -420},
                                     .size = {400, 116},
                                     .term = "martPay",
                                     .icon = "coin",
                                     .hidden = true},
                                    Call(receipt, &PaycheckDogmart::PayMoney))
                            .node;
    receipt.payCheckSG = kit::Rig(layer, {.at = {0, -380}, .rig = "mart_till", .hidden = true});
    return receipt;
}

// The number in the name is the size of cartFoods before the append, so it matches the food's
// index there. The rig goes into the piece that FurnishFood creates and must come after that call.
void AddFoodSlot(DogmartManager& mart, Node& table, Vec2 place) {
    auto& food = table.AddChild("Bought" + std::to_string(mart.cartFoods.size()), place).Add<EatingFoodMart>();
    food.node.SetScale(kFoodScale);
    FurnishFood(food, kFoodRig, Call(food, &EatingFoodMart::TouchMe));
    food.foodEatingSG = kit::Rig(*food.piece, {.rig = kFoodRig});
    mart.cartFoods.emplace_back(food);
}

void BuildMeal(DogmartManager& mart, PaycheckDogmart& receipt, Node& screen) {
    receipt.mukbangBG = BuildDiningRoom(screen, "mart/dining_room");
    Node& meal = kit::Layer(screen, "Meal");
    meal.Hide();
    receipt.mukbangPanel = meal;
    Node& table = BuildTable(meal, "decor/table/daisy", "decor/cloth/daisy");
    // BuildTable gives it hidden, but here the hidden Meal layer already keeps it from view.
    table.Show();
    Node& napkins = table.AddChild("Napkins");
    SeatDog(mart, table.AddChild("Dog").Add<DogEatingFoodMart>());
    SeatSpirit(mart, table.AddChild("Spirit").Add<SpiritFoodEating>());
    Node& backRow = table.AddChild("BackRow");
    Node& frontRow = table.AddChild("FrontRow");
    // The limit of -100 sends the first three places, at -144 and -130, to the front row and the
    // two at -32 to the back row, which was added first and so lies behind.
    for (const Vec2 place : kTablePlaces) AddFoodSlot(mart, place.y > -100 ? backRow : frontRow, place);
    // A napkin is placed from its food's position and scale, so the foods must all stand first.
    for (const auto& food : mart.cartFoods) AddNapkin(*food, napkins);
    mart.feedAdvice = BuildAdvice(meal);
}

void BuildDogmart(Node& root) {
    auto& mart = root.AddChild("Dogmart").Add<DogmartManager>();
    // Must be set before the cart and the receipt are built, as they make one icon and one line
    // for each food that fits. The number of table places, five, is thus the cart's capacity too.
    mart.maxFood = std::size(kTablePlaces);
    mart.martSections = DogmartManager::kSectionCount;
    const auto [aisle, screen] = BuildMartFrame(mart, root, kDogmartLeftEnd, kDogmartRightEnd);
    BuildDogmartAisle(mart, aisle);
    Node& cartFront = BuildCart(mart, screen, "mart/cart");
    mart.foodMoneyCountTxt = kit::Pill(cartFront, {.name = "CartTotal", .size = {250, 58}, .style = kit::kBody}).label;
    BuildMeal(mart, BuildReceipt(mart, screen), screen);
    // Over the top bar, whose buttons wait for it anyway.
    mart.doorSG =
        kit::Rig(kit::Layer(screen, "Street", kit::layer::kOverSceneUi + 1), {.name = "Door", .rig = "mart_door"});
}

}  // namespace

void RegisterDogmartScene() {
    Scenes::Get().Register(scene::kDogmart, BuildDogmart);
}

}  // namespace pup
