// Lays tiles out on atlas pages, and writes the pages.
#include <png.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "commands.h"
#include "picture.h"

namespace pup {
namespace {

constexpr int kPageLimit = 2048;
// A tile's edge is repeated this far outwards, and cells start on multiples of it: two mip levels do not bleed.
constexpr int kPadding = 4;
constexpr int kWidthStep = 32;

using Cells = std::vector<stbrp_rect>;

struct Layout {
    Cells placed;
    Cells leftOver;
    int width = 0;
    int height = 0;
};

int CellSize(int texels) {
    return (texels + kPadding - 1) / kPadding * kPadding + 2 * kPadding;
}

Layout Lay(Cells cells, int width) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kPageLimit, nodes.data(), width);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));
    Layout layout;
    for (const stbrp_rect& cell : cells) {
        (cell.was_packed ? layout.placed : layout.leftOver).push_back(cell);
        if (!cell.was_packed) continue;
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

// The smallest page that holds all the cells, or else a full one.
Layout TightestPage(const Cells& cells) {
    Layout best = Lay(cells, kPageLimit);
    for (int width = kPageLimit - kWidthStep; width > 0; width -= kWidthStep) {
        Layout layout = Lay(cells, width);
        if (!layout.leftOver.empty()) break;
        if (layout.width * layout.height < best.width * best.height) best = std::move(layout);
    }
    return best;
}

void Paste(const Picture& tile, const Picture& page, int left, int top) {
    // A PNG without transparency loads with its alpha bytes undefined.
    const uint32_t alpha = cairo_image_surface_get_format(tile.Surface()) == CAIRO_FORMAT_RGB24 ? 0xFF000000 : 0;
    for (int y = -kPadding; y < CellSize(tile.Height()) - kPadding; ++y) {
        for (int x = -kPadding; x < CellSize(tile.Width()) - kPadding; ++x) {
            page.At(left + x, top + y) =
                alpha | tile.At(std::clamp(x, 0, tile.Width() - 1), std::clamp(y, 0, tile.Height() - 1));
        }
    }
}

}  // namespace

void PackTiles() {
    Cells cells;
    for (int width = 0, height = 0; std::cin >> width >> height;) {
        cells.push_back({.id = static_cast<int>(cells.size()), .w = CellSize(width), .h = CellSize(height)});
    }
    std::vector<std::string> answers(cells.size());
    for (int page = 0; !cells.empty(); ++page) {
        const Layout layout = TightestPage(cells);
        if (layout.placed.empty()) throw std::runtime_error("a tile is larger than a page");
        for (const stbrp_rect& cell : layout.placed) {
            for (int number : {page, layout.width, layout.height, cell.x + kPadding, cell.y + kPadding}) {
                answers[cell.id] += std::to_string(number) + ' ';
            }
        }
        cells = layout.leftOver;
    }
    for (const std::string& answer : answers) std::cout << answer << '\n';
}

void ComposePage(const std::string& file, int width, int height) {
    const Picture page(width, height);
    std::string tile;
    for (int x = 0, y = 0; std::cin >> tile >> x >> y;) Paste(Picture(tile + ".png"), page, x, y);

    // Cairo's own writer would divide the alpha out again. Unfiltered rows are also the quickest to decode.
    png_image image = {.version = PNG_IMAGE_VERSION,
                       .width = static_cast<png_uint_32>(width),
                       .height = static_cast<png_uint_32>(height),
                       .format = PNG_FORMAT_BGRA,
                       .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, &page.At(0, 0), 0, nullptr)) {
        throw std::runtime_error(file + ": " + image.message);
    }
}

}  // namespace pup
