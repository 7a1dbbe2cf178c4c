// Groups, pictures and rigs: the parts of a screen that take no press.
//
// Throughout the kit, `at` leads from the parent's `anchor` to the middle of what is made, in the parent's units:
// pixels under a canvas, world units outside one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "scenes/kit/theme.h"

namespace pup::kit {

struct GroupOptions {
    std::string name = "Group";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{0, 0};
    float scale = 1;
    // The sorting order of everything in it, instead of the one from above.
    std::optional<int> order;
    bool hidden = false;
};
Node& Group(Node& parent, const GroupOptions& options);

// A group that covers its parent.
Node& Layer(Node& parent, std::string name, std::optional<int> order = {});

struct PictureOptions {
    std::string name = "Picture";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    // Nothing means as drawn. A nine-slice is stretched to the size; any other sprite is fitted into it.
    Vec2 size{0, 0};
    // Empty for one that the rules fill in; it is a block of `color` until then.
    std::string sprite;
    Color color = kWhite;
    float rotation = 0;
    bool hidden = false;
};
// In pixels: for what is, or will be, under a canvas.
Image& Picture(Node& parent, const PictureOptions& options);

// One of the "icon/..." sprites, by the last part of its name.
Image& Icon(Node& parent, std::string_view icon, Vec2 at = {0, 0}, float size = 84, Vec2 anchor = kCentre);

// A block of colour that covers its parent.
Image& Wash(Node& parent, std::string name, Color color);

struct SpriteOptions {
    std::string name = "Sprite";
    Vec2 at{0, 0};
    // Empty for one that the rules fill in.
    std::string sprite;
    int order = 0;
    float scale = 1;
    Color color = kWhite;
    float rotation = 0;
    bool hidden = false;
};
// A sprite with its drawing's origin on the node. It serves under a canvas too.
SpriteRenderer& WorldSprite(Node& parent, const SpriteOptions& options);

struct RigOptions {
    // The rig's name unless given.
    std::string name;
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    std::string rig;
    std::vector<std::string> skins;
    // Empty leaves it at rest.
    std::string loop;
    int order = 0;
    float scale = 1;
    bool hidden = false;
};
Skeleton& Rig(Node& parent, const RigOptions& options);

// The last part of the names of the sprites in that tone.
std::string NameOf(Tone tone);

}  // namespace pup::kit
