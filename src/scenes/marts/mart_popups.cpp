/*
 * Lays out the two popups that the marts open by way of the controller: one offers to restock a
 * shelf for coins or a video, the other sends the player to look for a spirit. kit::Popup gives
 * both the popup component and the panel, so the panel is filled with pictures and buttons while
 * the component gets the handles it needs. Each builder returns the component's node.
 */
#include "scenes/marts/mart_popups.h"

#include "marts/reset_dogmart_time.h"
#include "marts/spirit_missing_cart.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr int kRestockPrice = 200;

}  // namespace

Node& BuildRestockPopup(Node& parent) {
    auto [popup, panel] =
        kit::Popup<ResetDogmartTime>(parent, {.name = "RestockPopup", .size = {600, 660}, .title = "martRestock"});
    kit::Sunburst(panel, {0, 100}, 380);
    kit::Bob(kit::WorldSprite(panel, {.name = "Crate", .at = {0, 0}, .sprite = "mart/crate"}).node, 6);
    kit::Label(panel, {.at = {0, -84}, .size = {480, 90}, .term = "martRestockOffer"});
    // Both buttons call the same method, and the flag tells them apart: true pays with coins,
    // false goes by the video.
    Button& coins = kit::Button(panel,
                                {.name = "ResetCoin",
                                 .at = {-128, -214},
                                 .size = {244, 100},
                                 .text = "0",
                                 .icon = "coin",
                                 .tone = kit::Tone::Mint},
                                Call(popup, &ResetDogmartTime::ClickResetTimeButton, true));
    Button& video =
        kit::VideoButton(panel, {.name = "ResetVideo", .at = {128, -214}, .size = {244, 100}, .term = "martFree"},
                         Call(popup, &ResetDogmartTime::ClickResetTimeButton, false));
    // The price goes to the component as a number, along with the button's label, which still
    // reads 0 at this point. A new price is set in kRestockPrice, not in the button's text.
    popup.moneyCount = kRestockPrice;
    popup.moneyButton = kit::LabelOf(coins);
    popup.btnResetCoin = coins.node;
    popup.btnResetVideo = video.node;
    return popup.node;
}

Node& BuildSpiritMissingPopup(Node& parent) {
    auto [popup, panel] = kit::Popup<SpiritMissingCart>(
        parent, {.name = "SpiritMissingPopup", .size = {600, 660}, .title = "martNoSpirit", .tone = kit::Tone::Lilac});
    kit::Sunburst(panel, {0, 110}, 380, kit::kLilac);
    // The skin and the looping animation belong together by name, so change them as a pair.
    kit::Rig(panel, {.at = {0, 105}, .rig = "spirit", .skins = {"sprout"}, .loop = "idle_sprout", .scale = 1.25f});
    kit::Label(panel, {.at = {0, -80}, .size = {490, 124}, .term = "martNoSpiritAdvice"});
    kit::Button(panel, {.name = "ToDecor", .at = {0, -220}, .size = {420, 104}, .term = "martFindSpirit"},
                Call(popup, &SpiritMissingCart::backToDecorFromDogMart));
    return popup.node;
}

}  // namespace pup
