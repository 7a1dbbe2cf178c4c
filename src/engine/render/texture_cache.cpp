/*
 * Keeps textures in graphics memory within a budget, decoding files on other threads and uploading
 * on the caller's. Bind and Decode both go through Admit, which counts a texture's bytes before it
 * has a GL name; Upload fills it later. Admit and Require stamp entries with the current frame,
 * and MakeRoom drops the longest unused. EndFrame must close each frame, since it advances that
 * stamp and works through the queue left by Expect.
 */
#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>
#include <SDL_thread.h>

#include <algorithm>
#include <bit>
#include <semaphore>

#include "engine/render/texture.h"
#include "engine/scene/asset_error.h"

namespace pup {
namespace {

// A page takes twice its size while it decodes.
constexpr int kDecodersAtOnce = 2;
// Smaller levels would blend neighbours on a page into each other.
constexpr int kSmallestLevel = 2;

// Counts the levels that UploadPicture reserves: a page of 1024 by 1024 has 1048576 + 262144 +
// 65536 = 1376256 texels. A distance field has no smaller levels.
size_t BytesOf(const Texture& texture) {
    if (!texture.distances.empty()) return texture.distances.size();
    size_t bytes = 0;
    for (int level = 0; level <= kSmallestLevel; ++level) {
        bytes += sizeof(Picture::Pixel) * (texture.width >> level) * (texture.height >> level);
    }
    return bytes;
}

// Runs on a thread of its own. SDL keeps the error text of a thread that it did not start until it is told to let go.
Picture DecodeInTurn(const std::filesystem::path& file) {
    static std::counting_semaphore<kDecodersAtOnce> decoders(kDecodersAtOnce);
    // Gives the turn back even when loading throws; the future then carries the exception to
    // Upload.
    struct Turn {
        Turn() { decoders.acquire(); }
        ~Turn() {
            decoders.release();
            SDL_TLSCleanup();
        }
    } turn;
    return Picture::Load(file);
}

// With all its levels reserved up front, the driver need not copy the texture to add them.
void UploadPicture(const Picture& picture) {
    const auto longerSide = static_cast<unsigned>(std::max(picture.width, picture.height));
    // GL refuses more levels than a full chain has, which is the bit width: a longer side of 2
    // allows 2, while 1024 would allow 11 and is held to 3.
    const int levels = std::min<int>(kSmallestLevel + 1, std::bit_width(longerSide));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture.width, picture.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : entries) glDeleteTextures(1, &entry.name);
}

void TextureCache::Bind(Texture& texture) {
    Entry& entry = Admit(texture);
    if (entry.name == 0 || entry.revision != texture.revision) Upload(entry);
    glBindTexture(GL_TEXTURE_2D, entry.name);
}

void TextureCache::Require(const std::vector<Texture*>& textures) {
    // All stamps come before the first Decode, whose MakeRoom could otherwise evict a page that
    // stands later in the list.
    for (const Texture* texture : textures) {
        if (const auto held = entries.find(texture); held != entries.end()) held->second.lastUse = frame;
    }
    for (Texture* texture : textures) Decode(*texture);
}

void TextureCache::Expect(const std::vector<Texture*>& textures) {
    ReleaseIf([&](const Entry& entry) { return std::ranges::find(textures, entry.texture.get()) == textures.end(); });
    expected.clear();
    for (Texture* texture : textures) {
        if (!texture->file.empty()) expected.push_back(texture->shared_from_this());
    }
}

void TextureCache::EndFrame() {
    // A count of one means that nothing but the cache holds the texture.
    ReleaseIf([](const Entry& entry) { return entry.texture.use_count() == 1; });
    MakeRoom(0);
    LoadExpected();
    ++frame;
}

void TextureCache::Decode(Texture& texture) {
    if (texture.file.empty()) return;
    Entry& entry = Admit(texture);
    if (entry.name == 0 && !entry.decoding.valid()) {
        entry.decoding = std::async(std::launch::async, DecodeInTurn, texture.file);
    }
}

// One page at a time spreads the cost.
void TextureCache::LoadExpected() {
    for (auto& [texture, entry] : entries) {
        if (!entry.decoding.valid()) continue;
        // A decode still under way holds back the queue, but the frame does not wait for it.
        if (entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Upload(entry);
        return;
    }
    while (!expected.empty()) {
        const std::shared_ptr<Texture> next = std::move(expected.front());
        expected.pop_front();
        // Preloading takes only free room and evicts nothing. A page that does not fit leaves the
        // queue and loads when it is bound or required.
        if (!entries.contains(next.get()) && bytes + BytesOf(*next) <= budget) return Decode(*next);
    }
}

TextureCache::Entry& TextureCache::Admit(Texture& texture) {
    auto found = entries.find(&texture);
    if (found == entries.end()) {
        // Room is made before the entry exists, as its initial lastUse of 0 could make it the
        // first to go.
        MakeRoom(BytesOf(texture));
        bytes += BytesOf(texture);
        found = entries.emplace(&texture, Entry{.texture = texture.shared_from_this()}).first;
    }
    found->second.lastUse = frame;
    return found->second;
}

// What this frame uses stays, even over the budget.
void TextureCache::MakeRoom(size_t needed) {
    while (bytes + needed > budget) {
        const auto oldest = std::ranges::min_element(entries, {}, [](const auto& held) { return held.second.lastUse; });
        if (oldest == entries.end() || oldest->second.lastUse == frame) return;
        Release(oldest->second);
    }
}

void TextureCache::ReleaseIf(const std::function<bool(const Entry&)>& unwanted) {
    for (auto next = entries.begin(); next != entries.end();) {
        Entry& entry = (next++)->second;
        if (unwanted(entry)) Release(entry);
    }
}

// Dropping a future made by std::async waits for its thread, so releasing a page in mid-decode
// blocks until that is done.
void TextureCache::Release(Entry& entry) {
    glDeleteTextures(1, &entry.name);
    bytes -= BytesOf(*entry.texture);
    entries.erase(entry.texture.get());
}

void TextureCache::Upload(Entry& entry) {
    const Texture& texture = *entry.texture;
    if (entry.name == 0) glGenTextures(1, &entry.name);
    entry.revision = texture.revision;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!texture.distances.empty()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.distances.data());
    } else if (texture.file.empty()) {
        UploadPicture(texture.picture);
    } else {
        // Waits if the decode is still running. Taking the result leaves the future invalid, so
        // the entry no longer counts as decoding.
        const Picture page = entry.decoding.valid() ? entry.decoding.get() : Picture::Load(texture.file);
        if (page.width != texture.width || page.height != texture.height) {
            throw AssetError(texture.file, "the page is not of the size that the sprite index gives");
        }
        UploadPicture(page);
    }
}

}  // namespace pup
