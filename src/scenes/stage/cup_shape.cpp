/*
 * Keeps the right half of a drink's outline, sorted from the floor up, and mirrors it for the left
 * half, so a cup is taken to be symmetric about x = 0. The outline needs at least one corner at x
 * >= 0 before Walls may be called.
 */
#include "scenes/stage/cup_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"

namespace pup::stage {

CupShape::CupShape(const Sprite& drink) {
    for (const auto& slice : drink.outline) {
        for (const Vec2 corner : slice) {
            if (corner.x >= 0) rightWall.push_back(corner / kPixelsPerUnit);
        }
    }
    std::ranges::sort(rightWall, {}, [](Vec2 corner) { return std::pair(corner.y, corner.x); });
    rightWall.erase(std::unique(rightWall.begin(), rightWall.end()), rightWall.end());
}

std::vector<Vec2> CupShape::Walls(float upTo) const {
    std::vector<Vec2> right = rightWall;
    right.emplace_back(right.back().x, upTo);
    // Stops short of the lowest corner, which the loop below adds mirrored. With corners (0, 0),
    // (1, 0), (2, 3) and upTo 5, the path is (2, 5), (2, 3), (1, 0), (0, 0), (-1, 0), (-2, 3),
    // (-2, 5).
    std::vector<Vec2> walls(right.rbegin(), right.rend() - 1);
    for (const Vec2 corner : right) walls.emplace_back(-corner.x, corner.y);
    return walls;
}

float CupShape::HalfWidthAt(float height) const {
    // Finds the first corner strictly above the height, so the division below never meets two
    // equal heights. Between (1, 0) and (2, 3), height 1.5 gives 1.5; over the top corner the
    // width stays as it is there.
    const auto above = std::ranges::upper_bound(rightWall, height, {}, [](Vec2 corner) { return corner.y; });
    if (above == rightWall.begin()) return 0;
    const Vec2 below = *(above - 1);
    if (above == rightWall.end()) return below.x;
    return std::lerp(below.x, above->x, (height - below.y) / (above->y - below.y));
}

}  // namespace pup::stage
