/*
 * Makes text and the pieces that carry it. Label is the base: it sets up a Text from a style and
 * adds a Localize if there is a term. Pill and Ribbon put a Label on a picture and return both,
 * with the label's room worked out from the picture's size. Translatable upgrades a finished label
 * for messages whose term is chosen later.
 */
#include "scenes/kit/label.h"

#include "engine/text/localize.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {

Text& Label(Node& parent, const LabelOptions& options) {
    Node& node = Group(parent, {options.name, options.at, options.anchor, options.size, 1, {}, options.hidden});
    // For text aligned left or right, `at` marks that edge of the box and not its middle.
    if (options.align != Text::Align::Centre) node.pivot.x = options.align == Text::Align::Left ? 0 : 1;
    Text& text = node.Add<Text>();
    text.text = options.text;
    text.fontSize = options.style.size;
    // A little under the smallest style: better small than over the edge.
    text.minFontSize = std::min(options.style.size, kSmallestText) * 0.8f;
    text.color = options.style.color;
    text.outlined = options.style.outlined;
    text.outlineColor = kInk;
    text.align = options.align;
    // A height of zero means a single line: wrapping is off and the node gets 1.6 times the font
    // size, for example 54.4 for size 34.
    text.wrap = options.size.y > 0;
    if (!text.wrap) node.size.y = options.style.size * 1.6f;
    if (!options.term.empty()) node.Add<Localize>(options.term);
    return text;
}

TextNeedTranslate& Translatable(Text& label) {
    auto& holder = label.node.Add<TextNeedTranslate>();
    holder.text = label;
    // Reuses the Localize that Label adds for a term and makes one if the label was built without,
    // so the node doesn't end up with two.
    holder.localize = label.node.Get<Localize>();
    if (!holder.localize) holder.localize = label.node.Add<Localize>();
    return holder;
}

Captioned Pill(Node& parent, const PillOptions& options) {
    Node& node = Picture(parent, {.name = options.name,
                                  .at = options.at,
                                  .anchor = options.anchor,
                                  .size = options.size,
                                  .sprite = options.sprite,
                                  .hidden = options.hidden})
                     .node;
    const float height = options.size.y;
    // The icon takes room on the left, and the label moves right by half of it. A 112 by 42 tag
    // gives up 26.04, so its label is centred at 13.02 and is 112 - 26.04 - 23.1 = 62.86 wide.
    const float iconRoom = options.icon.empty() ? 0 : height * 0.62f;
    if (!options.icon.empty()) Icon(node, options.icon, {height * 0.48f, 1}, height * 0.95f, kLeft);
    return {node, Label(node, {.at = {iconRoom / 2, height * 0.05f},
                               .size = {options.size.x - iconRoom - height * 0.55f, 0},
                               .term = options.term,
                               .text = options.text,
                               .style = options.style})};
}

Captioned Ribbon(Node& parent, const RibbonOptions& options) {
    Image& band = Picture(parent, {.name = options.name,
                                   .at = options.at,
                                   .anchor = options.anchor,
                                   .size = options.size,
                                   .sprite = "ui/ribbon_" + NameOf(options.tone)});
    // Borders, title offset, side margins and font size all follow this one ratio, so the ribbon
    // keeps its proportions at any height. It needs a sprite with a height above zero.
    const float scale = options.size.y / band.sprite->Size().y;
    band.borderScale = scale;
    return {band.node, Label(band.node, {.name = "Title",
                                         .at = {0, 11 * scale},
                                         .size = {options.size.x - 130 * scale, 0},
                                         .term = options.term,
                                         .text = options.text,
                                         .style = kTitle.Sized(36 * scale)})};
}

}  // namespace pup::kit
