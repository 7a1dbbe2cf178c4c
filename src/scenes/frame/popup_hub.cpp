/*
 * Builds the node tree that a PopupProperty works with and fills in its fields. BuildPopupHub
 * creates the hub first, because the parts built after it are stored in those fields, and the
 * claim button calls back into the hub. The settings popup, the claim coin and the emoji are
 * stored as a name with a builder function, not as finished nodes.
 */
#include "scenes/frame/popup_hub.h"

#include "engine/render/sprites.h"
#include "scenes/frame/coins.h"
#include "scenes/frame/settings_popup.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

void BuildGainOverlay(PopupProperty& hub, Node& canvas) {
    Node& overlay = kit::Layer(canvas, "GainOverlay", kit::layer::kGainOverlay);
    overlay.Hide();
    Node& dim = kit::Dim(overlay);
    Node& prize = kit::Group(overlay, {.name = "Prize"});
    kit::Sunburst(prize, {0, 90}, 720);
    kit::Ribbon(prize, {.at = {0, 340}, .size = {560, 116}, .term = "gain_title"});
    Node& heap =
        kit::WorldSprite(prize, {.name = "Heap", .at = {0, 100}, .sprite = "ui/coin_heap", .scale = 1.3f}).node;
    kit::Pulse(heap, 0.05f, 1.2f);
    // Opening is the default state, so showing the hidden overlay plays it. Both end actions are
    // empty: nothing runs by itself when the animation ends.
    kit::OpenAndClose(overlay, prize, &dim, {}, {}).defaultState = kit::kOpenState;

    hub.gainMoneyOverlay = overlay;
    hub.ori = heap;
    hub.moneyGain = kit::Label(prize, {.name = "Amount", .at = {0, -84}, .style = kit::kHuge.In(kit::kGold)});
    hub.claimBTN = kit::Button(
        prize,
        {.name = "ClaimCoins", .at = {0, -230}, .size = {360, 112}, .term = "gain_claim", .tone = kit::Tone::Mint},
        Call(hub, &PopupProperty::ClaimButton));
}

// The hub shows it at a tenth of its size.
Node& BuildClaimCoin(Node& parent) {
    Node& coin = parent.AddChild("ClaimCoin");
    // The enlargement sits on an inner group and leaves the coin's own scale to the hub: 0.1 times
    // 10 gives full size.
    BuildSpinningCoin(kit::Group(coin, {.scale = 10}));
    return coin;
}

void SetUpEmojis(PopupProperty& hub, Node& canvas) {
    hub.emojiPos = kit::Group(canvas, {.name = "Emojis", .at = {-90, 170}, .anchor = kit::kBottomRight});
    hub.emojiImage = {"Prefabs/Emoji", [](Node& parent) -> Node& {
                          return kit::Picture(parent, {.name = "Emoji", .sprite = "emoji/heart_berry"}).node;
                      }};
    // The stream never reaches the last picture of the list.
    for (std::string name :
         {"heart_berry", "heart_gold", "heart_lilac", "star", "heart_rose", "heart_mint", "heart_sky"}) {
        // `name` is a std::string because two C strings can't be joined with +.
        hub.emojies.push_back(FindSprite("emoji/" + name));
    }
}

}  // namespace

PopupProperty& BuildPopupHub(Node& canvas, const kit::PurseOptions& purseOptions) {
    PopupProperty& hub = canvas.AddChild("PopupHub").Add<PopupProperty>();
    SetUpEmojis(hub, canvas);

    Node& top = kit::Layer(canvas, "PurseLayer");
    const kit::PurseParts purse = kit::Purse(top, purseOptions);
    hub.topCanvasObjects = top;
    hub.moneyOverlay = purse.node;
    hub.coin = purse.label;
    hub.target = purse.coin;

    Node& popups = kit::Layer(canvas, "Popups", kit::layer::kPopups);
    // The hub's `canvas` is this popup layer, not the `canvas` passed in, which also holds the
    // purse and the gain overlay.
    hub.canvas = popups;
    hub.settingOb = {"Prefabs/Setting", BuildSettingsPopup};
    hub.adsNoAvaiable =
        kit::Pill(popups, {.name = "NoVideoNotice", .size = {620, 60}, .term = "notavailable", .hidden = true}).node;
    hub.animatedCoinPrefab = {"Prefabs/ClaimCoin", BuildClaimCoin};
    BuildGainOverlay(hub, canvas);
    return hub;
}

}  // namespace pup
