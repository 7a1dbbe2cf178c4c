// The pieces of a result screen: the camera's flash, the photo, and the bar that multiplies a reward.
#pragma once

#include "scenes/kit/pictures.h"

namespace pup::kit {

// Whitens `host` for a moment whenever it is shown, and then calls `ended`.
void Flash(Node& host, Action ended);

// A print taped up at a slant. Gives its picture, of that width and `tallness` times as high, for the rules to fill in.
Image& Photo(Node& parent, Vec2 at, float width, float tallness = 1.5f);

struct MultiplierBarParts {
    // 400 wide, in five bands painted x2, x3, x5, x3 and x2.
    Node& track;
    // A child of the track.
    Node& arrow;
};
MultiplierBarParts MultiplierBar(Node& parent, Vec2 at, std::string sprite = "ui/multiplier_bar");

}  // namespace pup::kit
