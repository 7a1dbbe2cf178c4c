#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pup {

// Pixels in memory, from the top row down.
class Picture {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    Picture() = default;
    Picture(int width, int height, Pixel fill);
    Picture(int width, int height) : Picture(width, height, Pixel{}) {}

    // Throws an error that names the file when it cannot be read.
    static Picture Load(const std::filesystem::path& png);

    std::string EncodePng() const;
    // Throws an error that names the file when it cannot be written whole.
    void Save(const std::filesystem::path& png) const;

    // From the top left.
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace pup
