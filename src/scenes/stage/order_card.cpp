/*
 * Builds the card with a viewer's order and the popup that gives a hint about it. The card is
 * offered as a template, so nothing is made until OrderCardTemplate's result is put to use, and
 * the popup in turn is a template kept by the card. GameplayQuest receives the parts together with
 * two looks, plain and Christmas, and can change the card from one to the other by swapping
 * sprites and colours. The builders dress the card in its plain look.
 */
#include "scenes/stage/order_card.h"

#include "engine/render/sprites.h"
#include "scenes/kit/kit.h"
#include "stage/gameplay_quest.h"
#include "stage/gp_quest_hint.h"

namespace pup {
namespace {

// The picture returned has no sprite yet; the popup sets it to what was ordered. Scaling and
// bobbing act on the holder around it, so neither is disturbed when the sprite changes.
Image& BuildHintItem(Node& row, std::string name, std::string caption) {
    Node& item = kit::Picture(row, {.name = std::move(name), .size = {226, 240}, .sprite = "ui/card"}).node;
    kit::Picture(item, {.size = {210, 210}, .sprite = "ui/glow", .color = kit::kGold.WithAlpha(0.6f)});
    kit::Pill(item, {.anchor = kit::kBottom, .size = {190, 50}, .term = std::move(caption), .sprite = "ui/pill_lilac"});
    Node& holder = kit::Group(item, {.at = {0, 10}, .scale = 1.5f});
    kit::Bob(holder, 5);
    return kit::Picture(holder, {.name = "Ordered"});
}

Node& BuildHint(Node& parent) {
    auto [hint, panel] = kit::Popup<GPQuestHint>(parent, {.name = "OrderHint",
                                                          .size = {600, 520},
                                                          .title = "order_hint_title",
                                                          .tone = kit::Tone::Lilac,
                                                          .closeButton = "CloseHint"});
    kit::Label(panel, {.at = {0, 146}, .size = {480, 0}, .term = "order_hint_text"});
    // Two items of 226 with 24 between them take 476 of the row's 500.
    Node& row = kit::Row(panel, {.at = {0, -40}, .size = {500, 240}}, 24);
    hint.itemImg1 = BuildHintItem(row, "TeaItem", "order_hint_tea");
    hint.itemImg2 = BuildHintItem(row, "DishItem", "order_hint_dish");
    // The builder returns the inner picture, so the item around it is looked up by name. The names
    // here must stay the same as in the two calls above, as the tick below is attached to what is
    // found.
    hint.item1 = row.Find("TeaItem");
    hint.item2 = row.Find("DishItem");
    hint.checkDone = kit::Icon(*hint.item1, "tick", {-18, -18}, 84, kit::kTopRight).node;
    return hint.node;
}

// The plain sprite comes first and the Christmas one second: "card" gives order/card_plain and
// order/card_christmas. The colour pairs in GiveLooks follow the same order, and one turned round
// would mix the two looks.
GameplayQuest::Looks<const Sprite*> Frames(const std::string& part) {
    return {FindSprite("order/" + part + "_plain"), FindSprite("order/" + part + "_christmas")};
}

void GiveLooks(GameplayQuest& card) {
    constexpr Color kFirGreen = Color::Hex(0x2F6B50);
    card.khungSp = Frames("card");
    card.khungCoinSp = Frames("coins");
    card.khungChatSp = Frames("speech");
    card.colorForMissionNameTextOutline = {kit::kInk, Color::Hex(0x7A1F2B)};
    card.colorForMissionCommand = {kit::kInk, kFirGreen};
    card.colorCoin = {kit::kInk, kit::kWhite};
}

void BuildWording(GameplayQuest& card, Node& body) {
    // No size is given here or for the coins, so these parts go by their sprites. The two looks of
    // a part should therefore be drawn to the same measure, or the labels placed on them will no
    // longer fit.
    card.khungChat = kit::Picture(body, {.name = "Speech", .at = {-72, -4}, .sprite = "order/speech_plain"});
    Node& speech = card.khungChat->node;
    card.viewerName = kit::Label(speech, {.name = "Viewer", .at = {0, 50}, .size = {400, 0}, .style = kit::kSmall});
    card.gpQuest = kit::Label(speech, {.name = "Wording", .at = {0, -19}, .size = {408, 106}, .style = kit::kBody});
}

void BuildRewardAndButtons(GameplayQuest& card, Node& body) {
    card.khungCoin = kit::Picture(body, {.name = "Coins", .at = {232, 36}, .sprite = "order/coins_plain"});
    kit::Icon(card.khungCoin->node, "coin", {0, 30}, 62);
    card.questCoin = kit::Label(card.khungCoin->node, {.at = {0, -16}, .size = {104, 0}, .style = kit::kNumber});

    Button& hint = kit::IconButton(body, {.name = "OrderHintButton", .at = {232, -62}, .size = 92, .icon = "hint"},
                                   Call(card, &GameplayQuest::ActiveHintPopup));
    // The video mark is kept apart from the button, so it can be hidden when a hint costs no
    // video.
    card.adsHintObj = kit::Icon(kit::FaceOf(hint).node, "video", {38, -22}, 54).node;
    card.closeButton = kit::CloseButton(body, "CloseOrder", Call(card, &GameplayQuest::CloseGPQuest)).node;
    // The kit's own place for a close button is overridden, which draws it in from the card's
    // corner.
    card.closeButton->position = {-10, -14};
    card.closeButton->SetScale(0.85f);

    // The stamp lies at nearly the same spot as the hint button and is made after it. It is shown
    // when the order is done, and pops in at that moment because the animation waits on the hidden
    // node.
    card.missionDone = kit::WorldSprite(body, {.name = "Stamp",
                                               .at = {230, -68},
                                               .sprite = "order/stamp",
                                               .scale = 0.86f,
                                               .rotation = -10,
                                               .hidden = true})
                           .node;
    kit::PopIn(*card.missionDone);
}

Node& BuildCard(Node& parent) {
    auto& card = kit::Group(parent, {.name = "OrderCard"}).Add<GameplayQuest>();
    // It hangs below its node, so that it clears the top row while it pays, and covers the step bar instead.
    card.khung = kit::Picture(card.node, {.name = "Card", .at = {0, -104}, .sprite = "order/card_plain"});
    Node& body = card.khung->node;
    // Presses that miss the card's buttons end here instead of reaching what lies behind the card.
    kit::Blocker(body);
    // The snow is added before the wording, the ribbon and the buttons, so they stand in front of
    // it. It is built for the plain look as well, and GameplayQuest has to hide it there.
    card.decoreForXMas = kit::WorldSprite(body, {.name = "Snow", .sprite = "order/snow"}).node;
    BuildWording(card, body);
    card.missionNameText = kit::Ribbon(body, {.at = {-100, 106}, .size = {370, 78}, .term = "order_title"}).label;
    BuildRewardAndButtons(card, body);
    GiveLooks(card);
    // The popup is built from this when the hint is opened, and not along with the card.
    card.hintPopup = {"Prefabs/OrderHint", BuildHint};
    return card.node;
}

}  // namespace

Template OrderCardTemplate() {
    return {"Prefabs/OrderCard", BuildCard};
}

}  // namespace pup
