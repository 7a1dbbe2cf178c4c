/*
 * Puts the dish making on the stage and connects it to the rest. One host node carries DishMaking,
 * the oven and the cake bowl, while their captions, panels and buttons go to the frame's UI.
 * BuildDishes hands the dish making and the board to the controller and lets the tea's displayed
 * signal call ActiveBoard, so the controller's tea must be set before it runs.
 * RegisterDishTemplates is separate and ties template names to the builders of the dishes and of
 * the board's cards.
 */
#include "scenes/stage/dishes.h"

#include "engine/text/localize.h"
#include "engine/ui/size_fitter.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/dish_board.h"
#include "scenes/stage/dish_templates.h"
#include "scenes/stage/layout.h"
#include "stage/cake_bowl.h"
#include "stage/choose_food.h"
#include "stage/dish_making.h"
#include "stage/game_controller.h"
#include "stage/pizza_oven.h"
#include "stage/tea_making.h"

namespace pup::stage {
namespace {

// A dish's foot lies at -2.5 from its origin, so the origin goes to -2.7 + 2.5 = -0.2 to stand the
// foot on the counter.
constexpr Vec2 kMakingPosition{0, kCounterStand - kDishFoot};
constexpr int kIngredientButtons = 3;

kit::Captioned BuildInstruction(Node& parent, std::string term) {
    // At 298 pixels from the bottom, the ribbon clears the tray, which is 296 high.
    return kit::Ribbon(parent, {.at = {0, kTrayHeight + 2},
                                .anchor = kit::kBottom,
                                .size = {440, 80},
                                .term = std::move(term),
                                .tone = kit::Tone::Mint});
}

PizzaOven& BuildOven(const Frame& frame, Node& host) {
    auto& oven = host.Add<PizzaOven>();
    oven.instruction = BuildInstruction(frame.ui, "dish_bake").node;
    oven.instruction->Hide();
    kit::PopIn(*oven.instruction);
    return oven;
}

Node& BuildPrepareButton(Node& parent, CakeBowl& bowl) {
    Node& button =
        kit::PressArea(parent, {.name = "Prepare", .size = {200, 200}, .hidden = true}, Call(bowl, &CakeBowl::CakeStep))
            .node;
    // The hand is a child of the press area, so the hint and the area that takes the press appear
    // together.
    kit::Rig(button, {.at = {16, -16}, .rig = "hand", .loop = "idle", .order = 1, .scale = 0.8f});
    return button;
}

void BuildIngredientPanel(Node& ui, CakeBowl& bowl) {
    Node& panel = kit::Layer(ui, "CakePrepare");
    // The bowl keeps the caption's localizer, so it can replace the first term without building a
    // new ribbon.
    bowl.instruction = BuildInstruction(panel, "dish_bowl_0").label.node.Get<Localize>();
    Node& row = kit::Row(panel, {.name = "Ingredients", .at = {0, kTrayHeight / 2 - 16}, .anchor = kit::kBottom}, 90);
    bowl.horizontal = row.Get<LayoutGroup>();
    bowl.contentSizeFilter = row.Add<SizeFitter>();
    // These are empty, hidden slots for the ingredients. An index into stepButton must stay below
    // kIngredientButtons.
    for (int entry = 0; entry < kIngredientButtons; ++entry) {
        bowl.stepButton.push_back(kit::Picture(row, {.name = "Ingredient", .hidden = true}));
    }
    // Both fields refer to the same panel, so hiding it through one hides it for the other as
    // well.
    bowl.cakePrepare = panel;
    bowl.actionHolder = panel;
    bowl.prepareCakeBTN = BuildPrepareButton(panel, bowl);
    bowl.donePrepareBTN = BuildDishButton(panel, "DonePrepare", "dish_decorate", Call(bowl, &CakeBowl::DonePrepare));
    // Hides the panel as a whole. The prepare and done buttons are hidden on their own account
    // too, so showing the panel does not bring them up.
    panel.Hide();
}

CakeBowl& BuildCakeBowl(const Frame& frame, Node& host) {
    auto& bowl = host.Add<CakeBowl>();
    Node& baker = kit::Group(host, {.name = "Baker", .at = kMakingPosition, .hidden = true});
    bowl.bakerObject = baker;
    bowl.bowSA = kit::Rig(baker, {.rig = "mixing_bowl", .order = order::kFoodBack});
    // The bowl eases from one animation to the next over a quarter of a second, where the dishes
    // cut at once.
    bowl.bowSA->blendSeconds = 0.25f;
    BuildIngredientPanel(frame.ui, bowl);
    return bowl;
}

}  // namespace

void BuildDishes(const Frame& frame) {
    Node& host = frame.world.AddChild("Dishes");
    auto& dish = host.Add<DishMaking>();
    dish.counter = host;
    dish.makingPosition = kMakingPosition;
    dish.oven = BuildOven(frame, host);
    dish.bowl = BuildCakeBowl(frame, host);
    dish.openFoodListPanelBTN =
        BuildDishButton(frame.ui, "DishList", "dish_choose", Call(dish, &DishMaking::EnableFoodListPanel));
    frame.controller.dish = dish;
    frame.controller.foodBoard = BuildDishBoard(frame.ui, Call(dish, &DishMaking::MakeFood));
    frame.controller.tea->displayed.Connect(dish, &DishMaking::ActiveBoard);
}

void RegisterDishTemplates() {
    Templates& templates = Templates::Get();
    // Templates are found by these exact strings, so a path and the code that asks for it must
    // change together.
    templates.Register({ChooseFood::kCellTemplate, BuildDishCell});
    templates.Register({"Prefabs/Dish/Hamburger", BuildHamburger});
    templates.Register({"Prefabs/Dish/Pizza", BuildPizza});
    templates.Register({"Prefabs/Dish/ShavedIce", BuildShavedIce});
    templates.Register({"Prefabs/Dish/IceCream", BuildIceCream});
    templates.Register({"Prefabs/Dish/Cake", BuildCake});
}

}  // namespace pup::stage
