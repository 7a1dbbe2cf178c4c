#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/picture.h"

namespace pup {

// Where a texture's texels come from: a file, a picture or a distance field. It needs no graphics context; the
// texture cache uploads it when something draws with it.
struct Texture : std::enable_shared_from_this<Texture> {
    int width = 0;
    int height = 0;
    std::filesystem::path file;
    Picture picture;
    std::vector<uint8_t> distances;
    unsigned revision = 0;  // Goes up when the distances change.
};

}  // namespace pup
