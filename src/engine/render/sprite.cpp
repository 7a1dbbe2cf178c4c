/*
 * Wraps a picture as a sprite with a texture to itself, premultiplying its colours on the way.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace pup {

std::shared_ptr<const Sprite> MakeSprite(Picture picture) {
    auto sprite = std::make_shared<Sprite>();
    // Rows run from the top down, so the sprite's bottom is at v = 1.
    sprite->uv = {{0, 1}, {1, 0}};
    sprite->bounds = Rect::Around({0, 0}, Vec2(picture.width, picture.height));
    sprite->opaque = true;
    for (Picture::Pixel& pixel : picture.pixels) {
        if (pixel.a == 255) continue;
        sprite->opaque = false;
        // A channel of 200 at alpha 128 becomes 100.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
    }
    sprite->texture = std::make_shared<Texture>();
    sprite->texture->width = picture.width;
    sprite->texture->height = picture.height;
    // Moved last, after its size has been read.
    sprite->texture->picture = std::move(picture);
    return sprite;
}

}  // namespace pup
