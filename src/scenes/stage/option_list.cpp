/*
 * Builds the tray of options for the current step, the overlay for buying one, and the player's
 * header. BuildOptionList puts a SpawnButton on the controller's node and hands it the parts; it
 * is also the source of the list, which makes its rows through BuildRow. A row holds a single
 * cell, whose button leads to the MakingSetup for choosing and for dragging. The arrows scroll the
 * list by themselves, watching its offset. The panel is built parked to the right of the screen,
 * and SpawnButton's resting place is allowed for in its layout.
 */
#include "scenes/stage/option_list.h"

#include "data/equipped.h"
#include "engine/physics/shapes.h"
#include "engine/render/draw_group.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/layout.h"
#include "stage/buy_overlay.h"
#include "stage/drag.h"
#include "stage/game_controller.h"
#include "stage/manager_option_gameplay.h"
#include "stage/spawn_button.h"

namespace pup::stage {
namespace {

// The pitch is smaller than the cell of 142, so neighbouring cells overlap by 12.
constexpr float kCellPitch = 130;
constexpr Vec2 kCellSize{142, 142};
constexpr Vec2 kTagAt{0, -54};
constexpr float kListY = 192;
constexpr float kListHeight = 150;
constexpr float kParkedX = 1000;

// An arrow of the list. It turns a page, and shows only while there is one to turn to.
class PageArrow : public Component {
public:
    Ref<ListView> list;
    Ref<Node> button;
    float direction = 1;

    // A running turn is stopped first, as two tweens would pull the list in different directions.
    // The new goal is counted from where the list is now, so a second quick press moves less than
    // two full pages. A page is 4 * 130 = 520: with a largest offset of 700, a turn from 300 goes
    // to 700 and not 820, and one back goes to 0.
    void Turn() {
        KillTweens(list->node);
        const float to = std::clamp(list->Offset() + direction * kPage, 0.0f, list->MaxOffset());
        Animate(*this, list->node).Value(list->Offset(), to, kSeconds, [this](float at) { list->ScrollTo(at); });
    }

private:
    static constexpr float kPage = 4 * kCellPitch;
    static constexpr float kSeconds = 0.25f;

    void Update() override {
        // The room is what is left to scroll on this arrow's side. At offset 0 the earlier arrow
        // has none and disappears, while the later one has the full MaxOffset.
        const float room = direction > 0 ? list->MaxOffset() - list->Offset() : list->Offset();
        // The button inside is switched and not the arrow's own node, so this Update goes on
        // running and can bring the button back. The margin of 1 keeps a leftover fraction of a
        // pixel from counting as a page, and both arrows give way while againBtn is up.
        button->SetActive(room > 1 && !Controller().againBtn->IsActive());
    }
};

Image& AddFitted(Node& parent, const char* name, Vec2 at, float size) {
    Image& picture = kit::Picture(parent, {.name = name, .at = at, .size = {size, size}});
    picture.preserveAspect = true;
    return picture;
}

// The lock is as large as the cell and is added after the pictures, so it covers them. Its level
// tag uses the same spot as the price tag, so a cell should show one of the two.
void AddLock(MakingSetup& cell, Node& face) {
    Node& lock = kit::Picture(face, {.name = "Lock", .size = kCellSize, .sprite = "ui/cell_locked"}).node;
    kit::Icon(lock, "lock", {0, 8}, 76);
    Node& tag = kit::Picture(lock, {.at = kTagAt, .size = {100, 42}, .sprite = "ui/pill_cream"}).node;
    kit::Label(tag, {.at = {-19, 2}, .size = {40, 0}, .term = "stage_level", .style = kit::kCaption});
    cell.levelUnlock = kit::Label(tag, {.at = {19, 2}, .style = kit::kSmall});
    cell.lockOverlay = lock;
}

// What the cell shows hangs from the button's face, so it moves as one when pressed. The parts are
// handed over empty; MakingSetup fills them for whichever option the cell stands for.
MakingSetup& BuildCell(Node& row) {
    auto& cell = kit::Group(row, {.name = "Slot"}).Add<MakingSetup>();
    Button& button = kit::PictureButton(cell.node, {.name = "Option", .size = kCellSize, .sprite = "ui/cell"},
                                        Call(cell, &MakingSetup::ChooseObject));
    // This gives (130 - 142) / 2 = -6, which draws the pressable area in by 6 on each side. The
    // areas then meet at the pitch of 130, and a press near an edge belongs to one cell although
    // the pictures overlap.
    button.reach = (kCellPitch - kCellSize) / 2.0f;
    // Choosing hangs on the button's action, while a drag has to begin with the press itself,
    // before the finger is lifted.
    button.pressed.Connect(cell, &MakingSetup::StartDrag);
    cell.container = button.node;

    Node& face = kit::FaceOf(button).node;
    cell.chooseObj = kit::Picture(face, {.name = "Chosen", .size = kCellSize, .sprite = "ui/cell_chosen"}).node;
    Image& tick = kit::Icon(*cell.chooseObj, "tick", {46, 50}, 46);
    // The tick reaches to x = 69, but the next cell already begins at 130 - 71 = 59. Without the
    // higher order its right side would vanish under that cell, and under the option's picture,
    // which is added later.
    tick.sortingOrder = 1;
    kit::PopIn(tick.node);
    cell.btnSpr = AddFitted(face, "Picture", {0, 4}, 92);
    cell.btnIcon = AddFitted(face, "Flavour", {28, -16}, 44);
    // It has the same place and size as btnIcon, so of the two the later one would hide the other.
    cell.btnIcon1 = AddFitted(face, "SauceFlavour", {28, -16}, 44);
    AddLock(cell, face);
    const auto [tag, price] = kit::PriceTag(face, {.at = kTagAt});
    cell.costOverlay = tag;
    cell.cost = price;

    cell.specialQuest = kit::Group(face, {.name = "Ordered", .at = {-42, 48}});
    kit::Pulse(kit::Icon(*cell.specialQuest, "heart", {0, 0}, 52).node, 0.16f, 0.8f);
    return cell;
}

Node& BuildRow(Node& parent) {
    auto& row = parent.AddChild("Row").Add<ManagerOptionGameplay>();
    // One cell to a row lets the list reuse and scroll options one at a time; the row's size along
    // the list is the sizeSlots set in BuildPanel.
    row.makingSetupOption = {BuildCell(row.node)};
    return row.node;
}

// The direction also picks the side: -1 puts the arrow 250 to the left of the main button, 1 as
// far to the right. The group is returned and not the button, so SpawnButton can hide an arrow
// altogether without disputing the button with PageArrow's Update.
Node& BuildArrow(Node& panel, ListView& list, const char* name, const char* icon, float direction) {
    const Vec2 at = kMainButtonAt + Vec2{direction * 250, 0};
    auto& arrow = kit::Group(panel, {.name = "Arrow", .at = at, .anchor = kit::kBottom}).Add<PageArrow>();
    arrow.list = list;
    arrow.direction = direction;
    arrow.button = kit::IconButton(arrow.node, {.name = name, .size = 78, .icon = icon, .disc = "gold"},
                                   Call(arrow, &PageArrow::Turn))
                       .node;
    return arrow.node;
}

void BuildPanel(SpawnButton& options, Node& controls) {
    options.scrollParent = kit::Layer(controls, "OptionTray");
    options.scrollHolder = kit::Group(*options.scrollParent, {.name = "Parking", .at = {kParkedX, 0}});
    options.scrollTop = kit::Layer(*options.scrollParent, "OptionPanel");
    // The panel comes to rest a little off the middle; what is on it makes up for that.
    Node& panel = kit::Layer(*options.scrollTop, "Centred");
    // kRestX is in world units and is turned into pixels here. Shifting the content by its
    // negative cancels the offset once the panel has come to rest.
    panel.position.x = -SpawnButton::kRestX * kPixelsPerUnit;
    options.scrollTop->position.x = kParkedX;

    ListView& list = kit::List(panel, {.name = "Options",
                                       .at = {0, kListY},
                                       .size = {0, kListHeight},
                                       .axis = Axis::Horizontal,
                                       .spacing = 0,
                                       .padding = 12});
    // Anchored to both bottom corners, the list takes its width from the screen; the width of 0
    // given above adds nothing to that.
    list.node.anchorMin = kit::kBottomLeft;
    list.node.anchorMax = kit::kBottomRight;
    // The screen's edges clip it, and the tutorial's hand must be able to leave it.
    list.node.Get<DrawGroup>()->clips = false;
    list.node.tag = Drag::kListTag;
    list.node.layer = contact::kList;
    // This area tells whether a dragged option is over the list. As a trigger it pushes nothing,
    // it meets the dragged layer alone, and since it is not pressable it leaves presses to the
    // cells beneath it.
    auto& area = list.node.Add<BoxCollider>();
    area.isTrigger = true;
    area.pressable = false;
    area.meets = LayerBit(contact::kDragged);

    options.scroller = list;
    options.cellViewPrefab = {"Prefabs/OptionRow", BuildRow};
    options.sizeSlots = kCellPitch;
    options.preBtn = BuildArrow(panel, list, "EarlierOptions", "previous", -1);
    options.nextBtn = BuildArrow(panel, list, "MoreOptions", "next", 1);
    options.notiIngredient =
        kit::Badge(panel,
                   {.name = "NewOptions", .at = kMainButtonAt + Vec2{282, 30}, .anchor = kit::kBottom, .hidden = true})
            .node;
}

// Picture and price start empty and are set for the option being bought. The overlay is hidden
// first, and its default state plays the opening whenever it is shown.
BuyOverlay& BuildBuyOverlay(Node& ui) {
    auto& overlay = kit::Layer(ui, "BuyOverlay", kit::layer::kPopups).Add<BuyOverlay>();
    overlay.node.Hide();
    Node& dim = kit::Dim(overlay.node);
    Node& panel = kit::Panel(overlay.node, {.size = {520, 600}, .title = "stage_buy_title"});
    kit::OpenAndClose(overlay.node, panel, &dim, {}, {}).defaultState = kit::kOpenState;

    kit::Sunburst(panel, {0, 80}, 380);
    overlay.item = AddFitted(panel, "Item", {0, 80}, 180);
    overlay.costTxt = kit::PriceTag(panel, {.at = {0, -74}, .size = {190, 64}}).label;
    kit::Button(panel, {.name = "Buy", .at = {0, -188}, .term = "stage_buy", .tone = kit::Tone::Mint},
                Call(overlay, &BuyOverlay::BuyItem));
    kit::CloseButton(panel, "CancelBuy", Call(overlay, &BuyOverlay::CancelBuy));
    return overlay;
}

// Name, day count and bar are handed to SpawnButton without values. The avatar is set here once
// from the equipped dog skin, which must exist by now.
void BuildHeader(SpawnButton& options, Node& parent) {
    Node& card = kit::Picture(parent, {"Header", {222, -68}, kit::kTopLeft, {290, 96}, "ui/card_cream"}).node;
    kit::Picture(card, {"Avatar", {-6, 0}, kit::kLeft, {108, 108}, Equipped(decor::kDogSkin)->elementSprite});
    options.playerName = kit::Label(
        card,
        {.at = {60, 21}, .anchor = kit::kLeft, .size = {206, 0}, .style = kit::kSmall, .align = Text::Align::Left});
    options.dayProcessing = kit::ProgressBar(card, {.at = {34, -14}, .size = {180, 30}}).fill;
    Node& star = kit::Icon(card, "star", {-62, -14}, 60).node;
    options.dayCount = kit::Label(star, {.at = {0, -1}, .size = {30, 0}, .style = kit::kCaption});
}

}  // namespace

void BuildOptionList(const Frame& frame, Node& controls) {
    auto& options = frame.controller.node.Add<SpawnButton>();
    // It must be the list's source before the first step is loaded.
    options.startOrder = -1;
    // It comes and goes with the step bar, which leaves the top of the screen to the dish board.
    BuildHeader(options, *frame.controller.fillObject);
    BuildPanel(options, controls);
    options.buyOverlay = BuildBuyOverlay(frame.ui);
    // The controller learns of the options last, when their parts are in place.
    frame.controller.options = options;
}

}  // namespace pup::stage
