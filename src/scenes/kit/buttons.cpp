/*
 * Builds everything that can be pressed, and the layers that stop presses. Button and IconButton
 * both go through PictureButton, which makes an outer node with the pup::Button on it and a face
 * picture below, joined by a PressFeedback. They then add icons and text to that face, found again
 * through FaceOf. PressArea skips the face and the feedback and puts a bare button on a group.
 */
#include "scenes/kit/buttons.h"

#include "engine/render/sprites.h"
#include "scenes/kit/press_feedback.h"

namespace pup::kit {
namespace {

constexpr float kFingertip = 72;

pup::Button& AddButton(Node& node, Action action) {
    auto& button = node.Add<pup::Button>();
    if (action) button.clicked.Connect(std::move(action));
    return button;
}

// Needs a button made by PictureButton or by something built on it. PressArea adds no
// PressFeedback, so its buttons must not be passed here or to FaceOf.
PressFeedback& FeedbackOf(const pup::Button& button) {
    return *Ref(button.node.Get<PressFeedback>());
}

void AddIconAndText(Node& face, const ButtonOptions& options) {
    const float height = options.size.y;
    const float lift = height * 0.07f;
    // Text is left out just when there is an icon, no term or text, and a width of at most twice
    // the height. A 300 by 100 button with an icon alone still gets an empty label, which can be
    // filled later; a 200 by 100 one gets a centred icon.
    const bool hasText =
        !options.term.empty() || !options.text.empty() || options.icon.empty() || options.size.x > 2 * height;
    const float side = options.iconAfter ? 1 : -1;
    const float iconRoom = options.icon.empty() ? 0 : height * 0.66f;
    if (!options.icon.empty()) {
        // At 300 by 100 with the icon in front, it stands at -(150 - 62) = -88 and is 70 wide, so
        // it ends at -53. The label is 300 - 66 - 62 = 172 wide around 33 and begins at that same
        // -53.
        const float x = hasText ? side * (options.size.x / 2 - height * 0.62f) : 0;
        Icon(face, options.icon, {x, lift}, height * 0.7f);
    }
    if (!hasText) return;

    const TextStyle style = options.tone == Tone::Cream ? kBody.Sized(height * 0.34f) : kTitle.Sized(height * 0.41f);
    Text& label = Label(face, {.at = {-side * iconRoom / 2, lift},
                               .size = {options.size.x - iconRoom - height * 0.62f, 0},
                               .term = options.term,
                               .text = options.text,
                               .style = style});
    if (options.tone == Tone::Grey) label.outlineColor = kGreyInk;
}

}  // namespace

pup::Button& PictureButton(Node& parent, const PictureOptions& options, Action action) {
    Node& node = Group(parent, {.name = options.name, .at = options.at, .anchor = options.anchor});
    Image& face = Picture(node, {"Face", {0, 0}, kCentre, options.size, options.sprite, options.color});
    // The picture is switched off when there is no sprite, but its node stays active, so children
    // added to the face still show.
    face.SetEnabled(!options.sprite.empty());
    // The size has to be copied before Stretch ties the face to this node, which was made without
    // a size. Rotation and hiding are set here and not on the face, so they apply once, to the
    // button as a whole.
    node.size = face.node.size;
    node.rotation = options.rotation;
    node.SetActive(!options.hidden);
    face.node.Stretch();

    pup::Button& button = AddButton(node, std::move(action));
    // Small buttons get a reach for what they lack of a fingertip, half of it for each side: 40 by
    // 100 gives (72 - 40) / 2 = 16 across and 0 upwards.
    button.reach = {std::max(0.0f, kFingertip - node.size.x) / 2, std::max(0.0f, kFingertip - node.size.y) / 2};
    node.Add<PressFeedback>(button, face);
    return button;
}

pup::Button& Button(Node& parent, const ButtonOptions& options, Action action) {
    pup::Button& button = PictureButton(parent,
                                        {.name = options.name,
                                         .at = options.at,
                                         .anchor = options.anchor,
                                         .size = options.size,
                                         .sprite = "ui/button_" + NameOf(options.tone),
                                         .hidden = options.hidden},
                                        std::move(action));
    Image& face = FaceOf(button);
    // Scales the sprite's borders with the button's height, so a button half as high as its sprite
    // gets borders half as thick. The sprite must be set by now.
    face.borderScale = options.size.y / face.sprite->Size().y;
    AddIconAndText(face.node, options);
    if (options.greysWhenDisabled) FeedbackOf(button).GreyWhenDisabled(FindSprite("ui/button_grey"));
    return button;
}

pup::Button& VideoButton(Node& parent, ButtonOptions options, Action action) {
    options.icon = "video";
    options.tone = Tone::Gold;
    return Button(parent, options, std::move(action));
}

pup::Button& IconButton(Node& parent, const IconButtonOptions& options, Action action) {
    const float size = options.size;
    pup::Button& button = PictureButton(parent,
                                        {.name = options.name,
                                         .at = options.at,
                                         .anchor = options.anchor,
                                         .size = {size, size},
                                         .sprite = "ui/round_" + options.disc,
                                         .hidden = options.hidden},
                                        std::move(action));
    Node& face = FaceOf(button).node;
    const bool captioned = !options.term.empty();
    // With a caption the icon moves up a little, from 0.03 to 0.06 of the size, to make room at
    // the foot.
    if (!options.icon.empty()) Icon(face, options.icon, {0, size * (captioned ? 0.06f : 0.03f)}, size * 0.74f);
    if (captioned) {
        Pill(face, {.name = "Caption",
                    .at = {0, -size * 0.42f},
                    .size = {std::max(size * 1.12f, options.captionWidth), 36},
                    .term = options.term,
                    .sprite = "ui/pill_white",
                    .style = kCaption});
    }
    if (options.greysWhenDisabled) FeedbackOf(button).GreyWhenDisabled(FindSprite("ui/round_grey"));
    return button;
}

pup::Button& SettingsButton(Node& parent, Action action) {
    return IconButton(parent, {.name = "Settings", .at = {-60, -68}, .anchor = kTopRight, .icon = "settings"},
                      std::move(action));
}

pup::Button& CloseButton(Node& panel, std::string name, Action action) {
    return IconButton(
        panel,
        {.name = std::move(name), .at = {-24, -30}, .anchor = kTopRight, .size = 84, .icon = "close", .disc = "red"},
        std::move(action));
}

pup::Button& PressArea(Node& parent, const GroupOptions& options, Action action) {
    Node& node = Group(parent, options);
    // Stretches for exactly {0, 0}; a size with one side zero is kept as given.
    if (options.size == Vec2{0, 0}) node.Stretch();
    return AddButton(node, std::move(action));
}

Node& Blocker(Node& parent, std::string name) {
    return Layer(parent, std::move(name)).Add<pup::Blocker>().node;
}

Node& Dim(Node& parent, std::string name) {
    return Wash(parent, std::move(name), kDim).node.Add<pup::Blocker>().node;
}

Image& FaceOf(const pup::Button& button) {
    return FeedbackOf(button).face;
}

// The button must have a Text somewhere below it, which an icon button without a term does not.
Text& LabelOf(const pup::Button& button) {
    return *Ref(button.node.GetBelow<Text>());
}

}  // namespace pup::kit
