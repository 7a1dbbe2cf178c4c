/*
 * Makes a sorted canvas that matches the height on screens wider than the reference shape and the
 * width on the rest, so neither side is cropped.
 */
#include "scenes/kit/overlay.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace pup::kit {

Node& Overlay(Node& parent, std::string name, int order) {
    constexpr float kReferenceAspect = static_cast<float>(Screen::kReferenceWidth) / Screen::kReferenceHeight;
    Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.SetMatch(Screen::Get().Aspect() > kReferenceAspect ? 1 : 0);
    return canvas.node;
}

}  // namespace pup::kit
