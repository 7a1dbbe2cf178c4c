#pragma once

#include <typeinfo>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace pup {

class DrawGroup;
class SpriteMask;

// Turns a tree of nodes into the batches of one frame. It needs no graphics context.
class Batcher {
public:
    void Build(Node& root, const View& view);
    // The textures that the tree would draw from if all of it were shown; those of active nodes first.
    std::vector<Texture*> TexturesOf(Node& root);

    const DrawList& List() const { return list; }
    // The shapes of the masks that a batch's `stencil` stands for.
    const DrawList& Stencil(int index) const { return stencils[index]; }

private:
    // What a node hands down to its drawables and children.
    struct Heritage {
        Painter::Setting setting;
        int order = 0;
        const DrawGroup* maskScope = nullptr;
    };

    template <class T>
    struct Item {
        T* drawable;
        Heritage heritage;
    };

    enum class Role { None, Group, Mask, Drawable };

    Role RoleOf(Component& component);
    void Collect(Node& node, Heritage heritage);
    void ApplyGroups(Node& node, Heritage& heritage);
    void Paint(const Item<Drawable>& item);
    int StencilFor(const std::vector<size_t>& maskSet);
    Rect SolidPartOf(const std::vector<size_t>& maskSet) const;

    std::vector<std::pair<const std::type_info*, Role>> roles;
    std::vector<Item<Drawable>> items;
    std::vector<std::pair<int, size_t>> sequence;  // The items' orders and indices.
    std::vector<Item<SpriteMask>> masks;
    std::vector<std::vector<size_t>> maskSets;
    std::vector<DrawList> stencils;
    std::vector<Rect> solids;  // Of each stencil, on the screen; without an area when none is known.
    DrawList list;
};

}  // namespace pup
