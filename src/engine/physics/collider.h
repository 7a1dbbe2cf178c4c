// A shape that follows its node, measured in the node's own units. A solid one stops rigid bodies; a trigger only
// notices what overlaps it, and needs no rigid body on either side. The components on both nodes hear of a contact.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/physics/figure.h"
#include "engine/ui/press_target.h"

namespace pup {

// A set of the nodes' layers, 0 to 15.
using LayerMask = uint16_t;
constexpr LayerMask kAllLayers = 0xFFFF;
constexpr LayerMask LayerBit(int layer) {
    return static_cast<LayerMask>(1 << layer);
}

class Collider : public PressTarget {
public:
    Vec2 offset{0, 0};
    bool isTrigger = false;
    // Two colliders meet only when each one's mask has the layer of the other's node.
    LayerMask meets = kAllLayers;
    // Off for a mouth or a drop zone, so that a press goes through to what lies behind it.
    bool pressable = true;
    float friction = 0.3f;
    float bounciness = 0;

    bool HasTag(std::string_view tag) const;
    // Its pieces, moved by `offset` and then by the transform. There are none at a scale of 0.
    void GetFigures(const Affine& transform, std::vector<Figure>& figures) const;
    std::vector<Figure> WorldFigures() const;

    bool CatchesPresses() const override { return pressable && IsRunning(); }
    bool AnswersPresses() const override { return CatchesPresses(); }
    bool Covers(Vec2 worldPoint) const override;
    Rect WorldBounds() const override;
    // That of the first picture on or below its node, or else of the nearest above.
    int PressOrder() const override;

protected:
    virtual void AddFigures(std::vector<Figure>& figures) const = 0;

    void Enabled() override;
    void Disabled() override;
};

}  // namespace pup
