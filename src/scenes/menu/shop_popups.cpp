/*
 * Builds two popups of the shop and stores their changeable parts in the popup components, which
 * fill in names, prices and pictures. The buy popup lays several titles and buttons over one
 * another for its different uses, and the certificate stacks balloons, page and confetti. Both
 * share a helper that shows the item in front of turning rays. Neither builder decides what is
 * visible later; that is left to MoneyPopup and Certificate.
 */
#include "scenes/menu/shop_popups.h"

#include "menu/shop/certificate.h"
#include "menu/shop/money_popup.h"
#include "scenes/kit/kit.h"

namespace pup::menu {
namespace {

// A shop icon, enlarged before turning rays.
Image& Showpiece(Node& panel, Vec2 at) {
    // The rays go on the panel and not on the bobbing holder, so they stay in place while the
    // picture moves up and down.
    kit::Sunburst(panel, at, 380);
    Node& holder = kit::Group(panel, {.name = "Showpiece", .at = at, .scale = 1.5f});
    kit::Bob(holder, 8);
    // Has no sprite yet. The caller keeps the returned image, and the popup sets the item's
    // picture on it.
    return kit::Picture(holder, {});
}

}  // namespace

Node& BuildMoneyPopup(Node& parent) {
    constexpr Vec2 kSize{540, 580};
    // Shared by the buy, video and equip buttons, which stand on exactly the same spot because
    // they are alternatives.
    constexpr Vec2 kButtonAt{0, -172};
    constexpr Vec2 kButtonSize{320, 104};
    auto [popup, panel] = kit::Popup<MoneyPopup>(parent, {.name = "MoneyPopup", .size = kSize});
    popup.itemIcon = Showpiece(panel, {0, 62});
    // The panel is a structured binding, so it is captured under a new name; capturing such a
    // binding directly is not accepted by every compiler. Both titles get the same place and
    // differ in words and colour.
    const auto title = [&host = panel](const std::string& term, kit::Tone tone) -> Node& {
        return kit::Ribbon(host, {.at = {0, -16}, .anchor = kit::kTop, .size = {420, 108}, .term = term, .tone = tone})
            .node;
    };
    popup.purchaseTxt = title("shop_purchase", kit::Tone::Berry);
    popup.equipTxt = title("shop_equip", kit::Tone::Mint);
    popup.spiritBonusTxt =
        kit::Label(panel, {.at = {0, -86}, .size = {430, 0}, .style = kit::kBody.Sized(27).In(kit::kBerry)});

    Button& buy = kit::Button(
        panel,
        {.name = "Buy", .at = kButtonAt, .size = kButtonSize, .text = "0", .icon = "coin", .tone = kit::Tone::Mint},
        Call(popup, &MoneyPopup::BuyDecorButton));
    popup.buyCoinBtn = buy.node;
    // A grey copy of the button's face, laid over it when the item costs too much. It is a
    // separate picture, so the button's own sprite and tone need no change.
    Image& grey =
        kit::Picture(kit::FaceOf(buy).node, {.name = "TooDear", .size = kButtonSize, .sprite = "ui/button_grey"});
    // Uses the border scale of the face beneath, so that the corners of the two match and no green
    // edge shows.
    grey.borderScale = kit::FaceOf(buy).borderScale;
    // As the first child it lies under the icon and the price, which stay readable on the grey.
    // Left last, it would cover them.
    grey.node.MakeFirstChild();
    popup.tooDear = grey.node;
    popup.itemMoneyTxt = kit::LabelOf(buy);
    popup.adsRewardBtn =
        kit::VideoButton(panel, {.name = "Unlock", .at = kButtonAt, .size = kButtonSize, .term = "kit_free"},
                         Call(popup, &MoneyPopup::ClaimRewardADs))
            .node;
    popup.equipBtn =
        kit::Button(panel, {.name = "Equip", .at = kButtonAt, .size = kButtonSize, .term = "shop_equip_button"},
                    Call(popup, &MoneyPopup::EquipPurchasedDecor))
            .node;
    return popup.node;
}

Node& BuildCertificate(Node& parent) {
    constexpr Vec2 kSize{580, 780};
    constexpr float kRevealDelay = 0.2f;
    auto [popup, body] = kit::Popup<Certificate>(
        parent, {.name = "Certificate", .at = {0, -70}, .size = kSize, .closeButton = "", .framed = false});
    // Added before the page and so behind it, while the confetti below is added last and lies in
    // front. Reordering these three would change what covers what.
    popup.certificaeSG = kit::Rig(body, {.at = {0, 230}, .rig = "certificate_balloons"});
    // The popup was made without a frame, so this panel serves as the visible page and has the
    // popup's full size.
    Node& page = kit::Panel(body, {.size = kSize, .title = "certificate_title", .tone = kit::Tone::Lilac});
    // The spirit appears once the buy popup, with its own picture of it, has gone.
    Node& reveal = kit::Group(page, {.name = "Reveal", .at = {0, 180}});
    // The offset is on the reveal group, so the rays and the picture sit at its middle and appear
    // together.
    popup.certiSpiritImg = Showpiece(reveal, {0, 0});
    kit::PopIn(reveal, kRevealDelay);

    const auto line = [&page](float y, kit::TextStyle style, const std::string& term = "") -> Text& {
        return kit::Label(page, {.at = {0, y}, .size = {470, 0}, .term = term, .style = style});
    };
    popup.certiSpiritNameTxt = line(30, kit::kReward);
    // The result is dropped because this line is fixed text. The other three are kept, since the
    // popup writes the spirit's name, the player's name and the profit into them.
    line(-34, kit::kBody.In(kit::kSoftInk), "certificate_bond");
    popup.certiPlayerNameTXt = line(-90, kit::kClock);
    popup.certiProfitTXt = line(-152, kit::kBody.In(kit::kSoftInk));
    kit::WorldSprite(page,
                     {.name = "Seal", .at = {226, -290}, .sprite = "certificate/seal", .scale = 1.2f, .rotation = 12});
    kit::Button(page, {.name = "Close", .at = {0, -262}, .term = "certificate_accept", .tone = kit::Tone::Mint},
                Call(popup, &PopupManager::ClosePopupBtn));
    // At the same height as the reveal group, so the confetti is centred on the spirit.
    popup.spiritGP = kit::Rig(body, {.at = {0, 180}, .rig = "certificate_confetti"});
    return popup.node;
}

}  // namespace pup::menu
