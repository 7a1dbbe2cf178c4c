/*
 * Builds the daily bonus popup: a gift with its coins, and below it two states, one with a video
 * button to claim and one with a grey clock. Both state nodes are handed to the Bonus component,
 * along with the clock's label. Neither is hidden here.
 */
#include "menu/popups/bonus.h"
#include "scenes/menu/popups/popup_looks.h"

namespace pup::menu {
namespace {

// Shared by the claim button and the grey clock, so the one stands exactly where the other does.
constexpr Vec2 kButtonAt{0, -212};
constexpr Vec2 kButtonSize{360, 108};

void BuildGift(Node& panel) {
    Node& gift = kit::Group(panel, {.name = "Gift", .at = {0, 116}});
    kit::Sunburst(gift, {0, 0}, 400);
    kit::Sway(kit::Picture(gift, {.size = {240, 240}, .sprite = "ui/gift"}).node, 5, 1.4f);
    kit::Bob(kit::Icon(gift, "coin", {-160, -40}, 74).node, 14);
    // The negative height sets this coin against the first one, and its own period keeps the two
    // from moving in step.
    kit::Bob(kit::Icon(gift, "coin", {156, 30}, 64).node, -14, 1.9f);
    kit::Label(gift, {.at = {0, -144}, .text = "+" + std::to_string(Bonus::kCoins), .style = kit::kReward});
}

Node& BuildState(Node& panel, std::string name, std::string term) {
    Node& state = kit::Group(panel, {.name = std::move(name)});
    kit::Label(state, {.at = {0, -108}, .size = {460, 0}, .term = std::move(term), .style = kit::kHeading});
    return state;
}

}  // namespace

Node& BuildBonusPopup(Node& parent) {
    auto [bonus, panel] = kit::Popup<Bonus>(
        parent, {.name = "BonusPopup", .size = {580, 660}, .title = "bonus_title", .closeButton = "CloseBonus"});
    BuildGift(panel);

    bonus.claimBonusBTN = BuildState(panel, "Ready", "bonus_ready");
    kit::VideoButton(*bonus.claimBonusBTN,
                     {.name = "ClaimBonus", .at = kButtonAt, .size = kButtonSize, .term = "bonus_collect"},
                     Call(bonus, &Bonus::ClaimRewardBonus));

    bonus.grayBTN = BuildState(panel, "Waiting", "bonus_waiting");
    Node& clock = kit::Picture(*bonus.grayBTN, {.at = kButtonAt, .size = kButtonSize, .sprite = "ui/button_grey"}).node;
    kit::Icon(clock, "clock", {-104, 6}, 76);
    // Built without text or term, since the Bonus component receives the label to fill.
    bonus.clockTime =
        kit::Label(clock, {.name = "Clock", .at = {34, 6}, .size = {190, 0}, .style = kit::kClock.In(kit::kInk)});
    return bonus.node;
}

}  // namespace pup::menu
