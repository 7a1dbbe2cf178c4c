// What shows an amount: the purse, prices, badges and progress.
#pragma once

#include "engine/ui/image.h"
#include "scenes/kit/label.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {

struct PurseOptions {
    std::string name = "Purse";
    // The usual place, beside a button in the top right corner.
    Vec2 at{-212, -68};
    Vec2 anchor = kTopRight;
};
struct PurseParts {
    Node& node;
    Text& label;
    Node& coin;
};
// It shows the saved coins as it is built; keeping it up to date is the rules' business.
PurseParts Purse(Node& parent, const PurseOptions& options = {});

struct PriceTagOptions {
    std::string name = "PriceTag";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{112, 42};
    std::string text;
    bool hidden = false;
};
// A coin and a number.
Captioned PriceTag(Node& parent, const PriceTagOptions& options);
// A video mark and, unless there is a text, the word "Free".
Captioned VideoTag(Node& parent, const PriceTagOptions& options);

struct BadgeOptions {
    std::string name = "Badge";
    Vec2 at{-16, -16};
    Vec2 anchor = kTopRight;
    std::string text = "!";
    bool hidden = false;
};
// A pulsing red dot, by default on its parent's corner.
Captioned Badge(Node& parent, const BadgeOptions& options = {});

struct ProgressBarOptions {
    std::string name = "ProgressBar";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{300, 40};
    // Mint, berry or gold.
    Tone tone = Tone::Mint;
    float amount = 0;
};
struct ProgressBarParts {
    Node& node;
    // Its `fillAmount` is the progress.
    Image& fill;
};
ProgressBarParts ProgressBar(Node& parent, const ProgressBarOptions& options);

// The player's card for the top left corner: its place and its picture, and then what it shows.
PictureOptions ProfileCardOptions(std::string name);
struct ProfileCardParts {
    Image& portrait;
    Text& name;
    TextNeedTranslate& level;
    Image& progress;
};
ProfileCardParts FillProfileCard(Node& card);

}  // namespace pup::kit
