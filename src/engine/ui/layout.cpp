#include "engine/ui/layout.h"

#include <utility>

#include "engine/scene/node.h"

namespace pup {
namespace {

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

}  // namespace

void Layout::Enabled() {
    Layouts::Get().running.push_back(this);
}

void Layout::Disabled() {
    // This may come before the frame's own pass. Its neighbours act too, since their results depend on each other.
    if (node.IsActiveInHierarchy()) Layouts::Get().ArrangeAll();
    std::erase(Layouts::Get().running, this);
}

void Layouts::ArrangeAll() {
    std::ranges::stable_sort(running, std::greater(), [](const Layout* layout) {
        return std::pair(Depth(layout->node), layout->SizesOwnNode());
    });
    for (Layout* layout : running) layout->Arrange();
}

}  // namespace pup
