#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/sole.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name for a face

namespace pup {

struct Texture;

// A character's place in the font's atlas. Its bounds are in ems from the pen, margin included.
struct Glyph {
    Rect bounds;
    Rect uv;
};

// The game's one typeface. Glyphs are kept as distance fields on a single atlas of fixed size, so that one drawing of
// a glyph serves every size, density and outline. Measures are in ems, and none needs a graphics context.
class Font : public Sole<Font> {
public:
    // How far a glyph's distance field reaches to either side of its edge: the limit of an outline.
    static constexpr float kReach = 0.25f;

    // Throws an error that names the file when it cannot be read.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    // How far the pen moves from a character to the one after it (0 for none).
    float Advance(char32_t code, char32_t next);
    // Draws the glyph on first use. Null when it has no ink, or when the atlas is full until the next frame.
    const Glyph* Find(char32_t code);
    Texture& Atlas() { return *atlas; }
    // Empties an atlas that ran out of room, so that the glyphs still in use come back. Call it between frames.
    void Recycle();

private:
    struct Bitmap;

    int Kerning(char32_t code, char32_t next);
    Bitmap Rasterise(char32_t code);
    bool Place(const Bitmap& bitmap, Glyph& glyph);

    // Fills the atlas row by row.
    struct Shelf {
        int x = 0, y = 0, height = 0;
    };

    _TTF_Font* face = nullptr;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::shared_ptr<Texture> atlas;
    Shelf shelf;
    bool full = false;
};

}  // namespace pup
