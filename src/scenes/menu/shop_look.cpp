/*
 * Describes the decorations shop as templates and animations, and hands them to the menu and the
 * hub. BuildShop makes a tray with a list of tabs and a list of items; each list takes a row
 * template, and each row calls a cell builder once per column. The shop's own animator slides the
 * tray, while a second one in the menu moves the table, spirit and buttons over the same time.
 * SetUpShop needs the finished room, because the second animator reads the resting positions from
 * it.
 */
#include "scenes/menu/shop_look.h"

#include "engine/text/localize.h"
#include "frame/dog_actor.h"
#include "menu/shop/shop_button_manager.h"
#include "menu/shop/shop_decor_manager.h"
#include "menu/shop/shop_manager.h"
#include "scenes/menu/shop_popups.h"

namespace pup::menu {
namespace {

// Shared by the tray's slide and the menu's rearrangement, so that the two stay in step. Changing
// only one of them would let the tray cover the table.
constexpr float kSlideSeconds = 0.35f;
constexpr float kTrayHeight = 420;
constexpr Vec2 kTabSize{110, 92};
constexpr int kTabsInRow = 6;
constexpr Vec2 kCellSize{214, 186};
constexpr int kCellsInRow = 3;

// A row of that many cells, each built around its own place.
template <class Cell>
Template RowOf(std::string path, int cells, float pitch, Cell& (*buildCell)(Node&)) {
    // The builder copies the count, pitch and cell function, because the template outlives this
    // call and is run again for each new row.
    return {std::move(path), [=](Node& parent) -> Node& {
                auto& row = kit::Group(parent, {}).Add<ShopRow<Cell>>();
                for (int cell = 0; cell < cells; ++cell) {
                    // Centres the row on its parent. Three cells at a pitch of 214 land at -214, 0
                    // and 214; six tabs at 110 run from -275 to 275. The product is formed before
                    // halving, so even counts keep their half steps.
                    const float x = pitch * static_cast<float>(2 * cell + 1 - cells) / 2;
                    row.cells.push_back(buildCell(kit::Group(row.node, {.at = {x, 0}})));
                }
                return row.node;
            }};
}

DecorButton& BuildTab(Node& place) {
    auto& tab = place.Add<DecorButton>();
    // The tabs repeat every 110 but are 108 wide, which leaves a gap of 2 between neighbours.
    const Vec2 size = kTabSize - Vec2{2, 0};
    Button& button = kit::PictureButton(place, {.name = "Tab", .size = size, .sprite = "ui/tab"},
                                        Call(tab, &DecorButton::DisplayTypeDecor));
    Node& face = kit::FaceOf(button).node;
    tab.container = button.node;
    tab.chooseObj = kit::Picture(face, {.name = "Chosen", .size = size, .sprite = "ui/tab_chosen"}).node;
    // The picture has no sprite yet; DecorButton holds the reference to fill in. The scale sits on
    // a wrapping group, so the picture's own size can change without undoing it.
    tab.decorBtnIMG = kit::Picture(kit::Group(face, {.at = {0, -2}, .scale = 0.74f}), {});
    tab.notificationButtonShop = kit::Badge(face, {.at = {-22, -24}}).node;
    return tab;
}

DecorElement& BuildElement(Node& place) {
    auto& cell = place.Add<DecorElement>();
    // A card of 208 by 172 in a cell of 214 by 186: the gaps of 6 and 14 come from here, as the
    // lists themselves use no spacing.
    const Vec2 size = kCellSize - Vec2{6, 14};
    Button& button = kit::PictureButton(place, {.name = "Element", .at = {0, 5}, .size = size, .sprite = "ui/card"},
                                        Call(cell, &DecorElement::ButtonChooseShopElement));
    Node& face = kit::FaceOf(button).node;
    cell.container = button.node;
    cell.chooseObj = kit::Picture(face, {.name = "Chosen", .size = size, .sprite = "ui/card_gold"}).node;
    // A child of the chosen picture, so the tick shows and hides together with the gold card.
    kit::Icon(*cell.chooseObj, "tick", {-22, -22}, 46, kit::kTopRight);

    // One set of options places the price, the video tag and the state pill on the same spot at
    // the bottom of the card. They are alternatives, and showing two at once would overlap them.
    const kit::PriceTagOptions tag{.at = {0, 12}, .anchor = kit::kBottom, .size = {136, 42}};
    const kit::Captioned price = kit::PriceTag(face, tag);
    cell.moneyPanel = price.node;
    cell.decorMoneyTXT = price.label;
    cell.adsPanel = kit::VideoTag(face, tag).node;
    const kit::Captioned state = kit::Pill(
        face, {.name = "State", .at = tag.at, .anchor = tag.anchor, .size = tag.size, .sprite = "ui/pill_mint"});
    cell.statePanel = state.node;
    // The label gets a Localize component and the cell keeps that instead of the text, so the
    // state is set through the component.
    cell.decorStateTXT = state.label.node.Add<Localize>();

    // Last, so that all the cards and tags share a draw call.
    Node& preview = kit::Group(face, {.name = "Preview", .at = {0, 14}, .scale = 0.95f});
    // The picture, the spirit rig and the dog rig share one preview group. Each has its own scale
    // to fit the card, the dog being by far the most reduced.
    cell.decorIconIMG = kit::Picture(preview, {});
    cell.spiritSG = kit::Rig(preview, {.at = {0, -6}, .rig = "spirit", .scale = 0.72f});
    cell.clothesSG = kit::Rig(preview, {.at = {0, -60}, .rig = "dog", .loop = DogActor::kIdle, .scale = 0.26f});
    // The cell carries the template for the buy popup, so it can open the popup without knowing
    // how it is built.
    cell.moneyPopup = {"Prefabs/MoneyPopup", BuildMoneyPopup};
    return cell;
}

// Makes a scrolling list and puts the Grid component on it, constructed from that list. The cell's
// width becomes the pitch inside a row and its height the distance between rows, so both lists
// keep to one grid. The list's name also names the row template: "Tabs" gives "Prefabs/ShopTabs",
// so two lists with the same name would share a path.
template <class Grid, class Cell>
Grid& BuildGrid(Node& tray, const kit::ScrollOptions& options, Vec2 cell, int cellsInRow, Cell& (*buildCell)(Node&)) {
    ListView& list = kit::List(tray, options);
    auto& grid = list.node.Add<Grid>(list);
    grid.row = RowOf("Prefabs/Shop" + options.name, cellsInRow, cell.x, buildCell);
    // Must equal the number of cells that the row template builds, which is why both come from the
    // same argument.
    grid.numberOfCellsPerRow = cellsInRow;
    grid.sizeSlots = cell.y;
    return grid;
}

// A band as wide as the screen, hanging from the top of the tray.
Image& Band(Node& tray, const kit::PictureOptions& options) {
    Image& band = kit::Picture(tray, options);
    band.preserveAspect = false;
    // With the anchors at both top corners the width follows the parent, and size.x is only what
    // is added to it. That is why both bands pass a width of 0.
    band.node.anchorMin = kit::kTopLeft;
    band.node.anchorMax = kit::kTopRight;
    band.node.pivot = kit::kTop;
    return band;
}

Node& BuildShop(Node& parent) {
    auto& shop = kit::Blocker(parent, "Shop").Add<ShopManager>();
    Node& tray = kit::Layer(shop.node, "Tray");
    // Pulls the layer's upper anchors down to the bottom edge, so the tray no longer fills the
    // screen. It keeps the full width, takes its height from size.y, and grows upwards from the
    // bottom pivot.
    tray.anchorMax = kit::kBottomRight;
    tray.pivot = kit::kBottom;
    tray.size.y = kTrayHeight;

    // Six tabs of 110 and 10 to spare make 670, which also holds three cells of 214, or 642.
    const float width = kTabSize.x * kTabsInRow + 10;
    shop.shopButtonManager = BuildGrid<ShopButtonManager>(
        tray,
        {.name = "Tabs", .at = {0, 30}, .anchor = kit::kTop, .size = {width, kTabSize.y}, .spacing = 0, .padding = 0},
        kTabSize, kTabsInRow, BuildTab);
    // It reaches below the screen, for when it overshoots.
    Band(tray, {.name = "Board", .size = {0, kTrayHeight + 80}, .sprite = "ui/tray"});
    // Tall enough for two whole rows: 2 * 186 plus the padding of 4 above and below is 380.
    // Further rows are reached by scrolling.
    shop.shopDecorManager = BuildGrid<ShopDecorManager>(
        tray, {.name = "Elements", .at = {0, -17}, .size = {width, 2 * kCellSize.y + 8}, .spacing = 0, .padding = 4},
        kCellSize, kCellsInRow, BuildElement);
    Image& lights = Band(tray, {.name = "Lights", .at = {0, -2}, .size = {0, 48}, .sprite = "menu/fairy_lights"});
    lights.tiled = true;
    lights.borderScale = 0.8f;
    shop.lightxmas = lights.node;

    Button& close = kit::IconButton(
        shop.node, {.name = "CloseShop", .at = {-60, -68}, .anchor = kit::kTopRight, .icon = "close", .disc = "red"},
        Call(shop, &ShopManager::CloseShopDecor));

    // At -520 the tray is down by its full height of 420 and 100 more, so that what stands out
    // above its top edge, such as the tabs, leaves the screen too.
    constexpr float kAway = -kTrayHeight - 100;
    auto& animator = shop.node.Add<Animator>();
    // Each track lists time, value and the ease towards the next key. The tray comes up from -520
    // to 0 while the close button grows from nothing, both overshooting slightly.
    animator.AddState(ShopManager::kOpenState, kSlideSeconds)
        .Track(tray, Channel::Y, {{0, kAway, Ease::OutBack}, {kSlideSeconds, 0}})
        .Track(close.node, Channel::Scale, {{0, 0, Ease::OutBack}, {kSlideSeconds, 1}});
    // The same tracks run backwards. OnEventCloseShop is called from the end of this state, so
    // whatever it does waits until the tray is out of sight. A changed duration therefore also
    // moves that call.
    animator.AddState(ShopManager::kCloseState, kSlideSeconds)
        .Track(tray, Channel::Y, {{0, 0, Ease::InCubic}, {kSlideSeconds, kAway}})
        .Track(close.node, Channel::Scale, {{0, 1, Ease::InBack}, {kSlideSeconds, 0}})
        .AtEnd(Call(shop, &ShopManager::OnEventCloseShop));
    shop.shopAnim = animator;
    return shop.node;
}

// The table rises clear of the tray, the spirit steps aside and the buttons fade, or the other way round.
Animator& BuildMainDisplay(const Frame& frame, const Room& room) {
    // The home values are read from the nodes now, and not when an animation plays. This has to
    // run while the room is at rest, or the way back would lead to the wrong place.
    Node& table = room.table;
    constexpr float kRaisedEdge = 0.1f;
    constexpr float kRaisedScale = 0.88f;
    constexpr Vec2 kAirAside{-2.35f, 4.25f};
    constexpr float kAirScale = 0.6f;
    auto& animator = frame.root.AddChild("MainDisplay").Add<Animator>();
    const auto addState = [&](const std::string& name, bool opening) {
        // Gives the two keys of one track. Opening runs from home to shopping and closing from
        // shopping to home, so the pair of states can't drift apart: the air's height goes from
        // 3.73 to 4.25 and back.
        const auto between = [&](float home, float shopping) -> Keys {
            return {{0, opening ? home : shopping, Ease::InOutSine}, {kSlideSeconds, opening ? shopping : home}};
        };
        // The table is scaled relative to its own scale, since it holds pixels in a world of other
        // units and its scale need not be 1. The air's scale is given outright, from 1 to 0.6.
        animator.AddState(name, kSlideSeconds)
            .Track(table, Channel::Y, between(table.position.y, kRaisedEdge))
            .Track(table, Channel::Scale, between(table.scale.x, table.scale.x * kRaisedScale))
            .Track(room.air, Channel::X, between(room.air.position.x, kAirAside.x))
            .Track(room.air, Channel::Y, between(room.air.position.y, kAirAside.y))
            .Track(room.air, Channel::Scale, between(1, kAirScale))
            .Track(room.spiritReward, Channel::Opacity, between(1, 0))
            .Track(frame.buttons, Channel::Opacity, between(1, 0));
    };
    // The states are played by name, so these strings must match those used by whoever plays them.
    addState("MenuAnim", true);
    addState("MenuAnimBackToD", false);
    return animator;
}

}  // namespace

// The shop is stored on the menu, but the certificate and the animator on the hub. Both templates
// only name a builder, so no popup is created here; the animator is built at once.
void SetUpShop(const Frame& frame, const Room& room) {
    frame.menu.shopDecor = {"Prefabs/ShopDecor", BuildShop};
    frame.hub.cerificatePopup = {"Prefabs/Certificate", BuildCertificate};
    frame.hub.displayMainAnimator = BuildMainDisplay(frame, room);
}

}  // namespace pup::menu
