/*
 * Turns characters into distance fields on one atlas and measures how far the pen moves between
 * them. Find rasterises a character at its first request, crops it to its ink and packs its field
 * into the current shelf; later requests are answered from the map. When a glyph finds no room,
 * `full` stops further drawing until Recycle empties map, shelf and atlas together. Advances are
 * cached apart and outlive a recycle, because they do not depend on the atlas.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/texture.h"
#include "engine/scene/asset_error.h"
#include "engine/text/distance_field.h"

namespace pup {
namespace {

// Glyphs are measured and drawn at twice the atlas's density, which keeps their curves smooth in large titles.
constexpr int kPixelsPerEm = 112;
constexpr int kPixelsPerTexel = 2;
// 0.25 em of 112 pixels is 28 pixels, or 14 texels, on each side of the ink.
constexpr int kMargin = static_cast<int>(Font::kReach * kPixelsPerEm);
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 2048;
constexpr char32_t kLastLatin1 = 0xFF;

// Place reads whole blocks of 2 by 2 pixels, so both sizes must be even: 57 becomes 58.
int RoundUpToTexels(int pixels) {
    return (pixels + kPixelsPerTexel - 1) / kPixelsPerTexel * kPixelsPerTexel;
}

// Each row is trimmed from both ends. A row without ink has width 0, and SDL_UnionRect ignores
// empty rectangles, so a blank surface gives an empty result.
SDL_Rect InkOf(const SDL_Surface& surface, auto alphaAt) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        int left = 0, right = surface.w;
        while (left < right && alphaAt(left, y) == 0) ++left;
        while (left < right && alphaAt(right - 1, y) == 0) --right;
        const SDL_Rect row{left, y, right - left, 1};
        SDL_UnionRect(&ink, &row, &ink);
    }
    return ink;
}

}  // namespace

// A glyph's coverage inside its margin. The top left corner is in pixels from the pen, y up.
struct Font::Bitmap {
    int width = 0, height = 0;
    Vec2 topLeft{0, 0};
    std::vector<float> coverage;
};

Font::Font(const std::filesystem::path& file) : atlas(std::make_shared<Texture>()) {
    TTF_Init();
    face = TTF_OpenFont(file.c_str(), kPixelsPerEm);
    if (!face) {
        // The reason is copied before TTF_Quit, which has to be called here because a constructor
        // that throws gets no destructor.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw AssetError(file, "cannot read the font: " + reason);
    }
    // Hinting would bend the outlines to the pixel grid of this one size, yet the field is scaled
    // to others.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    atlas->width = kAtlasWidth;
    atlas->height = kAtlasHeight;
    atlas->distances.resize(static_cast<size_t>(kAtlasWidth) * kAtlasHeight);
}

Font::~Font() {
    TTF_CloseFont(face);
    TTF_Quit();
}

float Font::Advance(char32_t code, char32_t next) {
    if (code < ' ') return 0;
    const bool kerned = code <= kLastLatin1 && next > ' ' && next <= kLastLatin1;
    // Unkerned pairs share the key whose lower half is 0, so a character outside Latin-1 is
    // measured once, whatever follows it.
    const auto [known, added] = advances.try_emplace(uint64_t{code} << 32 | (kerned ? next : 0));
    if (added) {
        int advance = 0;
        TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = static_cast<float>(advance + (kerned ? Kerning(code, next) : 0)) / kPixelsPerEm;
    }
    return known->second;
}

// The font keeps its kerning where only the text shaper reads it, so it is found by measuring the pair together and
// apart. The bars keep overhanging ink out of the measure.
int Font::Kerning(char32_t code, char32_t next) {
    if (code == 'f') return 0;  // The shaper would measure a ligature, which is never drawn.
    const auto width = [&](std::initializer_list<char32_t> codes) {
        int pixels = 0;
        // TTF_SizeText reads Latin-1, one byte for each character, hence the limit in Advance.
        TTF_SizeText(face, ('|' + std::string(codes.begin(), codes.end()) + '|').c_str(), &pixels, nullptr);
        return pixels;
    };
    // The bars and plain advances cancel out: widths of 200, 60, 140 and 128 would leave a kerning
    // of -8.
    return width({code, next}) + width({}) - width({code}) - width({next});
}

const Glyph* Font::Find(char32_t code) {
    auto known = glyphs.find(code);
    if (known == glyphs.end()) {
        if (full) return nullptr;
        Glyph glyph;
        const Bitmap bitmap = Rasterise(code);
        // A glyph without ink is stored as well, which saves rasterising it again. One that did
        // not fit is not stored, so it gets another try after Recycle.
        full = bitmap.width > 0 && !Place(bitmap, glyph);
        if (full) return nullptr;
        known = glyphs.emplace(code, glyph).first;
    }
    return known->second.bounds.Size().x > 0 ? &known->second : nullptr;
}

void Font::Recycle() {
    if (!full) return;
    full = false;
    // This invalidates the pointers that Find gave out.
    glyphs.clear();
    shelf = {};
    std::ranges::fill(atlas->distances, 0);
}

Font::Bitmap Font::Rasterise(char32_t code) {
    if (code <= ' ') return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
    };
    const SDL_Rect ink = InkOf(*surface, alphaAt);
    if (SDL_RectEmpty(&ink)) return {};

    // The surface starts at the pen and the font's ascent, unless the glyph reaches beyond them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    Bitmap bitmap{
        .width = RoundUpToTexels(ink.w + 2 * kMargin),
        .height = RoundUpToTexels(ink.h + 2 * kMargin),
        .topLeft = {std::min(left, 0) + ink.x - kMargin, std::max(top, TTF_FontAscent(face)) - ink.y + kMargin}};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            bitmap.coverage[(y + kMargin) * bitmap.width + x + kMargin] = alphaAt(ink.x + x, ink.y + y) / 255.0f;
        }
    }
    return bitmap;
}

bool Font::Place(const Bitmap& bitmap, Glyph& glyph) {
    const int width = bitmap.width / kPixelsPerTexel, height = bitmap.height / kPixelsPerTexel;
    // The next row starts below the tallest glyph of this one.
    if (shelf.x + width > kAtlasWidth) shelf = {.y = shelf.y + shelf.height};
    if (shelf.y + height > kAtlasHeight) return false;

    const std::vector<float> distances = SignedDistances(bitmap.coverage, bitmap.width, bitmap.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float* block = &distances[static_cast<size_t>(y * bitmap.width + x) * kPixelsPerTexel];
            const float mean = (block[0] + block[1] + block[bitmap.width] + block[bitmap.width + 1]) / 4;
            // The edge lands at 0.5, stored as 128; 28 pixels inside gives 255, and 28 outside
            // gives 0, the value of an empty atlas.
            const float level = std::clamp(0.5f + 0.5f * mean / kMargin, 0.0f, 1.0f);
            atlas->distances[(shelf.y + y) * kAtlasWidth + shelf.x + x] =
                static_cast<uint8_t>(std::lround(level * 255));
        }
    }
    ++atlas->revision;

    const Vec2 atlasSize(kAtlasWidth, kAtlasHeight);
    const float em = kPixelsPerEm;
    glyph.bounds = {(bitmap.topLeft - Vec2(0, bitmap.height)) / em, (bitmap.topLeft + Vec2(bitmap.width, 0)) / em};
    // Atlas rows run downward while bounds run upward, so the lower bound takes the larger v.
    glyph.uv = {Vec2(shelf.x, shelf.y + height) / atlasSize, Vec2(shelf.x + width, shelf.y) / atlasSize};
    shelf.x += width;
    shelf.height = std::max(shelf.height, height);
    return true;
}

}  // namespace pup
