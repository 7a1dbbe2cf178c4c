// Pictures in memory: 32-bit premultiplied ARGB, owned and released like any other value.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace pup {

// Holds a cairo image surface together with its size and a direct pointer to its texels. Both
// public constructors hand a new surface to the private one, which owns it from then on and throws
// if cairo reports an error.
class Picture {
public:
    Picture(int width, int height)
        : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), "picture") {}
    explicit Picture(const std::string& file) : Picture(cairo_image_surface_create_from_png(file.c_str()), file) {}

    int Width() const { return width; }
    int Height() const { return height; }
    cairo_surface_t* Surface() const { return surface.get(); }
    // Rows lie one after another without a gap: in a picture 10 wide, At(3, 2) is texel 23. The
    // caller keeps x and y in range.
    uint32_t& At(int x, int y) const { return texels[y * width + x]; }
    uint32_t Alpha(int x, int y) const { return At(x, y) >> 24; }

private:
    Picture(cairo_surface_t* made, const std::string& name)
        : surface(made, cairo_surface_destroy),
          width(cairo_image_surface_get_width(made)),
          height(cairo_image_surface_get_height(made)),
          texels(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(made))) {
        // The surface member is already built here, so a throw still releases what cairo made.
        if (const cairo_status_t status = cairo_surface_status(made)) {
            throw std::runtime_error(name + ": " + cairo_status_to_string(status));
        }
    }

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    int width;
    int height;
    uint32_t* texels;
};

}  // namespace pup
