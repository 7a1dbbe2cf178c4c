#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace pup {

class Picture;
struct Texture;

// A distance from each side of a rectangle.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return left + bottom + right + top == 0; }
};

// A drawing on a texture. Its measures are reference pixels around its pivot, y up.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv;  // Texture coordinates of the lower left (min) and upper right (max) corners.
    Rect bounds;
    Border border;
    std::vector<std::vector<Vec2>> outline;  // Convex polygons.
    bool opaque = false;

    Vec2 Size() const { return bounds.Size(); }
    Vec2 WorldSize() const { return Size() / kPixelsPerUnit; }
};

// A sprite covering all of a picture made at run time, such as a photo, with its pivot at the centre.
std::shared_ptr<const Sprite> MakeSprite(Picture picture);

// A field that shows a sprite. It reads and assigns like a `const Sprite*`, and keeps a run-time sprite alive.
class SpritePtr {
public:
    SpritePtr(const Sprite* baked = nullptr) : sprite(std::shared_ptr<void>(), baked) {}
    SpritePtr(std::shared_ptr<const Sprite> made) : sprite(std::move(made)) {}

    operator const Sprite*() const { return sprite.get(); }
    const Sprite* operator->() const { return sprite.get(); }

private:
    std::shared_ptr<const Sprite> sprite;
};

}  // namespace pup
