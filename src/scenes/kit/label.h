// Texts, and the pills and ribbons that carry one.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "frame/text_need_translate.h"
#include "scenes/kit/theme.h"

namespace pup::kit {

struct LabelOptions {
    std::string name = "Label";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    // With a width alone the text keeps to one line and shrinks to fit; with a height too it wraps first.
    Vec2 size{0, 0};
    // Either a term, which gives the node a `Localize`, or a plain text.
    std::string term;
    std::string text;
    TextStyle style = kBody;
    // `at` is the middle of the left or right side for a text aligned there.
    Text::Align align = Text::Align::Centre;
    bool hidden = false;
};
Text& Label(Node& parent, const LabelOptions& options);

// For rules that set a label's term as they run.
TextNeedTranslate& Translatable(Text& label);

struct PillOptions {
    std::string name = "Pill";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{140, 44};
    std::string term;
    std::string text;
    // Shown at the left end.
    std::string icon;
    std::string sprite = "ui/pill_cream";
    TextStyle style = kSmall;
    bool hidden = false;
};
// Something with a text on it: `node` is the whole.
struct Captioned {
    Node& node;
    Text& label;
};
Captioned Pill(Node& parent, const PillOptions& options);

struct RibbonOptions {
    std::string name = "Ribbon";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{460, 100};
    std::string term;
    std::string text;
    Tone tone = Tone::Berry;
};
Captioned Ribbon(Node& parent, const RibbonOptions& options);

}  // namespace pup::kit
