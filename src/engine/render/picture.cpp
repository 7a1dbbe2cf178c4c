/*
 * Carries pictures between PNG and tightly packed RGBA pixels by way of SDL surfaces. Load decodes
 * a file and converts it to that layout, while EncodePng writes to a string through a stream of
 * its own, and Save passes that string on to the file writer.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/scene/asset_error.h"
#include "platform/files.h"

namespace pup {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The string travels in the stream's user pointer, which EncodePng must set before the first
// write. Returning `count` reports everything as written.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Picture Picture::Load(const std::filesystem::path& png) {
    // The decoder sets itself up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int kReady = IMG_Init(IMG_INIT_PNG);

    Surface surface(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // A failed load and a failed conversion both leave the surface empty and end here.
    if (!surface) throw AssetError(png, fmt::format("cannot read the picture: {}", IMG_GetError()));

    Picture picture(surface->w, surface->h);
    const auto* row = static_cast<const uint8_t*>(surface->pixels);
    // A surface's rows may be padded, so the source moves on by its pitch and not by the width.
    for (int y = 0; y < picture.height; ++y, row += surface->pitch) {
        std::memcpy(&picture.At(0, y), row, picture.width * sizeof(Pixel));
    }
    return picture;
}

std::string Picture::EncodePng() const {
    // The surface borrows the pixels without copying them, so they must stay in place until it is
    // freed.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{.write = AppendToString};
    stream.hidden.unknown.data1 = &png;
    // The 0 leaves the stream unclosed, as it lives on the stack.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", IMG_GetError()));
    }
    return png;
}

void Picture::Save(const std::filesystem::path& png) const {
    WriteFileSafely(png, EncodePng());
}

}  // namespace pup
