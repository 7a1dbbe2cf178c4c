/*
 * Turns option structs into nodes with the matching component. `Group` does the shared work of
 * placing, scaling, ordering and hiding, and the other builders add their image, sprite or
 * skeleton to the node it returns. Sprites are looked up by name when a node is built, while an
 * empty name leaves the component without one.
 */
#include "scenes/kit/pictures.h"

#include <array>

#include "engine/render/draw_group.h"
#include "engine/render/sprites.h"

namespace pup::kit {

Node& Group(Node& parent, const GroupOptions& options) {
    Node& node = parent.AddChild(options.name, options.at);
    node.SetAnchor(options.anchor);
    node.size = options.size;
    node.SetScale(options.scale);
    // Tests whether an order was given, not its value, so an order of 0 still adds a draw group.
    if (options.order) node.Add<DrawGroup>().sortingOrder = options.order;
    if (options.hidden) node.Hide();
    return node;
}

Node& Layer(Node& parent, std::string name, std::optional<int> order) {
    Node& node = Group(parent, {.name = std::move(name), .order = order});
    // Stretching comes after `Group`, which has just set a centre anchor and no size.
    node.Stretch();
    return node;
}

Image& Picture(Node& parent, const PictureOptions& options) {
    Node& node = Group(parent, {options.name, options.at, options.anchor, options.size, 1, {}, options.hidden});
    node.rotation = options.rotation;
    Image& image = node.Add<Image>();
    image.color = options.color;
    image.preserveAspect = true;
    // Without a sprite there is no size or border to read: the size stays as given, and a sprite
    // filled in later is fitted with its aspect kept, even a nine-slice.
    if (options.sprite.empty()) return image;

    image.sprite = FindSprite(options.sprite);
    // Only a size of zero both ways takes the sprite's own; with one side given, the other stays
    // 0.
    if (options.size == Vec2{0, 0}) node.size = image.sprite->Size();
    const Border& border = image.sprite->border;
    image.preserveAspect = border.IsEmpty();
    // Corners that would not fit shrink together, so that a low pill stays round.
    const float corners = border.top + border.bottom;
    // With borders of 30 above and below, a height of 44 gives a scale of 44 / 60, about 0.73.
    if (node.size.y > 0 && node.size.y < corners) image.borderScale = node.size.y / corners;
    return image;
}

Image& Icon(Node& parent, std::string_view icon, Vec2 at, float size, Vec2 anchor) {
    return Picture(
        parent,
        {.name = "Icon", .at = at, .anchor = anchor, .size = {size, size}, .sprite = "icon/" + std::string(icon)});
}

Image& Wash(Node& parent, std::string name, Color color) {
    Image& image = Layer(parent, std::move(name)).Add<Image>();
    image.color = color;
    return image;
}

SpriteRenderer& WorldSprite(Node& parent, const SpriteOptions& options) {
    Node& node =
        Group(parent, {.name = options.name, .at = options.at, .scale = options.scale, .hidden = options.hidden});
    node.rotation = options.rotation;
    SpriteRenderer& renderer = node.Add<SpriteRenderer>();
    if (!options.sprite.empty()) renderer.sprite = FindSprite(options.sprite);
    renderer.sortingOrder = options.order;
    renderer.color = options.color;
    return renderer;
}

Skeleton& Rig(Node& parent, const RigOptions& options) {
    Node& node = Group(parent, {.name = options.name.empty() ? options.rig : options.name,
                                .at = options.at,
                                .anchor = options.anchor,
                                .scale = options.scale,
                                .hidden = options.hidden});
    Skeleton& skeleton = node.Add<Skeleton>(options.rig);
    skeleton.sortingOrder = options.order;
    if (!options.skins.empty()) skeleton.SetSkins(options.skins);
    if (!options.loop.empty()) skeleton.Loop(options.loop);
    return skeleton;
}

std::string NameOf(Tone tone) {
    constexpr std::array kNames{"berry", "mint", "gold", "sky", "lilac", "red", "cream", "grey", "christmas"};
    // Names are picked by position, so they must stay in the order of `Tone`. A tone without a
    // name here makes `at` throw.
    return kNames.at(static_cast<size_t>(tone));
}

}  // namespace pup::kit
