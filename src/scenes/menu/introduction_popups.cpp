/*
 * Builds the two introduction popups from one shared page: a backdrop with a bobbing figure, a
 * text and a go button. The builders differ in title, tone, art and the handler that they connect
 * to the button. Each returns the popup's node, which lets them serve as popup templates.
 */
#include "scenes/menu/introduction_popups.h"

#include "menu/introductions.h"
#include "scenes/kit/kit.h"

namespace pup::menu {
namespace {

constexpr Vec2 kSize{600, 820};

struct Page {
    std::string backdrop;
    std::string star;
    float bobSeconds;
    std::string text;
    std::string button;
};

// Gives its go button.
Button& BuildPage(Node& panel, const Page& page) {
    // The star hangs from the backdrop, so its place is measured from the picture and it moves
    // along with it.
    Node& picture = kit::Picture(panel, {.at = {0, 124}, .sprite = "introduction/" + page.backdrop}).node;
    kit::Bob(kit::WorldSprite(picture, {.at = {10, -172}, .sprite = "introduction/" + page.star}).node, 5,
             page.bobSeconds);
    kit::Label(panel, {.at = {0, -146}, .size = {480, 124}, .term = page.text, .style = kit::kBody.Sized(27)});
    return kit::Button(panel, {.name = page.button, .at = {0, -288}, .size = {340, 108}, .term = "intro_go"});
}

}  // namespace

Node& BuildMartIntroduction(Node& parent) {
    auto [popup, panel] = kit::Popup<DogmartAdvertisePopup>(
        parent, {.name = "MartIntroduction", .size = kSize, .title = "intro_mart_title", .tone = kit::Tone::Mint});
    Button& go = BuildPage(panel, {"aisle", "shopper", 1.1f, "intro_mart_text", "GoToMart"});
    // The mart's handler is also given the pressed button; the delivery one takes nothing.
    go.clicked.Connect(Call(popup, &DogmartAdvertisePopup::GoinToDogmart, Ref(go)));
    return popup.node;
}

Node& BuildDeliveryIntroduction(Node& parent) {
    auto [popup, panel] = kit::Popup<DeliveryAdsPopup>(
        parent,
        {.name = "DeliveryIntroduction", .size = kSize, .title = "intro_delivery_title", .tone = kit::Tone::Sky});
    Button& go = BuildPage(panel, {"street", "rider", 0.35f, "intro_delivery_text", "GoToDelivery"});
    go.clicked.Connect(Call(popup, &DeliveryAdsPopup::GoinToDelivery));
    return popup.node;
}

}  // namespace pup::menu
