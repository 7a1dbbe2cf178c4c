/*
 * Asks the node for its scale at every call and stores nothing.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_group.h"

namespace pup {

float Drawable::PixelsPerUnit() const {
    return InheritedPixelsPerUnit(node);
}

}  // namespace pup
