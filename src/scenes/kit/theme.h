// The kit's vocabulary: its colours, its text styles and the anchors of a rectangle.
#pragma once

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace pup::kit {

constexpr Color kWhite{};
constexpr Color kInk = Color::Hex(0x5A3130);
constexpr Color kSoftInk = Color::Hex(0x96695C);
constexpr Color kCream = Color::Hex(0xFFF8EA);
constexpr Color kBerry = Color::Hex(0xE4567F);
constexpr Color kRose = Color::Hex(0xFFC2CE);
constexpr Color kMint = Color::Hex(0x6FD6B4);
constexpr Color kGold = Color::Hex(0xFFD24D);
constexpr Color kSky = Color::Hex(0x7CCBF5);
constexpr Color kLilac = Color::Hex(0xB99CF2);
constexpr Color kTomato = Color::Hex(0xF8594F);
constexpr Color kGreyInk = Color::Hex(0xA8928B);
constexpr Color kDim = Color::Hex(0x4A2630, 0.62f);

// The colour of a button or a ribbon. Berry is the main action, mint the second, gold a video. Cream, grey and
// Christmas are for buttons only.
enum class Tone { Berry, Mint, Gold, Sky, Lilac, Red, Cream, Grey, Christmas };

struct TextStyle {
    float size;
    Color color = kInk;
    bool outlined = false;

    constexpr TextStyle Sized(float other) const { return {other, color, outlined}; }
    constexpr TextStyle In(Color other) const { return {size, other, outlined}; }
};

constexpr float kSmallestText = 19;

// In ink, for light panels.
constexpr TextStyle kHeading{38};
constexpr TextStyle kBody{29};
constexpr TextStyle kNumber{31};
constexpr TextStyle kSmall{23};
constexpr TextStyle kNote{23, kSoftInk};
constexpr TextStyle kCaption{20};
constexpr TextStyle kClock{48, kBerry};
// Edged in ink, for anywhere.
constexpr TextStyle kHuge{76, kWhite, true};
constexpr TextStyle kTitle{42, kWhite, true};
constexpr TextStyle kOverArt{28, kWhite, true};
constexpr TextStyle kReward{56, kGold, true};

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

}  // namespace pup::kit
