/*
 * Builds the end of a stream, from the dog's pose to the choice of reward. When the show signals
 * that it has ended, StreamPhoto poses the sitters; the shutter button then takes the picture, and
 * the hidden layout holds the developed photo and the reward bar. The show's second signal, over,
 * goes to EndingCaculateReward, which from then on owes the takings. Everything is connected while
 * the scene is built, so BuildResult must run before the show can end. BuildSky is shared with the
 * level-up panel.
 */
#include "scenes/stage/result.h"

#include "scenes/kit/kit.h"
#include "scenes/stage/layout.h"
#include "stage/ending_caculate_reward.h"
#include "stage/live_show.h"
#include "stage/stream_photo.h"

namespace pup::stage {
namespace {

constexpr int kStreamReward = 500;

// It lies under the foods, which stand on its shelf.
void BuildBackdrop(Node& layout, StreamPhoto& photo) {
    Node& backdrop = kit::Layer(layout, "Backdrop", order::kOverlay);
    BuildSky(backdrop, "show/photo_sky");
    kit::Sunburst(backdrop, {0, 190}, 760, kit::kWhite);
    kit::Picture(backdrop, {.name = "Shelf", .at = {0, -218}, .sprite = "show/shelf"});
    Node& print = kit::Group(backdrop, {.name = "Snapshot", .at = {0, 184}});
    photo.photoDogImg = kit::Photo(print, {0, 0}, 390, 1.1f);
    kit::Ribbon(print, {.at = {0, 300}, .size = {500, 100}, .term = "result_title"});

    constexpr float kSeconds = 0.45f;
    // The animation is the default state, so it plays when the layout is shown. The photo is
    // loaded at time 0, so the print does not grow in with an empty picture. Its scale falls from
    // 1.8 and dips slightly below 1 before settling there.
    Animator& animator = print.Add<Animator>();
    animator.defaultState = "Develop";
    animator.AddState(animator.defaultState, kSeconds)
        .Event(0, Call(photo, &StreamPhoto::LoadPhotoDogImg))
        .Track(print, Channel::Scale, {{0, 1.8f, Ease::OutBack}, {kSeconds, 1}});
}

// The arrow goes from -192 to 192 in 0.9 seconds and back in the same time. It ends where it
// began, so the loop has no jump, and the easing makes it slowest at the ends and fastest in the
// middle.
void SwingArrow(Node& arrow) {
    constexpr float kReach = 192;
    constexpr float kSeconds = 1.8f;
    Animator& animator = arrow.Add<Animator>();
    animator.defaultState = "Swing";
    animator.AddState(animator.defaultState, kSeconds)
        .Track(arrow, Channel::X,
               {{0, -kReach, Ease::InOutSine}, {kSeconds / 2, kReach, Ease::InOutSine}, {kSeconds, -kReach}})
        .Loop();
}

void BuildTakings(EndingCaculateReward& ending, Node& parent) {
    // The takings share the group with the bar and the buttons but start hidden, as they would lie
    // across them.
    Node& takings = kit::Group(parent, {.name = "Takings", .hidden = true});
    kit::PopIn(takings);
    kit::Sunburst(takings, {0, 0}, 420);
    kit::Pulse(kit::WorldSprite(takings, {.at = {0, 36}, .sprite = "ui/coin_heap", .scale = 0.8f}).node, 0.05f);
    ending.takings = takings;
    ending.takingsText = kit::Label(takings, {.name = "Amount", .at = {0, -92}, .style = kit::kHuge.In(kit::kGold)});
}

EndingCaculateReward& BuildRewardBar(Node& layout) {
    auto& ending = kit::Layer(layout, "Reward").Add<EndingCaculateReward>();
    ending.reward = kStreamReward;
    Node& choice = kit::Group(ending.node, {.name = "Choice", .at = {0, -450}});

    BuildTakings(ending, choice);

    const kit::MultiplierBarParts bar = kit::MultiplierBar(choice, {0, 90}, "ui/stream_multiplier_bar");
    // Track and arrow are handed over together, because the multiplier depends on where the arrow
    // stands along the track.
    ending.caculateBar = bar.track;
    ending.arrow = bar.arrow;
    SwingArrow(bar.arrow);

    Button& plain = kit::Button(
        choice, {.name = "ClaimPlain", .at = {-176, -74}, .size = {280, 108}, .icon = "coin", .tone = kit::Tone::Mint},
        Call(ending, &EndingCaculateReward::ClaimNormalReward));
    Button& video = kit::VideoButton(choice, {.name = "ClaimMultiplied", .at = {150, -74}, .size = {330, 108}},
                                     Call(ending, &EndingCaculateReward::ClaimXBtn));
    ending.claimText = kit::LabelOf(plain);
    ending.claimXText = kit::LabelOf(video);
    ending.coinNormal = plain.node;
    ending.coinPosX = video.node;
    ending.allBtn = {plain, video};
    // The delay of 0.6 lets the print finish developing, which takes 0.45, before there is
    // something to press.
    for (Node* part : {&bar.track, &plain.node, &video.node}) kit::PopIn(*part, 0.6f);
    return ending;
}

}  // namespace

// The sky is enlarged until it covers its parent, keeping its proportions and never shrinking. A
// sprite of 1000 by 1600 in a parent of 1200 by 1600 needs 1.2 and 1.0; the larger is used for
// both sides, giving 1200 by 1920. The parent's size is read once, so it must be known before this
// call.
Image& BuildSky(Node& parent, std::string sprite) {
    Image& sky = kit::Picture(parent, {.name = "Sky", .sprite = std::move(sprite)});
    const Vec2 needed = parent.RectSize() / sky.node.size;
    sky.node.size *= std::max({1.0f, needed.x, needed.y});
    return sky;
}

// The shutter, the layout and the flash all start hidden. The show receives the shutter, to offer
// it at the right moment, while the photo receives the layout and the flash, which follow once the
// picture is taken.
void BuildResult(const Frame& frame, LiveShow& show, Node& table) {
    auto& photo = frame.world.AddChild("StreamPhoto").Add<StreamPhoto>();
    photo.sitters = {show.player, table};
    show.ended.Connect(photo, &StreamPhoto::Pose);
    // Below the part of the screen that is photographed.
    Button& shutter = kit::Button(frame.ui,
                                  {.name = "TakePhoto",
                                   .at = {0, 92},
                                   .anchor = kit::kBottom,
                                   .size = {440, 116},
                                   .term = "result_take_photo",
                                   .icon = "camera",
                                   .hidden = true},
                                  Call(photo, &StreamPhoto::TakingPicture));
    // It waits until the dog has all but taken its pose.
    kit::PopIn(shutter.node, 0.4f);
    show.takePictureBtn = shutter.node;

    Node& layout = kit::Layer(frame.ui, "PhotoLayout");
    layout.Hide();
    photo.takingPictureLayout = layout;
    BuildBackdrop(layout, photo);
    show.over.Connect(BuildRewardBar(layout), &EndingCaculateReward::OweTakings);

    Node& flash = kit::Layer(frame.ui, "Flash", kit::layer::kOverSceneUi);
    flash.Hide();
    // The flash hides its own layer when it is through, so showing the layer again is enough to
    // play it anew.
    kit::Flash(flash, Call(flash, &Node::Hide));
    photo.flashObj = flash;
}

}  // namespace pup::stage
