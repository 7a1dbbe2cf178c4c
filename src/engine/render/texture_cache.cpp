#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/asset_error.h"

namespace pup {
namespace {

constexpr uint64_t kFramesUntilStale = 60 * 60;
// Smaller levels would blend neighbours on a page into each other.
constexpr int kSmallestLevel = 2;

size_t BytesOf(const Texture& texture) {
    if (!texture.distances.empty()) return texture.distances.size();
    size_t bytes = 0;
    for (int level = 0; level <= kSmallestLevel; ++level) {
        bytes += sizeof(Picture::Pixel) * (texture.width >> level) * (texture.height >> level);
    }
    return bytes;
}

void UploadPicture(const Picture& picture) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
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

void TextureCache::Prefetch(Texture& texture) {
    if (texture.file.empty() || (!entries.contains(&texture) && !MakeRoom(BytesOf(texture)))) return;
    Entry& entry = Admit(texture);
    if (entry.name == 0 && !entry.decoding.valid()) {
        entry.decoding = std::async(std::launch::async, Picture::Load, texture.file);
    }
}

void TextureCache::EndFrame() {
    bool uploaded = false;
    for (auto next = entries.begin(); next != entries.end();) {
        Entry& entry = (next++)->second;
        const bool orphaned = entry.texture.use_count() == 1;
        if (orphaned || frame - entry.lastUse > kFramesUntilStale) {
            Release(entry);
        } else if (!uploaded && entry.decoding.valid() &&
                   entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Upload(entry);  // One a frame spreads the cost.
            uploaded = true;
        }
    }
    ++frame;
}

TextureCache::Entry& TextureCache::Admit(Texture& texture) {
    auto found = entries.find(&texture);
    if (found == entries.end()) {
        MakeRoom(BytesOf(texture));
        bytes += BytesOf(texture);
        found = entries.emplace(&texture, Entry{.texture = texture.shared_from_this()}).first;
    }
    found->second.lastUse = frame;
    return found->second;
}

// What this frame or the last one used stays, even over the budget.
bool TextureCache::MakeRoom(size_t needed) {
    while (bytes + needed > budget) {
        const auto oldest = std::ranges::min_element(entries, {}, [](const auto& held) { return held.second.lastUse; });
        if (oldest == entries.end() || oldest->second.lastUse + 1 >= frame) return false;
        Release(oldest->second);
    }
    return true;
}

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
        const Picture page = entry.decoding.valid() ? entry.decoding.get() : Picture::Load(texture.file);
        if (page.width != texture.width || page.height != texture.height) {
            throw AssetError(texture.file, "the page is not of the size that the sprite index gives");
        }
        UploadPicture(page);
    }
}

}  // namespace pup
