/*
 * Builds the invitation popup, its guide and one reward card for each friend tier in the content
 * data. The popup component receives the tiers in data order, and the same index is bound to the
 * claim handler, so position in the list identifies a tier throughout. The guide is stored as a
 * template under the popup.
 */
#include "data/data_controller.h"
#include "menu/popups/recommend_popup.h"
#include "scenes/menu/popups/popup_looks.h"

namespace pup::menu {
namespace {

Node& BuildGuide(Node& parent) {
    auto [guide, panel] = kit::Popup<PopupManager>(parent, {.name = "InvitationGuide",
                                                            .size = {620, 720},
                                                            .title = "invite_guide_title",
                                                            .tone = kit::Tone::Sky,
                                                            .closeButton = "CloseGuide"});
    Node& steps = kit::Column(panel, {.at = {0, 50}}, 12);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // bare braces after it convert to that type.
    for (const auto& [icon, term] : {std::pair{"invite", "invite_guide_share"},
                                     {"group", "invite_guide_group"},
                                     {"bonus", "invite_guide_bonus"}}) {
        Node& step = kit::Picture(steps, {.name = "Step", .size = {520, 132}, .sprite = "ui/well"}).node;
        kit::Icon(step, icon, {74, 0}, 104, kit::kLeft);
        kit::Label(
            step, {.at = {142, 0}, .anchor = kit::kLeft, .size = {360, 112}, .term = term, .align = Text::Align::Left});
    }
    kit::Button(panel, {.name = "GuideDone", .at = {0, -246}, .term = "invite_guide_done", .tone = kit::Tone::Mint},
                Call(guide, &PopupManager::ClosePopupBtn));
    return guide.node;
}

// A spirit reward shows the shop icon of the decoration it selects, and any other type shows
// coins. The spirit's number indexes the decoration list directly, so the data must keep it within
// range.
void BuildPrize(Node& card, const content::FriendRecommend& reward) {
    const bool isSpirit = reward.typeReward == Reward::spirit;
    const auto& spirits = Content().shopDecorData[decor::kSpirit].decorTypes;
    kit::Picture(card,
                 {.at = {-204, 4},
                  .size = {116, 104},
                  .sprite = isSpirit ? spirits[reward.elementSelectSpiritDecor].elementIconShop : "ui/coin_heap"});
    // One of term and text is left empty: a spirit uses the translated term, while 500 coins would
    // give the plain text "+500".
    kit::Label(card, {.at = {-130, 26},
                      .size = {224, 0},
                      .term = isSpirit ? "invite_spirit" : "",
                      .text = isSpirit ? "" : "+" + std::to_string(reward.rewardCoin),
                      .style = kit::kNumber,
                      .align = Text::Align::Left});
}

// The index selects the reward, names the button, as in "ClaimTier0", and is bound to the handler.
// It must be below the number of friend recommendations, because it is used without a check.
RecommendPopup::Tier BuildTier(RecommendPopup& popup, Node& column, size_t index) {
    const content::FriendRecommend& reward = Content().friendRecommends[index];
    Node& card = kit::Picture(column, {.name = "Tier",
                                       .size = {556, 136},
                                       .sprite = reward.typeReward == Reward::spirit ? "ui/card_gold" : "ui/card"})
                     .node;
    BuildPrize(card, reward);
    Text& count = kit::Pill(card, {.at = {-62, -22}, .icon = "group"}).label;
    const ClaimParts claim = BuildClaimButton(card, "ClaimTier" + std::to_string(index), {184, 2});
    claim.button.clicked.Connect(Call(popup, &RecommendPopup::GainRewardSharing, index));
    // A tier takes the tick before the cover, the reverse of their order in ClaimParts. Both are
    // nodes, so take care when changing either struct.
    return {count, claim.button, claim.done, claim.cover};
}

}  // namespace

Node& BuildInvitationPopup(Node& parent) {
    auto [popup, panel] = kit::Popup<RecommendPopup>(
        parent,
        {.name = "InvitationPopup", .size = {640, 1000}, .title = "invite_title", .closeButton = "CloseInvitation"});
    // SpawnGuide has its own help button below; until the template is used, no guide node exists.
    popup.guidePopup = {"Prefabs/InvitationGuide", BuildGuide};
    kit::Bob(kit::WorldSprite(panel, {.at = {0, 312}, .sprite = "popup/invitation"}).node, 6, 2);
    // The label starts with no term or text. The popup keeps its translatable side, through which
    // the friend count can be worded in the player's language.
    popup.friendCountTxt =
        kit::Translatable(kit::Label(panel, {.at = {0, 172}, .size = {520, 0}, .style = kit::kNumber}));
    kit::Button(panel, {.name = "Share", .at = {0, -380}, .size = {320, 108}, .term = "invite_share", .icon = "share"},
                Call(popup, &RecommendPopup::BtnShareAnother));
    kit::IconButton(panel,
                    {.name = "InvitationHelp", .at = {226, -378}, .size = 88, .icon = "hint", .disc = "pale_sky"},
                    Call(popup, &RecommendPopup::SpawnGuide));
    // Before the tiers, whose buttons the popup enables by itself.
    for (Button* button : panel.GetAllBelow<Button>()) popup.btns.push_back(button);

    // Each card is added to the column and to the popup's tiers in the same pass, which keeps the
    // two in one order. With no recommendations in the data, both stay empty.
    Node& column = kit::Column(panel, {.name = "Tiers", .at = {0, -82}}, 8);
    for (size_t index = 0; index < Content().friendRecommends.size(); ++index) {
        popup.tiers.push_back(BuildTier(popup, column, index));
    }
    return popup.node;
}

}  // namespace pup::menu
