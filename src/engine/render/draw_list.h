#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/liquid.h"
#include "engine/scene/geometry.h"

namespace pup {

struct Texture;

struct Vertex {
    Vec2 position;  // In screen pixels.
    Vec2 uv;
    std::array<uint8_t, 4> color;  // Premultiplied.
    Vec2 edge;                     // For a glyph: the field's value at its edge, and the screen pixels to a value of 1.
};

using Quad = std::array<Vertex, 4>;

enum class Shading { Plain, Sprite, Glyph, Liquid, Stencil };

// Everything that the quads of one draw call share.
struct DrawState {
    Texture* texture = nullptr;
    Shading shading = Shading::Plain;
    bool blends = true;
    Masking masking = Masking::None;
    int stencil = 0;  // Which of the frame's sets of masks.
    int pour = 0;     // Which of the list's liquids.

    bool operator==(const DrawState&) const = default;
};

// Quads in drawing order, gathered into few draw calls: a quad joins an earlier batch of its state whenever nothing
// drawn since lies under it.
class DrawList {
public:
    // A liquid and the sprite that holds it.
    struct Pour {
        Liquid liquid;
        Rect uv;
    };

    struct Batch {
        static constexpr int kColumns = 64;
        static constexpr int kRows = 96;

        DrawState state;
        Rect seen;  // The part of the screen that it may show on.
        std::vector<Quad> quads;
        std::array<uint64_t, kRows> touched;  // A coarse map of the screen, a bit to a cell.
    };

    void Reset(Vec2 screenSize);
    void Add(const DrawState& state, const Quad& quad, const Rect& extent);
    // Forgets what was added so far, because the next quad hides the whole screen.
    void Cover();
    // Keeps what was added so far to the hole, because the next quad hides the rest of the screen.
    void CoverOutside(const Rect& hole);

    std::span<const Batch> Batches() const { return {batches.data(), used}; }
    bool IsCovered() const { return covered; }
    Vec2 ScreenSize() const { return screenSize; }
    // Around every quad since the last reset or cover; inside out when there is none.
    const Rect& Bounds() const { return bounds; }

    std::vector<Pour> pours;

private:
    struct Cells {
        uint64_t columns;
        int firstRow, lastRow;
    };

    Cells CellsOf(const Rect& bounds) const;
    Batch& BatchFor(const DrawState& state, const Cells& cells);

    // Those beyond `used` are kept for their memory.
    std::vector<Batch> batches;
    size_t used = 0;
    size_t sealed = 0;  // Batches before it were cut to a hole, and take no more quads.
    bool covered = false;
    Rect bounds;
    Vec2 screenSize{0, 0};
    Vec2 cellsPerPixel{0, 0};
};

}  // namespace pup
