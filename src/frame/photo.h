// The photos that end a stream or a mode: a piece of the screen, kept as a PNG file in the data folder.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/picture.h"

namespace pup {

// In screen pixels from the lower left corner.
struct PhotoFrame {
    // The screen fit gives the width and the place; the height is the width and one `extraHeightDivisor`-th of it.
    // What would lie outside the screen is cut off.
    static PhotoFrame Fit(int extraHeightDivisor);

    int x;
    int y;
    int width;
    int height;

    bool operator==(const PhotoFrame&) const = default;
};

std::filesystem::path PhotoPath(const std::string& fileName);
// Replaces the earlier photo of that name. A file that cannot be written is logged, and the picture still returned.
Picture TakePhoto(const PhotoFrame& frame, const std::string& fileName);

}  // namespace pup
