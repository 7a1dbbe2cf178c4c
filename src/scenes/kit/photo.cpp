/*
 * Assembles the flash, the framed photo and the multiplier bar from pictures, and returns the
 * parts that the caller has to fill in or move.
 */
#include "scenes/kit/photo.h"

#include "engine/anim/animator.h"

namespace pup::kit {

void Flash(Node& host, Action ended) {
    constexpr float kSeconds = 0.45f;
    Node& light = Wash(host, "Light", kWhite).node;
    Animator& animator = host.Add<Animator>();
    animator.defaultState = "Flash";
    // Opacity climbs to 0.95 within 0.06 seconds, then fades out over the remaining 0.39 before
    // `ended` runs.
    animator.AddState(animator.defaultState, kSeconds)
        .Track(light, Channel::Opacity, {{0, 0}, {0.06f, 0.95f, Ease::InQuad}, {kSeconds, 0}})
        .AtEnd(std::move(ended));
}

Image& Photo(Node& parent, Vec2 at, float width, float tallness) {
    constexpr Vec2 kMargins{56, 100};
    const Vec2 size{width, width * tallness};
    // At width 300 and tallness 1.5 the photo is 300 by 450 and the print 356 by 550. The rest are
    // its children, so they share its slant.
    Node& print =
        Picture(parent, {.name = "Print", .at = at, .size = size + kMargins, .sprite = "ui/photo_frame", .rotation = 3})
            .node;
    Image& photo = Picture(print, {.name = "Photo", .at = {0, 22}, .size = size});
    // The photo sits 22 above the middle, which leaves 50 + 22 = 72 below it; the paws fill 24 to
    // 64 of that.
    for (float x : {-48.0f, 0.0f, 48.0f}) Icon(print, "paw", {x, 44}, 40, kBottom).color = kRose;
    Picture(print, {.name = "Tape", .at = {22, -30}, .anchor = kTopLeft, .sprite = "ui/tape", .rotation = 42});
    Picture(print, {.name = "Tape", .at = {-22, 34}, .anchor = kBottomRight, .sprite = "ui/tape", .rotation = 42});
    return photo;
}

MultiplierBarParts MultiplierBar(Node& parent, Vec2 at, std::string sprite) {
    Node& track = Group(parent, {.name = "MultiplierBar", .at = at, .size = {400, 64}, .scale = 1.15f});
    Picture(track, {.sprite = std::move(sprite)});
    return {track, Picture(track, {.name = "Arrow", .at = {0, -44}, .sprite = "ui/multiplier_arrow"}).node};
}

}  // namespace pup::kit
