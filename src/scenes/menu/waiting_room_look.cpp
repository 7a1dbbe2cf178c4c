/*
 * Builds the start-live buttons and everything the waiting room shows, then hands it all to one
 * WaitingRoom component. That component gets lists of what to hide, the overlay to show, the chat
 * panel, the template and starting place of the order, and the making button. Pressing start-live
 * calls StartLiveButton, and the making button later calls StartGamePlay. The room must be built
 * first, since its homeThings are among what gets hidden.
 */
#include "scenes/menu/waiting_room_look.h"

#include "menu/comment.h"
#include "menu/comment_panel.h"
#include "menu/waiting_room.h"
#include "scenes/stage/order_card.h"

namespace pup::menu {
namespace {

constexpr Vec2 kMainButtonAt{0, 96};
constexpr Vec2 kMainButtonSize{424, 130};
constexpr int kChatLines = 20;

// Overwrites place, anchor and size, so the making button appears exactly where the start-live
// button was. Callers only choose name, text and look.
Button& MainButton(Node& parent, kit::ButtonOptions options, Action action) {
    options.at = kMainButtonAt;
    options.anchor = kit::kBottom;
    options.size = kMainButtonSize;
    return kit::Button(parent, options, std::move(action));
}

void BuildStartLiveButtons(const Frame& frame, WaitingRoom& waiting) {
    // The plain and the festive button are the same apart from the tone, and both call
    // StartLiveButton. They share one spot, and WaitingRoom holds each in a field of its own.
    const auto build = [&](kit::Tone tone) -> Button& {
        return MainButton(frame.buttons,
                          {.name = "StartLive", .term = "menu_start_live", .icon = "on_air", .tone = tone},
                          Call(waiting, &WaitingRoom::StartLiveButton));
    };
    waiting.startLiveStreamTrans = build(kit::Tone::Berry).node;
    Button& festive = build(kit::Tone::Christmas);
    kit::WorldSprite(kit::FaceOf(festive).node, {.at = {168, 54}, .sprite = "menu/holly", .rotation = -18});
    waiting.startLiveStreamxMas = festive.node;
}

// The camera's view of the dog, with a sign where the order will be.
Node& BuildOverlay(const Frame& frame) {
    Node& overlay = kit::Layer(frame.scene.canvas, "WaitingRoom");
    overlay.Hide();
    for (const Vec2 corner : {kit::kTopLeft, kit::kTopRight, kit::kBottomLeft, kit::kBottomRight}) {
        // Turns an anchor into the direction towards the middle of the screen. The top left, {0,
        // 1}, gives {1, -1}, so its mark sits at {28, -144}; the bottom right, {1, 0}, gives {-1,
        // 1} and {-28, 28}. The top marks keep a larger distance from the edge.
        const Vec2 inwards = Vec2{1, 1} - 2.0f * corner;
        Node& mark = kit::Group(overlay, {.at = inwards * Vec2{28, corner.y > 0 ? 144 : 28}, .anchor = corner});
        // One sprite serves all four corners by mirroring. The top left gets a scale of {1, 1} and
        // is the way it is drawn; the others flip one axis or both.
        kit::WorldSprite(mark, {.sprite = "menu/corner"}).node.scale = {inwards.x, -inwards.y};
    }

    Node& sign = kit::Group(overlay, {.name = "Sign", .at = {0, -270}, .anchor = kit::kTop});
    kit::PopIn(sign);
    kit::Ribbon(sign, {.size = {520, 112}, .term = "waiting_title", .tone = kit::Tone::Lilac});
    float seconds = 0.7f;
    for (const float x : {-52.0f, 0.0f, 52.0f}) {
        // The periods are 0.7, 0.79 and 0.88 seconds, so the hearts drift out of step instead of
        // moving as one.
        kit::Bob(kit::Icon(sign, "heart", {x, -88}, 44).node, 14, seconds);
        seconds += 0.09f;
    }

    // On the table, which is in the world: the middle of the canvas is the same spot on every screen.
    Node& gear = kit::Group(overlay, {.name = "Gear", .order = kGearOrder});
    // The gear's order of 1 lies between the table's 0 and the dog's 2, so these stand on the
    // table but behind the dog. The delays let the light appear shortly before the microphone.
    kit::PopIn(kit::WorldSprite(gear, {.at = {-296, -312}, .sprite = "menu/ring_light"}).node, 0.1f);
    kit::PopIn(kit::WorldSprite(gear, {.at = {284, -330}, .sprite = "menu/microphone"}).node, 0.25f);
    return overlay;
}

// The viewer number picks the portrait. The points value is how far the bubble may climb, and the
// flag tells whether it vanishes when it gets there.
void BuildBubble(Node& panel, int viewer, size_t points, bool leaves) {
    const kit::Captioned bubble = kit::Pill(
        panel, {.name = "Bubble", .size = {440, 60}, .sprite = "ui/pill_white", .style = kit::kSmall, .hidden = true});
    kit::Picture(bubble.node,
                 {.at = {6, 6}, .anchor = kit::kLeft, .size = {78, 78}, .sprite = "viewer/" + std::to_string(viewer)});
    // Moves the text right and limits its width, to keep it clear of the portrait at the left end.
    bubble.label.node.position.x = 14;
    bubble.label.node.size.x = 368;
    auto& comment = bubble.node.Add<Comment>();
    comment.comment = kit::Translatable(bubble.label);
    comment.maxPos = points;
    comment.disableAfterDone = leaves;
}

// Five bubbles climb three points from below the screen: the first two leave at the top, and the others fill the
// points.
CommentPanel& BuildChat(const Frame& frame) {
    Node& chat = kit::Layer(frame.scene.canvas, "Chat");
    auto& panel =
        kit::Group(chat, {.name = "CommentPanel", .at = {0, -60}, .anchor = kit::kBottom}).Add<CommentPanel>();
    // Listed from the lowest to the highest, which is the order that the bubbles climb. The points
    // belong to the chat layer and not to the panel, so they are measured from the bottom of the
    // screen.
    for (const Vec2 point : {Vec2{-6, 196}, Vec2{14, 260}, Vec2{-6, 324}}) {
        panel.points.push_back(kit::Group(chat, {.name = "Point", .at = point, .anchor = kit::kBottom}));
    }
    // Makes the terms "waiting_chat_0" to "waiting_chat_19", so raising the count needs matching
    // translations.
    for (int line = 0; line < kChatLines; ++line) panel.comments.push_back("waiting_chat_" + std::to_string(line));

    constexpr int kLeaving = 2;
    int viewer = 0;
    while (viewer < kLeaving) BuildBubble(panel.node, viewer++, panel.points.size(), true);
    // Viewers 2, 3 and 4 get 3, 2 and 1 points: the first to stay climbs to the top and each later
    // one stops a place lower, so no two rest on the same point.
    for (size_t points = panel.points.size(); points > 0; --points) BuildBubble(panel.node, viewer++, points, false);
    return panel;
}

}  // namespace

void BuildWaitingRoom(const Frame& frame, const Room& room) {
    Node& canvas = frame.scene.canvas;
    auto& waiting = frame.root.AddChild("WaitingRoomRules").Add<WaitingRoom>();
    frame.menu.waitingRoom = waiting;
    BuildStartLiveButtons(frame, waiting);
    waiting.deActiveObjects = room.homeThings;
    // Hides the whole button layer, which includes the start-live buttons built above.
    waiting.deActiveButton = {frame.buttons};
    waiting.watingObject = BuildOverlay(frame);
    waiting.commentPanel = BuildChat(frame);
    waiting.missionRequest = OrderCardTemplate();
    // Anchored at the top right and 380 further right, so the order starts outside the screen.
    waiting.missionPos = kit::Group(canvas, {.name = "OrderStart", .at = {380, -202}, .anchor = kit::kTopRight});
    // Placed on the canvas and not among frame.buttons, since it would otherwise be hidden along
    // with that layer.
    waiting.makingbtn = MainButton(canvas,
                                   {.name = "Making",
                                    .term = "menu_making",
                                    .icon = "forward",
                                    .iconAfter = true,
                                    .tone = kit::Tone::Mint,
                                    .hidden = true},
                                   Call(waiting, &WaitingRoom::StartGamePlay));
}

}  // namespace pup::menu
