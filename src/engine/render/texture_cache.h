#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"

namespace pup {

struct Texture;

// The textures that are in graphics memory. One is uploaded when first bound, and released when a new scene has
// no use for it or room is needed.
class TextureCache {
public:
    static constexpr size_t kBudget = size_t{112} << 20;

    explicit TextureCache(size_t budget = kBudget) : budget(budget) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    void Bind(Texture& texture);
    // What the frame is about to draw from. The missing pages decode side by side, and none of these makes room for
    // them.
    void Require(const std::vector<Texture*>& textures);
    // What a new scene may show, the most urgent first. Other pages go, and these load over the next frames as far as
    // there is room.
    void Expect(const std::vector<Texture*>& textures);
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
    void Decode(Texture& texture);
    void LoadExpected();
    void MakeRoom(size_t needed);
    void ReleaseIf(const std::function<bool(const Entry&)>& unwanted);
    void Release(Entry& entry);
    void Upload(Entry& entry);

    std::unordered_map<const Texture*, Entry> entries;
    std::deque<std::shared_ptr<Texture>> expected;
    size_t budget;
    size_t bytes = 0;
    uint64_t frame = 0;
};

}  // namespace pup
