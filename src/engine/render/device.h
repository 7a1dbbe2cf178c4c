#pragma once

#include <map>
#include <optional>

#include "engine/render/shader.h"
#include "engine/render/texture_cache.h"
#include "platform/viewport.h"

namespace pup {

class Batcher;

// Plays a frame's batches on the current OpenGL context.
class Device {
public:
    Device();
    ~Device();

    // Draws the part `shown` of the screen into a viewport of the bound framebuffer.
    void Play(const Batcher& frame, const Color& background, const Rect& shown, const Viewport& viewport);
    // The same into a picture, pixel for pixel.
    Picture Photograph(const Batcher& frame, const Color& background, const Rect& shown);

    TextureCache textures;
    int drawCalls = 0;

private:
    void Clear(const Color& background, const Viewport& viewport, bool covered);
    // Limits drawing to a part of the screen, or to none.
    void Scissor(const std::optional<Rect>& seen, const Viewport& viewport);
    void ApplyMasking(const Batcher& frame, const DrawState& state);
    const Shader& Use(Shading shading);
    void DrawQuads(const DrawList::Batch& batch);

    std::map<Shading, Shader> shaders;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t indexedQuads = 0;

    // Of the frame being played.
    Rect shown;
    float density = 1;
    std::optional<int> stencil;  // The set of masks that the stencil buffer holds,
    int stencilValue = 0;        // and the value it is written with.
};

}  // namespace pup
