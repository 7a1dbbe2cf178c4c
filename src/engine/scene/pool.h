// The object pool: nodes that come and go are made from a template once and then used again.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace pup {

// An active copy of the template as the last child of `parent`, placed as the template places it. Its `Enabled` hooks
// have run.
Node& Spawn(const Template& source, Node& parent);
Node& Spawn(std::string_view templatePath, Node& parent);

// The same, giving the component that the template has on its top node.
template <class T, class Source>
T& Spawn(const Source& source, Node& parent) {
    Node& node = Spawn(source, parent);
    T* component = node.Get<T>();
    if (!component) throw std::logic_error(node.name + " lacks the component it was spawned for");
    return *component;
}

// Hides a spawned node and keeps it for the next spawn, until the scene ends. Its tweens and delayed calls go on. A
// second return is ignored; a node that did not come from the pool is destroyed.
void ReturnToPool(Node& node);

}  // namespace pup
