/*
 * Builds the dish board, the cards that fill it and the large buttons between the parts of the
 * making, and hands their nodes to the components that drive them. ChooseFood sits on the board's
 * screen and receives the tabs, the column for the cards and the make button. SetupFoodList sits
 * on a card and receives its pictures and texts, along with an open and a locked look. Presses go
 * back to these components: a tab calls SpawnFood with its index, and a card calls SpawnFoodSA.
 */
#include "scenes/stage/dish_board.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/layout.h"
#include "stage/choose_food.h"
#include "stage/setup_food_list.h"

namespace pup::stage {
namespace {

constexpr Vec2 kBoardSize{640, 830};
constexpr Vec2 kTabSize{262, 116};
// Measured from its centre, the card runs from -272 to 272. The picture, 200 wide at -150, spans
// -250 to -50, and the words, 280 wide at 104, span -36 to 244, which leaves 14 pixels between
// them.
constexpr Vec2 kCellSize{544, 224};
constexpr Vec2 kPictureAt{-150, 2};
constexpr float kWordsX = 104;
constexpr float kWordsWidth = 280;
constexpr int kIngredientsShown = 3;

// The category must hold at least one food, because the picture comes from its first one and
// front() on an empty list is undefined.
void Caption(Node& tab, const content::FoodType& category, kit::TextStyle style) {
    kit::Picture(tab, {.at = {-80, 14}, .size = {64, 64}, .sprite = category.foods.front().foodProcessingImage});
    kit::Label(tab, {.at = {34, 14}, .size = {150, 0}, .term = category.name, .style = style});
}

void BuildTabs(Node& body, ChooseFood& board) {
    const std::vector<content::FoodType>& categories = Content().foodType;
    Node& row = kit::Row(body, {.name = "Tabs", .at = {0, 26}, .anchor = kit::kTop}, 12);
    // The three lists on the board grow together, so entry i of buttonNor, buttonChoose and
    // notiLst belongs to category i, the same index that the tab passes to SpawnFood.
    for (int index = 0; index < std::ssize(categories); ++index) {
        // Both looks of a tab share this one place of fixed size, so swapping them does not shift
        // the other tabs.
        Node& place = kit::Group(row, {.size = kTabSize});
        Button& normal =
            kit::PictureButton(place, {.name = fmt::format("DishTab{}", index), .size = kTabSize, .sprite = "ui/tab"},
                               Call(board, &ChooseFood::SpawnFood, index));
        Caption(kit::FaceOf(normal).node, categories[index], kit::kBody.In(kit::kSoftInk));
        Node& chosen = kit::Picture(place, {.size = kTabSize, .sprite = "ui/tab_chosen", .hidden = true}).node;
        Caption(chosen, categories[index], kit::kBody.Sized(32));
        board.buttonNor.push_back(normal.node);
        board.buttonChoose.push_back(chosen);
        // The badge hangs below the normal look, so it is out of view whenever that look is
        // hidden.
        board.notiLst.push_back(kit::Badge(normal.node, {.hidden = true}).node);
    }
}

void BuildOpenLook(Node& card, SetupFoodList& cell) {
    // Three discs of 84 with two gaps of 8 take 268 pixels, which fits the 280 of the words
    // column. A fourth would need 360.
    Node& row = kit::Row(card, {.name = "Available", .at = {kWordsX, -40}}, 8);
    for (int index = 0; index < kIngredientsShown; ++index) {
        Node& disc = kit::Picture(row, {.size = {84, 84}, .sprite = "ui/dot", .color = Color::Hex(0xFFE6D8)}).node;
        Image& ingredient = kit::Picture(disc, {.size = {62, 62}});
        // Ingredients come in different shapes; this fits them into the square without stretching
        // them.
        ingredient.preserveAspect = true;
        cell.ingredientImages.push_back(ingredient);
    }
    cell.avaiable = row;
}

// The whole locked look hangs below one veil, which the cell keeps as blurPanel, so a single node
// shows or hides all of it.
void BuildLockedLook(Node& card, SetupFoodList& cell) {
    const Vec2 tagAt{kWordsX, -38};
    Node& veil = kit::Layer(card, "Locked");
    kit::Picture(veil,
                 {.size = kCellSize - Vec2{22, 26}, .sprite = "ui/rounded", .color = Color::Hex(0xDDD0CA, 0.72f)});
    cell.lockIcon = kit::Picture(veil, {.at = kPictureAt});
    Node& tag = kit::Pill(veil, {.at = tagAt, .size = {210, 60}, .sprite = "ui/pill_white"}).node;
    kit::Label(tag, {.at = {-30, 0}, .size = {110, 0}, .term = "dish_level"});
    cell.foodStateUnlock = kit::Label(tag, {.at = {56, 0}, .style = kit::kHeading.In(kit::kBerry)});
    cell.levelTag = tag;
    // Stands on the same spot as the level tag, so the two can be read only when one of them is
    // hidden.
    cell.foodStateComingSoon = kit::Pill(veil, {.at = tagAt,
                                                .size = {250, 60},
                                                .term = "dish_coming_soon",
                                                .sprite = "ui/pill_lilac",
                                                .style = kit::kBody})
                                   .node;
    cell.blurPanel = veil;
}

}  // namespace

// The button stands at (0, 98) from the bottom of its parent, 30 pixels over kMainButtonAt. All
// buttons made here share that spot, so two shown at once on one screen would cover each other.
Node& BuildDishButton(Node& parent, std::string name, std::string term, Action action) {
    Button& button = kit::Button(parent,
                                 {.name = std::move(name),
                                  .at = kMainButtonAt + Vec2{0, 30},
                                  .anchor = kit::kBottom,
                                  .size = {420, 116},
                                  .term = std::move(term),
                                  .icon = "next",
                                  .iconAfter = true,
                                  .hidden = true},
                                 std::move(action));
    kit::PopIn(button.node);
    return button.node;
}

Node& BuildDishBoard(Node& ui, Action make) {
    Node& screen = kit::Layer(ui, "FoodBoard");
    auto& board = screen.Add<ChooseFood>();
    Node& body = kit::Group(screen, {.at = {0, -16}, .size = kBoardSize});
    BuildTabs(body, board);
    Node& panel = kit::Panel(body, {.size = kBoardSize});
    // The column starts empty. Its cards come from BuildDishCell, which dishes.cpp registers as
    // ChooseFood::kCellTemplate.
    board.cells = kit::Column(panel, {.name = "Cells", .at = {0, 2}}, 18);
    board.lightxMas = kit::Picture(panel, {.at = {0, -22}, .anchor = kit::kTop, .sprite = "dish/board/lights"}).node;
    Node& title = kit::Ribbon(panel, {.at = {0, 6},
                                      .anchor = kit::kBottom,
                                      .size = {440, 80},
                                      .term = "dish_board_title",
                                      .tone = kit::Tone::Mint})
                      .node;
    board.hat =
        kit::Picture(title, {.at = {-164, 30}, .size = {72, 72}, .sprite = "ui/santa_hat", .rotation = 20}).node;
    // A child of the screen and not of the panel, so it is placed from the bottom of the screen
    // and still disappears with the board.
    board.makeBurgerBtn = BuildDishButton(screen, "Make", "dish_make", std::move(make));
    screen.Hide();
    return screen;
}

Node& BuildDishCell(Node& parent) {
    Button& button = kit::PictureButton(parent, {.name = "DishCell", .size = kCellSize, .sprite = "ui/card_cream"});
    // The component sits on the button's own node, while what the player sees hangs below the
    // button's face.
    auto& cell = button.node.Add<SetupFoodList>();
    button.clicked.Connect(cell, &SetupFoodList::SpawnFoodSA);
    Node& card = kit::FaceOf(button).node;
    kit::Picture(card, {.at = kPictureAt, .size = {190, 190}, .sprite = "dish/board/doily"});
    cell.optionImage = kit::Picture(card, {.at = kPictureAt, .size = {200, 196}});
    cell.optionImage->preserveAspect = true;
    BuildOpenLook(card, cell);
    BuildLockedLook(card, cell);
    Text& name = kit::Label(card, {.at = {kWordsX, 48}, .size = {kWordsWidth, 0}, .style = kit::kHeading});
    // The cell keeps the label's localizer and not the label, so that the name can follow the
    // language.
    cell.foodName = kit::Translatable(name).localize;
    cell.chooseImage = kit::Picture(card, {.name = "Chosen", .sprite = "dish/board/chosen"});
    cell.notiIMG = kit::Badge(card, {.at = {18, -18}, .anchor = kit::kTopLeft}).node;
    return button.node;
}

}  // namespace pup::stage
