/*
 * Builds the figures of each kind of collider from its current fields and appends them to the
 * caller's list.
 */
#include "engine/physics/shapes.h"

#include "engine/render/sprite.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/node.h"

namespace pup {

void BoxCollider::AddFigures(std::vector<Figure>& figures) const {
    const Rect box = size == Vec2{0, 0} ? node.LocalRect() : Rect::Around({0, 0}, size);
    figures.push_back(Figure({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}));
}

void CircleCollider::AddFigures(std::vector<Figure>& figures) const {
    figures.push_back(Figure({Vec2{0, 0}}, radius));
}

void CapsuleCollider::AddFigures(std::vector<Figure>& figures) const {
    // The default size of 0.5 by 1 gives a radius of 0.25 and a core line from (0, -0.25) to (0,
    // 0.25).
    const float radius = std::min(size.x, size.y) / 2;
    const Vec2 end = size / 2.0f - radius;
    figures.push_back(Figure({-end, end}, radius));
}

void PolygonCollider::ShapeLike(const Sprite& sprite, float pixelsPerUnit) {
    if (sprite.outline.empty()) throw AssetError("sprites.json", "the sprite '" + sprite.name + "' has no outline");
    // A copy, so the division below leaves the sprite's own outline in pixels.
    paths = sprite.outline;
    for (auto& path : paths) {
        for (Vec2& corner : path) corner /= pixelsPerUnit;
    }
}

void PolygonCollider::AddFigures(std::vector<Figure>& figures) const {
    for (const auto& path : paths) figures.emplace_back(path);
}

void EdgeCollider::AddFigures(std::vector<Figure>& figures) const {
    // Starting at 1 means that no points, or a single one, give no figure.
    for (size_t index = 1; index < points.size(); ++index)
        figures.push_back(Figure({points[index - 1], points[index]}));
}

}  // namespace pup
