/*
 * Looks recipes up by path, and wakes a copy only after its build function has returned.
 */
#include "engine/scene/template.h"

#include "engine/scene/asset_error.h"
#include "engine/scene/node.h"

namespace pup {

Node& Template::Instantiate(Node& parent) const {
    Node& node = build(parent);
    node.Wake();
    return node;
}

void Templates::Register(Template added) {
    const std::string path = added.path;
    // Registering a path again replaces the recipe in place, so references from `At` stay valid.
    byPath[path] = std::move(added);
}

const Template& Templates::At(std::string_view path) const {
    const auto found = byPath.find(path);
    if (found == byPath.end()) throw AssetError(std::string(path), "there is no such template");
    return found->second;
}

}  // namespace pup
