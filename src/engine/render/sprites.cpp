/*
 * Turns the baked sprite index into a map of sprites by name. The constructor makes a texture for
 * each page first, because sprite entries pick their page by number, and no image is decoded here.
 * Sprites on the same page share its texture, which lives on through them once the constructor's
 * list is gone.
 */
#include "engine/render/sprites.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "engine/scene/asset_error.h"
#include "platform/files.h"

namespace pup {
namespace {

using Json = nlohmann::json;
using Four = std::array<float, 4>;

std::shared_ptr<Texture> ReadPage(const Json& entry, const std::filesystem::path& folder) {
    auto page = std::make_shared<Texture>();
    page->file = folder / entry.at("file").get<std::string>();
    page->width = entry.at("size").at(0);
    page->height = entry.at("size").at(1);
    return page;
}

Sprite ReadSprite(const std::string& name, const Json& entry, const std::vector<std::shared_ptr<Texture>>& pages) {
    Sprite sprite{.name = name, .texture = pages.at(entry.at("page")), .opaque = entry.value("opaque", false)};
    const Vec2 pageSize(sprite.texture->width, sprite.texture->height);
    const auto [x, y, width, height] = entry.at("texels").get<Four>();
    // Texels run down from the top of the page, so the lower left corner takes y + height. On a
    // page 100 high, y 10 and height 20 give 0.3 for the lower edge and 0.1 for the upper.
    sprite.uv = {Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize};
    const auto [left, bottom, right, top] = entry.at("bounds").get<Four>();
    sprite.bounds = {{left, bottom}, {right, top}};
    const Four border = entry.value("border", Four{});
    sprite.border = {border[0], border[1], border[2], border[3]};
    for (const Json& polygon : entry.value("outline", Json::array())) {
        std::vector<Vec2>& corners = sprite.outline.emplace_back();
        for (const Json& corner : polygon) corners.emplace_back(corner.at(0).get<float>(), corner.at(1).get<float>());
    }
    return sprite;
}

}  // namespace

Sprites::Sprites(const std::filesystem::path& assetFolder) : file(assetFolder / "sprites.json") {
    const std::string text = ReadFile(file);
    // Keeps step with the loop below, so that an error names the entry being read.
    std::string reading = "the index";
    try {
        const Json index = Json::parse(text);
        std::vector<std::shared_ptr<Texture>> pages;
        for (const Json& entry : index.at("pages")) pages.push_back(ReadPage(entry, assetFolder));
        for (const auto& [name, entry] : index.at("sprites").items()) {
            reading = "sprite \"" + name + '"';
            sprites.emplace(name, ReadSprite(name, entry, pages));
        }
    } catch (const std::exception& error) {
        throw AssetError(file, reading + " is malformed: " + error.what());
    }
}

const Sprite* Sprites::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    if (found == sprites.end()) throw AssetError(file, "no sprite \"" + std::string(name) + '"');
    // The map is filled only in the constructor and its elements do not move, so the pointer holds
    // as long as this object does.
    return &found->second;
}

}  // namespace pup
