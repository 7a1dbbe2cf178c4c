/*
 * Builds what the two marts share: the frame of camera limits, top bar and layers, then the wall,
 * the cart, the restock signs and the buttons on the shelves. Each builder makes nodes under a
 * given parent and stores the parts that change later in the controller or in a component of their
 * own. The frame comes first, since it gives the aisle and screen nodes that the other pieces are
 * placed in. The cart also needs the mart's maxFood by then.
 */
#include "scenes/marts/mart_parts.h"

#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "marts/camera_drag.h"
#include "marts/mart_cart.h"
#include "marts/mart_controller.h"
#include "marts/mart_pick.h"
#include "marts/restock_timer.h"
#include "scenes/frame/popup_hub.h"
#include "scenes/kit/kit.h"
#include "scenes/marts/mart_popups.h"

namespace pup {
namespace {

constexpr float kBasketWidth = 330;
constexpr Vec2 kCartIconSize{100, 105};

void BuildTopBar(MartController& mart, Node& canvas) {
    mart.exitButton =
        kit::IconButton(canvas, {.name = "ExitMart", .at = {68, -68}, .anchor = kit::kTopLeft, .icon = "home"},
                        Call(mart, &MartController::ExitMart))
            .node;
    mart.settingButton = kit::SettingsButton(canvas, Call(mart, &MartController::OpenSetting)).node;
    // The hub supplies the coin text and the settings window, and its canvas serves the controller
    // under three names.
    PopupProperty& hub = BuildPopupHub(canvas);
    mart.playerMoneyTxt = hub.coin;
    mart.settingOb = hub.settingOb;
    mart.canvasMain = mart.settingPos = mart.endeliveryTrans = hub.canvas;
    // The popups are not built here: each entry pairs a name with the function that builds it.
    mart.resetDogmartTime = {"Prefabs/ResetDogmartTime", BuildRestockPopup};
    mart.spiritMissingCart = {"Prefabs/SpiritMissingCart", BuildSpiritMissingPopup};
}

Animator& AnimateCart(Node& body) {
    Animator& animator = body.Add<Animator>();
    // Each state also holds the channel that the other one moves at its resting value. If one
    // state cuts the other short, the cart therefore does not stay tilted or squashed.
    animator.AddState("Cart", 0.4f)
        .Track(body, Channel::ScaleY, {{0, 1, Ease::OutQuad}, {0.1f, 0.9f, Ease::OutBack}, {0.4f, 1}})
        .Track(body, Channel::Rotation, {{0, 0}});
    animator.AddState("BackItem", 0.4f)
        .Track(body, Channel::Rotation, {{0, 0, Ease::OutQuad}, {0.1f, 4, Ease::InOutSine}, {0.26f, -2}, {0.4f, 0}})
        .Track(body, Channel::ScaleY, {{0, 1}});
    return animator;
}

void AddCartIcons(MartCart& cart, Node& body, int count) {
    for (int slot = 0; slot < count; ++slot) {
        // Centres the icons in equal shares of the basket's width. For five foods x runs -132,
        // -66, 0, 66, 132; for three it runs -110, 0, 110. The 0.5f also keeps the division from
        // being done in integers.
        const float x = kBasketWidth * ((slot + 0.5f) / count - 0.5f);
        Node& place = kit::Group(body, {.name = "Place", .at = {x + 14, slot % 2 ? 222 : 234}});
        // Fans the icons out from the middle: at x -132 the turn is about 9.4, at 132 about -9.4,
        // and the middle one stands straight.
        place.rotation = -x / 14;
        Image& icon = kit::Picture(place, {.name = "CartFood", .size = kCartIconSize});
        icon.preserveAspect = true;
        icon.SetEnabled(false);
        cart.foodCart.emplace_back(icon);
    }
}

void AddCartButtons(MartController& mart, Node& bar) {
    constexpr Vec2 kPaySize{196, 104};
    constexpr Vec2 kPayPlace{240, 76};
    kit::IconButton(bar, {.name = "PutBack", .at = {240, 196}, .icon = "back", .term = "martPutBack", .disc = "sky"},
                    Call(mart, &MartController::BackItemShop));
    mart.cart->paycheckButton = kit::Button(bar, {.name = "Pay", .at = kPayPlace, .size = kPaySize, .term = "martPay"},
                                            Call(mart, &MartController::PayCheckFoodMart))
                                    .node;
    // Has the place, size and caption of the real pay button, so one can stand in for the other
    // without a jump. Its Button is switched off, and it has no action.
    Button& grey = kit::Button(
        bar, {.name = "PayCover", .at = kPayPlace, .size = kPaySize, .term = "martPay", .tone = kit::Tone::Grey});
    grey.SetEnabled(false);
    mart.cart->grayPaycheckButton = grey.node;
}

}  // namespace

MartLayers BuildMartFrame(MartController& mart, Node& root, float leftEnd, float rightEnd) {
    const kit::SceneParts scene = kit::Scaffold(root);
    auto& drag = root.AddChild("CameraDrag").Add<CameraDrag>();
    // The ends are nodes because the drag takes its limits from objects, not from numbers.
    drag.claimMinXObj = root.AddChild("LeftEnd", {leftEnd, 0});
    drag.claimMaxXObj = root.AddChild("RightEnd", {rightEnd, 0});
    Node& screen = kit::Layer(scene.canvas, "Screen");
    BuildTopBar(mart, kit::Layer(scene.canvas, "TopBar", kit::layer::kOverSceneUi));
    return {AddWorldCanvas(root, "Aisle", {0, 0}, 0), screen};
}

void BuildAisleWall(Node& aisle, const std::string& sprite, float leftEnd, float rightEnd) {
    const Vec2 tile = FindSprite(sprite)->Size();
    // One tile wider than the aisle, so the wall reaches half a tile past each end. For ends at
    // -20.6 and 9 the middle is at -5.8 units and the width is 29.6 units plus the tile. The
    // sprite must exist, as its size is read without a check.
    const Vec2 size{(rightEnd - leftEnd) * kPixelsPerUnit + tile.x, tile.y};
    const Vec2 middle{(leftEnd + rightEnd) / 2 * kPixelsPerUnit, 0};
    Image& wall = kit::Picture(aisle, {.name = "Wall", .at = middle, .size = size, .sprite = sprite});
    wall.preserveAspect = false;
    wall.tiled = true;
}

Node& BuildCart(MartController& mart, Node& screen, const std::string& look) {
    Node& bar = kit::Group(screen, {.name = "CartBar", .anchor = kit::kBottom});
    MartCart& cart = bar.Add<MartCart>();
    // Set before AddCartButtons, which reaches the cart through the controller.
    mart.cart = cart;
    Node& body = kit::Group(bar, {.name = "Cart", .at = {-104, 12}});
    cart.cartAnim = AnimateCart(body);
    // The order of the children is the order of drawing: the filling, the food icons and the mouth
    // go between the back and the front, so that the foods seem to stand inside the cart.
    kit::WorldSprite(body, {.name = "Back", .sprite = look + "_back"});
    cart.foodCartDecor = kit::WorldSprite(body, {.name = "Filling", .sprite = look + "_filling", .hidden = true}).node;
    AddCartIcons(cart, body, mart.maxFood);
    cart.objectParent = kit::Group(body, {.name = "CartMouth", .at = {14, 190}});
    kit::WorldSprite(body, {.name = "Front", .sprite = look + "_front"});
    cart.foodCountTxt =
        kit::Pill(body, {.name = "CartCount", .at = {-168, 96}, .size = {96, 54}, .style = kit::kBody}).label;
    AddCartButtons(mart, bar);
    return kit::Group(body, {.name = "CartFront", .at = {26, 104}});
}

// The timer's index is the number of timers made so far, while the button passes on `shelf`. The
// two need not be equal, so the order in which the signs are built decides which timer gets which
// index.
void BuildRestockSign(MartController& mart, Node& parent, Vec2 at, SaveData::DogMart& saved, int shelf) {
    Node& sign = kit::Group(parent, {.name = "RestockSign", .at = at});
    auto& timer = sign.Add<RestockTimer>(saved, static_cast<int>(mart.timers.size()));
    timer.timeCount = kit::Pill(sign, {.name = "Countdown", .at = {-118, 0}, .size = {244, 54}, .icon = "clock"}).label;
    Button& button = kit::Button(sign,
                                 {.name = "Restock" + std::to_string(shelf),
                                  .at = {132, 0},
                                  .size = {220, 78},
                                  .term = "martRestock",
                                  .tone = kit::Tone::Mint},
                                 Call(mart, &MartController::ClickResetTimeBTN, shelf));
    timer.notificationTimeObject = kit::Badge(kit::FaceOf(button).node, {.at = {-10, -10}}).node;
    mart.timers.emplace_back(timer);
}

// The picture is made without a sprite, which has to be set later. It keeps the sprite's
// proportions inside `size`, while the whole of `size` takes the click.
void FurnishPick(MartPick& pick, Vec2 size, Action click) {
    pick.node.size = size;
    pick.thisButton = pick.node.Add<Button>();
    pick.thisButton->clicked.Connect(std::move(click));
    pick.food = kit::Picture(pick.node, {.name = "Food", .size = size});
    pick.food->preserveAspect = true;
}

}  // namespace pup
