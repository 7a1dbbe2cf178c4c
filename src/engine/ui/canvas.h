#pragma once

#include "engine/render/draw_group.h"

namespace pup {

// The root of a screen's UI: it keeps its node on the main camera, sized and scaled to cover the view, so that what
// lies below it is laid out in reference pixels.
class Canvas final : public DrawGroup {
public:
    static constexpr int kDefaultSortingOrder = 100;

    Canvas();

    // Takes effect at once. 0 keeps the reference width, 1 the reference height.
    void SetMatch(float widthToHeight);

    // Brings the node up to date now. It is done before every drawing too.
    void Fit() override;

protected:
    void Enabled() override { Fit(); }
    void Update() override { Fit(); }

private:
    float match = 0.5f;
};

// A node for UI that stands in the world, such as a price tag: what lies below it is laid out in reference pixels.
Node& AddWorldCanvas(Node& parent, std::string name, Vec2 at, int sortingOrder);

}  // namespace pup
