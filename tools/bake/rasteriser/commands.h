// The rasteriser's commands. Each reads a request a line from standard input and answers in the same order.
// A tile is one rendered drawing: TILE.svg (elements without a root) and TILE.png in the current folder.
#pragma once

#include <string>

namespace pup {

// "TILE DENSITY LEFT TOP WIDTH HEIGHT", in pixels; a width of 0 trims the tile to its ink. Answers with
// "LEFT TOP RIGHT BOTTOM WIDTH HEIGHT OPAQUE" (pixels, then texels), followed by "ROW FIRST END" for each row that
// has solid texels; or with "error MESSAGE".
void RenderTiles();

// "WIDTH HEIGHT" of each tile. Answers with "PAGE PAGE_WIDTH PAGE_HEIGHT X Y".
void PackTiles();

// "TILE X Y" of each tile of the page. Writes premultiplied colour.
void ComposePage(const std::string& file, int width, int height);

}  // namespace pup
