// The shapes that a collider comes in. Their fields may change at any time.
#pragma once

#include "engine/physics/collider.h"

namespace pup {

struct Sprite;

class BoxCollider : public Collider {
public:
    // Left at nothing, the box is the node's rectangle.
    Vec2 size{0, 0};

protected:
    void AddFigures(std::vector<Figure>& figures) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    void AddFigures(std::vector<Figure>& figures) const override;
};

// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    Vec2 size{0.5f, 1};

protected:
    void AddFigures(std::vector<Figure>& figures) const override;
};

class PolygonCollider : public Collider {
public:
    // Each is convex and has at most eight corners.
    std::vector<std::vector<Vec2>> paths;

    // Takes the sprite's baked outline. Under a canvas there is one pixel to the unit.
    void ShapeLike(const Sprite& sprite, float pixelsPerUnit = kPixelsPerUnit);

protected:
    void AddFigures(std::vector<Figure>& figures) const override;
};

// An open line, solid from both sides, such as the wall of a cup. It has no inside to press.
class EdgeCollider : public Collider {
public:
    std::vector<Vec2> points;

    bool CatchesPresses() const override { return false; }

protected:
    void AddFigures(std::vector<Figure>& figures) const override;
};

}  // namespace pup
