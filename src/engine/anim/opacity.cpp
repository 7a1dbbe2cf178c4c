/*
 * Keeps a node's opacity in its DrawGroup; a node without one counts as opaque.
 */
#include "engine/anim/opacity.h"

#include "engine/render/draw_group.h"
#include "engine/scene/node.h"

namespace pup {

float Opacity(const Node& node) {
    const DrawGroup* group = node.Get<DrawGroup>();
    return group ? group->alpha : 1;
}

// Adds the group on first use and reuses it afterwards.
void SetOpacity(Node& node, float alpha) {
    DrawGroup* group = node.Get<DrawGroup>();
    (group ? *group : node.Add<DrawGroup>()).alpha = alpha;
}

}  // namespace pup
