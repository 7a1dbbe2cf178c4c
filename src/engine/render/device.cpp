/*
 * Replays a batcher's finished frame as OpenGL calls: it clears the viewport, then for each batch
 * sets scissor, masks, blending and shader, and draws its quads. The fields set at the start of
 * `Play` serve the later steps, so the helpers make sense only within it. The constructor leaves
 * the vertex array and both buffers bound, and drawing relies on that. A photograph is the same
 * run into an offscreen target, read back before the target goes.
 */
#include "engine/render/device.h"

#include <GLES3/gl3.h>

#include <glm/common.hpp>
#include <optional>
#include <stdexcept>

#include "engine/render/batcher.h"

namespace pup {
namespace {

constexpr int kLastStencilValue = 255;
constexpr Color kBarColor = Color::Hex(0x5A3130);
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A framebuffer with a stencil, bound for as long as it lives.
class OffscreenTarget {
public:
    explicit OffscreenTarget(glm::ivec2 size) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        colors = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        stencil = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        // Deleting the bound framebuffer makes the default one current again.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colors);
        glDeleteRenderbuffers(1, &stencil);
    }

private:
    static GLuint Attach(GLenum attachment, GLenum format, glm::ivec2 size) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    }

    GLuint framebuffer = 0, colors = 0, stencil = 0;
};

}  // namespace

Device::Device() {
    // Without a current context this returns null, and the calls below would have nothing to work
    // on.
    if (!glGetString(GL_VERSION)) throw std::logic_error("drawing needs a window");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto describe = [](GLuint location, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so a colour byte of 255 reaches the shader as 1; floats pass
        // unchanged.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(3, 2, GL_FLOAT, offsetof(Vertex, edge));
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void Device::Play(const Batcher& frame, const Color& background, const Rect& part, const Viewport& viewport) {
    const DrawList& list = frame.List();
    shown = part;
    // Taken from the width, which stays positive when a photograph flips the part upside down. A
    // part 540 wide in a viewport of 1080 gives 2.
    density = viewport.size.x / part.Size().x;
    stencil.reset();
    // The next set of masks counts past this value, which makes it clear the buffer and start from
    // 1.
    stencilValue = kLastStencilValue;
    drawCalls = 0;

    std::vector<Texture*> drawnFrom;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.state.texture) drawnFrom.push_back(batch.state.texture);
    }
    textures.Require(drawnFrom);
    Clear(background, viewport, list.IsCovered());
    const Rect screen{{0, 0}, list.ScreenSize()};
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.seen.Overlaps(screen)) continue;
        Scissor(batch.seen == screen ? std::nullopt : std::optional(batch.seen), viewport);
        ApplyMasking(frame, batch.state);
        SetEnabled(GL_BLEND, batch.state.blends);
        // Chosen after the masking, which may have left the stencil shader in use.
        const Shader& shader = Use(batch.state.shading);
        if (batch.state.shading == Shading::Liquid) shader.SetPour(list.pours[batch.state.pour]);
        DrawQuads(batch);
    }
    // Clearing obeys the scissor, so one left on would cut short the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
    textures.EndFrame();
}

Picture Device::Photograph(const Batcher& frame, const Color& background, const Rect& part) {
    const glm::ivec2 size(part.Size());
    const OffscreenTarget target(size);
    // Drawn upside down, since OpenGL reads the bottom row first.
    Play(frame, background, {{part.min.x, part.max.y}, {part.max.x, part.min.y}}, {.size = size});
    Picture picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // A batch drawn without blending writes its own alpha, which must not make the picture
    // see-through.
    for (Picture::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Device::Clear(const Color& background, const Viewport& viewport, bool covered) {
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    const bool hasBars = viewport.origin != glm::ivec2(0, 0);
    // With the whole screen covered the background would not be seen, so one clear for the bars is
    // enough.
    if (!hasBars || covered) return ClearTo(hasBars ? kBarColor : background);

    ClearTo(kBarColor);
    // `glClear` ignores the viewport, so the scissor keeps the background off the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    ClearTo(background);
    glDisable(GL_SCISSOR_TEST);
}

void Device::Scissor(const std::optional<Rect>& seen, const Viewport& viewport) {
    SetEnabled(GL_SCISSOR_TEST, seen.has_value());
    if (!seen) return;
    // `shown` may run either way, as it does for a photograph.
    const auto windowPixel = [&](Vec2 at) {
        return Vec2(viewport.origin) + (at - shown.min) / shown.Size() * Vec2(viewport.size);
    };
    const Vec2 one = windowPixel(seen->min), other = windowPixel(seen->max);
    // A flipped part swaps the corners, and `glScissor` rejects a negative size. Rounding outwards
    // keeps pixels that are only partly inside.
    const glm::ivec2 low(glm::floor(glm::min(one, other))), high(glm::ceil(glm::max(one, other)));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Each set of masks is written with a new value, so the buffer needs no clearing between them.
void Device::ApplyMasking(const Batcher& frame, const DrawState& state) {
    SetEnabled(GL_STENCIL_TEST, state.masking != Masking::None);
    if (state.masking == Masking::None) return;

    // Consecutive batches under one set share what is written; sets in the order A, B, A are
    // written three times.
    if (stencil != state.stencil) {
        stencil = state.stencil;
        if (++stencilValue > kLastStencilValue) {
            glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            stencilValue = 1;
        }
        glStencilFunc(GL_ALWAYS, stencilValue, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        Use(Shading::Stencil);
        for (const DrawList::Batch& batch : frame.Stencil(state.stencil).Batches()) DrawQuads(batch);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    // A value left by an earlier set differs from the current one, so it counts as outside.
    glStencilFunc(state.masking == Masking::Inside ? GL_EQUAL : GL_NOTEQUAL, stencilValue, ~0u);
}

const Shader& Device::Use(Shading shading) {
    // A shader is built on first use, and a map keeps references to it valid as others are added.
    const Shader& shader = shaders.try_emplace(shading, shading).first->second;
    shader.Use(shown, density);
    return shader;
}

void Device::DrawQuads(const DrawList::Batch& batch) {
    const size_t count = batch.quads.size();
    if (count > indexedQuads) {
        // The index pattern is the same for every batch, so the buffer is rebuilt only to grow, to
        // twice the need. Quad 1 gets 4, 5, 6, 4, 6, 7.
        indexedQuads = 2 * count;
        std::vector<GLuint> indices;
        for (GLuint quad = 0; quad < indexedQuads; ++quad) {
            for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    }
    if (batch.state.texture) textures.Bind(*batch.state.texture);
    // The buffer is read as `Vertex` records, so a `Quad` has to be four of them in a row.
    glBufferData(GL_ARRAY_BUFFER, count * sizeof(Quad), batch.quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, count * kQuadIndices.size(), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

}  // namespace pup
