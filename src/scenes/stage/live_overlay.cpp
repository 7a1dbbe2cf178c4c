/*
 * Builds what lies over the picture during a live show: the badge, the field for the player's
 * comment, the chat's comments and the fan's offer. BuildLiveOverlay fills in a LiveShow that
 * exists already, giving it the hidden overlay, the place where comments appear, their terms and
 * the input. Single comments come from a template, which RegisterComment has to file before the
 * show asks for one. BuildFanDonate returns a hidden card of its own, whose slide and countdown
 * begin once it is shown. The amount on a comment's donation and on the fan's button is the same
 * LiveShow::kDonation.
 */
#include "scenes/stage/live_overlay.h"

#include "data/data_controller.h"
#include "engine/render/sprites.h"
#include "engine/scene/template.h"
#include "engine/text/localize.h"
#include "scenes/kit/kit.h"
#include "stage/audience_comment.h"
#include "stage/fan_donate.h"
#include "stage/live_show.h"

namespace pup::stage {
namespace {

constexpr int kAvatars = 8;
constexpr int kComments = 30;
constexpr int kDonationLines = 6;
constexpr float kFieldY = 52;
constexpr float kBubbleHeight = 80;
constexpr float kBubbleIndent = 52;  // leaves room for the avatar

// The sprites are numbered from zero, viewer/0 to viewer/7, unlike the terms below, which start at
// one. Both the chat and the fan's card draw their faces from this list.
std::vector<const Sprite*> Avatars() {
    std::vector<const Sprite*> avatars;
    for (int avatar = 0; avatar < kAvatars; ++avatar) avatars.push_back(FindSprite("viewer/" + std::to_string(avatar)));
    return avatars;
}

// Counting starts at one and includes the last number: "donation_" with 6 gives donation_1 to
// donation_6. The counts above must therefore match the terms in the texts, or a line would be
// asked for that has no text.
std::vector<std::string> NumberedTerms(const std::string& stem, int count) {
    std::vector<std::string> terms;
    for (int number = 1; number <= count; ++number) terms.push_back(stem + std::to_string(number));
    return terms;
}

Node& BuildBubble(Node& comment, std::string sprite, float width) {
    Node& bubble =
        kit::Picture(comment, {.name = "Bubble", .size = {width, kBubbleHeight}, .sprite = std::move(sprite)}).node;
    // With the pivot on the left edge a change of width moves the right edge alone, so the avatar
    // and the start of the text stay where they are.
    bubble.pivot.x = 0;
    return bubble;
}

Text& BubbleLine(Node& bubble, float y, kit::TextStyle style) {
    constexpr float kLongestLine = 470;
    Text& line = kit::Label(bubble, {.at = {kBubbleIndent, y},
                                     .anchor = kit::kLeft,
                                     .size = {kLongestLine, 0},
                                     .style = style,
                                     .align = Text::Align::Left});
    // What the player types ends up in such a line too, so it is shown letter by letter and tags
    // in it have no effect.
    line.markup = false;
    return line;
}

Text& AuthorLine(Node& bubble) {
    return BubbleLine(bubble, 20, kit::kCaption.In(kit::kBerry));
}

Text& SpokenLine(Node& bubble) {
    return BubbleLine(bubble, -7, kit::kBody.Sized(26));
}

// A comment holds both of its forms at once: the plain bubble and the gold one for a donation lie
// in the same place, and so do the viewer's avatar and the player's own paw. AudienceComment
// receives them all and has to leave one of each pair visible.
Node& BuildComment(Node& parent) {
    auto& comment = kit::Group(parent, {.name = "Comment"}).Add<AudienceComment>();
    // It hangs from its node, so that it shrinks upwards, away from the comment that rises into its place.
    Node& body = kit::Group(comment.node, {.name = "Body", .at = {0, -kBubbleHeight / 2}});
    kit::PopIn(body);
    comment.bubble = BuildBubble(body, "ui/card", 300);
    // These are 52 on the left for the avatar and 28 on the right, 80 in all. The longest line of
    // 470 thus asks for a bubble of 550, well over the 300 it is built with.
    comment.bubbleMargins = kBubbleIndent + 28;
    comment.author = AuthorLine(*comment.bubble);
    comment.commentText = SpokenLine(*comment.bubble);
    // Text and Localize share a node, which gives a comment two sources: a term for the viewers'
    // lines, or plain words for what the player wrote.
    comment.commentTerm = comment.commentText->node.Add<Localize>();

    Node& donation = BuildBubble(body, "ui/card_gold", 380);
    comment.donateComment = donation;
    comment.donor = AuthorLine(donation);
    SpokenLine(donation).node.Add<Localize>("show_sent");
    comment.coin =
        kit::PriceTag(
            donation,
            {.at = {-84, 2}, .anchor = kit::kRight, .size = {130, 52}, .text = std::to_string(LiveShow::kDonation)})
            .node;

    // The scale sits on a group around the picture, so the sprite can be exchanged without working
    // out its size again.
    comment.icon = kit::Picture(kit::Group(body, {.at = {6, 4}, .scale = 0.84f}), {.name = "Avatar"});
    comment.userImageSpr = Avatars();
    comment.userComment =
        kit::Picture(body, {.name = "Own", .at = {4, 2}, .size = {80, 80}, .sprite = "ui/round_berry"}).node;
    kit::Icon(*comment.userComment, "paw", {0, 3}, 56);
    return comment.node;
}

void BuildBadge(Node& overlay) {
    const kit::Captioned live = kit::Pill(overlay, {.name = "Live",
                                                    .at = {124, -68},
                                                    .anchor = kit::kTopLeft,
                                                    .size = {208, 68},
                                                    .term = "show_live",
                                                    .sprite = "ui/pill_red",
                                                    .style = kit::kBody.In(kit::kWhite)});
    // The words move right to clear the ring. Its 36 pixels around -66 end at -48, and a label of
    // 120 centred on 20 begins at -40.
    live.label.node.position.x = 20;
    live.label.node.size.x = 120;
    kit::Picture(live.node, {.at = {-66, 3}, .size = {36, 36}, .sprite = "ui/ring", .color = kit::kRose});
    // A negative amount makes the dot shrink and return instead of swelling towards the ring.
    kit::Pulse(kit::Picture(live.node, {.at = {-66, 3}, .size = {22, 22}, .sprite = "ui/dot"}).node, -0.5f);
}

void BuildCommentField(Node& overlay, LiveShow& show) {
    // One action serves both the input's submit and the send button, so a comment takes the same
    // path whichever way it is sent.
    const Action send = Call(show, &LiveShow::UserComment);
    show.userComment = kit::Input(overlay, {.name = "CommentField",
                                            .at = {-52, kFieldY},
                                            .anchor = kit::kBottom,
                                            .size = {556, 80},
                                            .placeholder = "show_say_something",
                                            .characterLimit = 32});
    show.userComment->submitted.Connect(send);
    Button& button = kit::IconButton(
        overlay, {.name = "SendComment", .at = {282, kFieldY}, .anchor = kit::kBottom, .icon = "send", .disc = "mint"},
        send);
    // It hangs from the button's face and not from the button, so it moves along when the face is
    // pressed.
    kit::Icon(kit::FaceOf(button).node, "video", {28, 32}, 48);

    // The grey disc takes its place from the send button and is made after it, so it covers the
    // button when shown. Its blocker then catches the presses that would otherwise reach the
    // button below. A new position for the button carries the disc along.
    Node& spent = kit::Picture(overlay, {.name = "NoMoreComments",
                                         .at = button.node.position,
                                         .anchor = kit::kBottom,
                                         .size = {104, 104},
                                         .sprite = "ui/round_grey",
                                         .hidden = true})
                      .node;
    kit::Icon(spent, "lock", {0, 3}, 64);
    kit::Blocker(spent);
    show.commentGrayBTN = spent;
}

}  // namespace

// The overlay starts hidden, and LiveShow gets it as liveIMG to bring it up. The order of the
// calls below is also the order of drawing.
void BuildLiveOverlay(Node& ui, LiveShow& show) {
    Node& overlay = kit::Layer(ui, "LiveOverlay");
    overlay.Hide();
    show.liveIMG = overlay;
    BuildBadge(overlay);
    // Comments come out from behind the field.
    show.commentPos = kit::Group(overlay, {.name = "Comments", .at = {-284, kFieldY + 22}, .anchor = kit::kBottom});
    show.comments = NumberedTerms("comment_", kComments);
    BuildCommentField(overlay, show);
}

// The slide is the default state of the animator, so showing the returned node is enough to start
// it. The countdown is called at the end of the slide, which keeps the half second of movement out
// of the time the player has.
Node& BuildFanDonate(Node& ui) {
    auto& fan =
        kit::Group(ui, {.name = "FanDonate", .at = {0, -202}, .anchor = kit::kTop, .hidden = true}).Add<FanDonate>();
    Node& card = kit::Picture(fan.node, {.name = "Card", .size = {660, 156}, .sprite = "ui/card_gold"}).node;
    constexpr float kSlideSeconds = 0.5f;
    Animator& animator = fan.node.Add<Animator>();
    animator.defaultState = "SlideIn";
    // The card moves within the fan's node, which itself stays put. At -840 the right edge of the
    // 660 wide card is at -510, and OutBack carries it a little past 0 before it settles.
    animator.AddState(animator.defaultState, kSlideSeconds)
        .Track(card, Channel::X, {{0, -840, Ease::OutBack}, {kSlideSeconds, 0}})
        .AtEnd(Call(fan, &FanDonate::CountDownTimeReward));
    fan.maxTime = 8;

    Node& portrait = kit::Picture(card, {.at = {-250, 2}, .size = {124, 124}, .sprite = "ui/round_cream"}).node;
    fan.coutingImage = kit::Picture(portrait, {.size = {134, 134}, .sprite = "ui/ring", .color = kit::kBerry});
    // A clockwise fill lets the ring be drawn in part, so the time left can be shown by its fill
    // alone.
    fan.coutingImage->fill = Image::Fill::Clockwise;
    fan.avtImage = kit::Picture(portrait, {.name = "Avatar", .at = {0, 5}});
    fan.fanDonateSprs = Avatars();

    constexpr auto kLeft = Text::Align::Left;
    fan.userDonateName =
        kit::Label(card, {.at = {-176, 44}, .size = {270, 0}, .style = kit::kBody.In(kit::kBerry), .align = kLeft});
    fan.fanDonateTxt = kit::Label(card, {.at = {-176, -16}, .size = {252, 80}, .style = kit::kSmall, .align = kLeft})
                           .node.Add<Localize>();
    fan.fanDonateStrings = NumberedTerms("donation_", kDonationLines);

    fan.claimReward = kit::VideoButton(
        card,
        {.name = "ClaimDonation", .at = {202, 2}, .size = {228, 84}, .text = "+" + std::to_string(LiveShow::kDonation)},
        Call(fan, &FanDonate::ClaimRewardADs));
    // The button is visible during the slide but cannot be pressed until FanDonate enables it.
    fan.claimReward->SetEnabled(false);
    // What the claimed button leaves behind.
    fan.coin = kit::Icon(card, "heart", fan.claimReward->node.position).node;
    // The heart was made after the button and would be drawn over it. Moving the button to the end
    // puts it back in front, and the heart comes to light when the button goes.
    fan.claimReward->node.MakeLastChild();
    return fan.node;
}

void RegisterComment() {
    Templates::Get().Register({LiveShow::kCommentTemplate, BuildComment});
}

}  // namespace pup::stage
