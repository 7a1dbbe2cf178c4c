/*
 * Builds the small displays of amounts and returns references to the parts that change, so that
 * callers can update them without searching the tree. The price and video tags share TagPill and
 * differ in icon, sprite and fallback text. ProfileCardOptions and FillProfileCard are separate
 * steps: the options can go to Picture or to PictureButton, and the resulting node is then filled.
 */
#include "scenes/kit/gauges.h"

#include "data/data_controller.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {
namespace {

PillOptions TagPill(const PriceTagOptions& options, std::string icon) {
    return {.name = options.name,
            .at = options.at,
            .anchor = options.anchor,
            .size = options.size,
            .text = options.text,
            .icon = std::move(icon),
            .style = kSmall.Sized(options.size.y * 0.52f),
            .hidden = options.hidden};
}

}  // namespace

PurseParts Purse(Node& parent, const PurseOptions& options) {
    Node& node = Picture(parent, {options.name, options.at, options.anchor, {184, 60}, "ui/pill_cream"}).node;
    Node& coin = Icon(node, "coin", {14, 2}, 76, kLeft).node;
    // The number is read from the save once, here; later changes have to be written to the
    // returned label.
    Text& label = Label(node, {.name = "Coins",
                               .at = {17, 3},
                               .size = {116, 0},
                               .text = std::to_string(Save().level.playerMoney),
                               .style = kNumber});
    return {node, label, coin};
}

Captioned PriceTag(Node& parent, const PriceTagOptions& options) {
    return Pill(parent, TagPill(options, "coin"));
}

Captioned VideoTag(Node& parent, const PriceTagOptions& options) {
    PillOptions pill = TagPill(options, "video");
    pill.sprite = "ui/pill_gold";
    if (pill.text.empty()) pill.term = "kit_free";
    return Pill(parent, pill);
}

Captioned Badge(Node& parent, const BadgeOptions& options) {
    // Place and visibility belong to the outer node while the pulse runs on the dot inside, so the
    // two don't disturb each other.
    Node& node = Group(parent, {options.name, options.at, options.anchor, {42, 42}, 1, {}, options.hidden});
    Node& dot = Picture(node, {.sprite = "ui/badge"}).node;
    Pulse(dot, 0.14f, 0.9f);
    return {node, Label(dot, {.at = {0, 1}, .size = {30, 0}, .text = options.text, .style = kSmall.In(kWhite)})};
}

ProgressBarParts ProgressBar(Node& parent, const ProgressBarOptions& options) {
    Node& node = Picture(parent, {options.name, options.at, options.anchor, options.size, "ui/bar"}).node;
    // The rim is 18% of the height but at most 8. A 300 by 40 bar has a rim of 7.2 and a fill of
    // 285.6 by 25.6.
    const float rim = std::min(options.size.y * 0.18f, 8.0f);
    Image& fill =
        Picture(node, {.name = "Fill", .size = options.size - 2 * rim, .sprite = "ui/bar_" + NameOf(options.tone)});
    fill.fillAmount = options.amount;
    return {node, fill};
}

PictureOptions ProfileCardOptions(std::string name) {
    return {std::move(name), {222, -68}, kTopLeft, {316, 100}, "ui/card_cream"};
}

ProfileCardParts FillProfileCard(Node& card) {
    // The picture is built with default options; its sprite is for the caller to set through
    // `portrait`.
    Image& portrait = Picture(Group(card, {.name = "Portrait", .at = {2, 1}, .anchor = kLeft, .scale = 0.9f}), {});
    // Label puts the pivot of aligned text at its edge, so the name runs from -94 to 32, and the
    // level, aligned right at 138, from 36 to 138. Widening either makes them overlap.
    Text& name = Label(
        card,
        {.name = "Name", .at = {-94, 22}, .size = {126, 0}, .style = kBody.Sized(27), .align = Text::Align::Left});
    Text& level = Label(card, {.name = "Level",
                               .at = {138, 20},
                               .size = {102, 0},
                               .style = kCaption.In(kBerry),
                               .align = Text::Align::Right});
    Image& progress = ProgressBar(card, {.name = "DayBar", .at = {32, -15}, .size = {214, 32}}).fill;
    // Added after the bar so that it lies over the bar's left end, at 32 - 107 = -75.
    Icon(card, "star", {-76, -15}, 48);
    return {portrait, name, Translatable(level), progress};
}

}  // namespace pup::kit
