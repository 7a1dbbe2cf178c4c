#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/sole.h"

namespace pup {

// Every baked sprite, by name. Only the index is read here; a page is loaded when something draws from it.
class Sprites : public Sole<Sprites> {
public:
    // Reads sprites.json in the folder. Throws an error that names the file when it is missing or malformed.
    explicit Sprites(const std::filesystem::path& assetFolder);

    // Never null: a missing sprite throws an error that names the file and the sprite.
    const Sprite* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return sprites.contains(name); }

private:
    std::filesystem::path file;
    std::map<std::string, Sprite, std::less<>> sprites;
};

inline const Sprite* FindSprite(std::string_view name) {
    return Sprites::Get().Find(name);
}

}  // namespace pup
