/*
 * Builds the buttons around the room and hands their moving parts to the components that drive
 * them. Badges, profile fields and the bonus clock go to the menu controller, and the doors go to
 * ModeDoors. The five buttons that open popups are returned with no handler connected, so the
 * caller has to connect them. Settings and the profile card sit on the canvas itself; the others
 * sit in the frame's buttons layer, which can make way as a whole.
 */
#include "scenes/menu/menu_buttons.h"

#include "menu/bonus_clock.h"
#include "menu/mode_doors.h"
#include "menu/room_decor.h"
#include "scenes/menu/introduction_popups.h"

namespace pup::menu {
namespace {

struct Place {
    Vec2 at;
    Vec2 anchor;
};

constexpr float kFromSide = 68;
constexpr float kButtonSize = 102;

// Rows 0, 1 and 2 lie at -200, -330 and -460 from the top anchor. Buttons are 102 high, which
// leaves 28 between neighbours.
constexpr float RowHeight(int row) {
    return -200 - 130 * static_cast<float>(row);
}
constexpr Place Left(int row) {
    return {{kFromSide, RowHeight(row)}, kit::kTopLeft};
}
// Offsets count from the anchor, so the right side mirrors the left by negating x.
constexpr Place Right(int row) {
    return {{-kFromSide, RowHeight(row)}, kit::kTopRight};
}
constexpr Place kLeftCorner{{kFromSide, 100}, kit::kBottomLeft};
constexpr Place kRightCorner{{-kFromSide, 100}, kit::kBottomRight};

struct Look {
    std::string name;
    std::string icon;
    std::string term;
    std::string disc;
};

// Places and dresses a button without connecting it. The disc is given without its prefix: "mint"
// becomes "pale_mint".
Button& SideButton(const Frame& frame, Place place, const Look& look) {
    return kit::IconButton(frame.buttons, {.name = look.name,
                                           .at = place.at,
                                           .anchor = place.anchor,
                                           .size = kButtonSize,
                                           .icon = look.icon,
                                           .term = look.term,
                                           .disc = "pale_" + look.disc});
}

// The badge starts hidden, and its node is returned so that the owner can show it later.
Node& BadgeOn(const Button& button) {
    return kit::Badge(kit::FaceOf(button).node, {.hidden = true}).node;
}

// Besides building the card, this fills the portrait, name, level and day fields of the menu. The
// Christmas hat is hung from the portrait's parent, so it depends on this having run.
Button& BuildProfile(const Frame& frame) {
    Button& profile = kit::PictureButton(frame.scene.canvas, kit::ProfileCardOptions("Profile"));
    const kit::ProfileCardParts card = kit::FillProfileCard(kit::FaceOf(profile).node);
    frame.menu.room->photoDogImg = card.portrait;
    frame.menu.playerName = card.name;
    frame.menu.levelText = card.level;
    frame.menu.dayCount = card.progress;
    return profile;
}

// The countdown pill copies the place and size of the button's caption and so covers it exactly.
// The caption is looked up by name and dereferenced at once, so the button's face must have a
// child called "Caption". The clock component lives on its own node under the root, not on the
// button.
Button& BuildBonusButton(const Frame& frame) {
    Button& button = SideButton(frame, Left(1), {"Bonus", "bonus", "menu_bonus", "lilac"});
    Node& face = kit::FaceOf(button).node;
    auto& clock = frame.root.AddChild("BonusClock").Add<BonusClock>();
    clock.notiBonusTimeDone = BadgeOn(button);
    const Node& caption = *face.Find("Caption");
    const kit::Captioned countdown = kit::Pill(face, {.name = "Clock",
                                                      .at = caption.position,
                                                      .size = caption.size,
                                                      .sprite = "ui/pill_grey",
                                                      .style = kit::kCaption});
    clock.clockGrayObj = countdown.node;
    clock.clockTime = countdown.label;
    frame.menu.bonusClock = clock;
    return button;
}

// It takes no press.
Node& LockedDoor(const Frame& frame, Place place, const Look& look, int level) {
    // Same place, anchor and size as the open button with the same look, so the two coincide. The
    // level picks the text: level 5 would need a term "menu_opens_at_5".
    Node& door = kit::Picture(frame.buttons, {.name = look.name + "Locked",
                                              .at = place.at,
                                              .anchor = place.anchor,
                                              .size = {kButtonSize, kButtonSize},
                                              .sprite = "ui/round_grey"})
                     .node;
    kit::Icon(door, look.icon, {0, 6}, 74).color = kit::kWhite.WithAlpha(0.4f);
    kit::Icon(door, "lock", {34, 30}, 48);
    kit::Pill(door, {.at = {0, -43},
                     .size = {120, 36},
                     .term = "menu_opens_at_" + std::to_string(level),
                     .sprite = "ui/pill_grey",
                     .style = kit::kCaption});
    return door;
}

// For the mart and for delivery, ModeDoors receives the open button, its locked twin and the
// template of the introduction popup. Both twins are built here, and neither is hidden.
void BuildDoors(const Frame& frame) {
    auto& doors = frame.root.AddChild("Doors").Add<ModeDoors>();
    frame.menu.doors = doors;

    const Look martLook{"Mart", "mart", "menu_mart", "mint"};
    Button& mart = SideButton(frame, Right(1), martLook);
    mart.clicked.Connect(Call(doors, &ModeDoors::OpenMinimart, Ref(mart)));
    frame.menu.notification[MenuController::kMartBadge] = BadgeOn(mart);
    doors.openDogmartBTN = mart.node;
    doors.grayDogmartBTN = LockedDoor(frame, Right(1), martLook, ModeDoors::kMartLevel);
    // A name paired with a builder: the function is stored here, not called.
    doors.dogmartPopup = {"Prefabs/DogmartAdvertisePopup", BuildMartIntroduction};

    const Look deliveryLook{"Delivery", "delivery", "menu_delivery", "rose"};
    Button& delivery = SideButton(frame, Right(2), deliveryLook);
    delivery.clicked.Connect(Call(doors, &ModeDoors::OpenDelivery));
    frame.menu.notification[MenuController::kDeliveryBadge] = BadgeOn(delivery);
    doors.openDeliveryBTN = delivery.node;
    doors.grayDeliveryBTN = LockedDoor(frame, Right(2), deliveryLook, ModeDoors::kDeliveryLevel);
    doors.deliveryPopup = {"Prefabs/DeliveryAdsPopup", BuildDeliveryIntroduction};

    // This door has no locked twin, badge or introduction, only its handler.
    Button& noel = SideButton(frame, kRightCorner, {"NoelMart", "christmas_mart", "menu_noel_mart", "sky"});
    noel.clicked.Connect(Call(doors, &ModeDoors::OpenMinimartNoel, Ref(noel)));
}

}  // namespace

PopupButtons BuildButtons(const Frame& frame) {
    kit::SettingsButton(frame.scene.canvas, Call(frame.hub, &PopupProperty::SpawnSettingPopup));
    Button& missions = SideButton(frame, Left(0), {"Missions", "missions", "menu_missions", "mint"});
    frame.menu.notification[MenuController::kMissionsBadge] = BadgeOn(missions);
    Button& decor = SideButton(frame, Right(0), {"Decor", "decor", "menu_decor", "gold"});
    decor.clicked.Connect(Call(frame.menu, &MenuController::OpenShopDecor));
    frame.menu.notification[MenuController::kDecorBadge] = BadgeOn(decor);
    BuildDoors(frame);
    // A braced list is evaluated in the order written, so the bonus button is built before the
    // wheel, invite and profile ones. Missions comes earlier because its badge is needed by name.
    return {.missions = missions,
            .bonus = BuildBonusButton(frame),
            .wheel = SideButton(frame, Left(2), {"Wheel", "wheel", "menu_wheel", "sky"}),
            .invite = SideButton(frame, kLeftCorner, {"Invite", "invite", "menu_invite", "rose"}),
            .profile = BuildProfile(frame)};
}

}  // namespace pup::menu
