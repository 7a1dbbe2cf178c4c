#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>

#include "engine/render/picture.h"

namespace pup {

struct Texture;

// The textures that are in graphics memory. One is uploaded when first bound, and released when it has long gone
// unused or room is needed.
class TextureCache {
public:
    static constexpr size_t kBudget = size_t{112} << 20;

    explicit TextureCache(size_t budget = kBudget) : budget(budget) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    void Bind(Texture& texture);
    // Starts decoding a page on another thread, unless that would push out something in use.
    void Prefetch(Texture& texture);
    void EndFrame();

    size_t Bytes() const { return bytes; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::future<Picture> decoding;
        unsigned name = 0;
        unsigned revision = 0;
        uint64_t lastUse = 0;
    };

    Entry& Admit(Texture& texture);
    bool MakeRoom(size_t needed);
    void Release(Entry& entry);
    void Upload(Entry& entry);

    std::unordered_map<const Texture*, Entry> entries;
    size_t budget;
    size_t bytes = 0;
    uint64_t frame = 0;
};

}  // namespace pup
