/*
 * Gives popups their panel and their opening and closing animation. Panel draws the picture, then
 * the stitches, then the ribbon, so that the ribbon lies over the top seam. OpenAndClose is
 * independent of Panel: it adds the two states but neither picks a default nor hides the host
 * after closing, which is left to the caller and the `closed` action.
 */
#include "scenes/kit/dialog.h"

#include "scenes/kit/pictures.h"

namespace pup::kit {
namespace {

constexpr float kOpenSeconds = 0.32f;
constexpr float kCloseSeconds = 0.2f;

void AddStitches(Node& panel) {
    constexpr Vec2 kInset{34, 40};
    constexpr float kCornerGap = 14;
    constexpr float kLift = 4;
    // The distance from the centre to each seam. A 580 by 640 panel gives 256 by 280, so the level
    // seams are 2 * (256 - 14) = 484 long and the upright ones 2 * (280 - 14) = 532, stopping 14
    // short of the corners.
    const Vec2 half = panel.size / 2.0f - kInset;
    const auto seam = [&](Vec2 at, float halfLength, float rotation) {
        Image& stitches = Picture(panel, {.name = "Stitches",
                                          .at = at + Vec2{0, kLift},
                                          .size = {2 * (halfLength - kCornerGap), 6},
                                          .sprite = "ui/stitch",
                                          .rotation = rotation});
        stitches.preserveAspect = false;
        stitches.tiled = true;
    };
    for (float side : {-1.0f, 1.0f}) {
        seam({0, side * half.y}, half.x, 0);
        seam({side * half.x, 0}, half.y, 90);
    }
}

}  // namespace

Node& Panel(Node& parent, const PanelOptions& options) {
    Node& panel = Picture(parent, {options.name, options.at, kCentre, options.size, "ui/panel"}).node;
    AddStitches(panel);
    if (!options.title.empty()) {
        Ribbon(panel, {.at = {0, -16},
                       .anchor = kTop,
                       .size = {std::min(options.size.x - 110, 480.0f), 108},
                       .term = options.title,
                       .tone = options.tone});
    }
    return panel;
}

Animator& OpenAndClose(Node& host, Node& body, Node* dim, Action opened, Action closed) {
    Animator& animator = host.Add<Animator>();
    AnimatorState& open = animator.AddState(kOpenState, kOpenSeconds)
                              .Track(body, Channel::Scale, {{0, 0.5f, Ease::OutBack}, {kOpenSeconds, 1}})
                              .Track(body, Channel::Opacity, {{0, 0}, {kOpenSeconds / 4, 1}});
    // The body stays opaque for the first 0.14 of the 0.2 seconds, so that its shrinking is seen
    // before it fades.
    AnimatorState& close = animator.AddState(kCloseState, kCloseSeconds)
                               .Track(body, Channel::Scale, {{0, 1, Ease::InBack}, {kCloseSeconds, 0.5f}})
                               .Track(body, Channel::Opacity, {{kCloseSeconds * 0.7f, 1}, {kCloseSeconds, 0}});
    if (dim) {
        open.Track(*dim, Channel::Opacity, {{0, 0}, {kOpenSeconds / 2, 1}});
        close.Track(*dim, Channel::Opacity, {{0, 1}, {kCloseSeconds, 0}});
    }
    if (opened) open.AtEnd(std::move(opened));
    if (closed) close.AtEnd(std::move(closed));
    return animator;
}

}  // namespace pup::kit
