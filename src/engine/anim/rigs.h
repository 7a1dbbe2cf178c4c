// The baked rigs by name, each read the first time it is asked for.
#pragma once

#include <filesystem>

#include "engine/anim/rig.h"
#include "engine/scene/sole.h"

namespace pup {

class Rigs : public Sole<Rigs> {
public:
    explicit Rigs(std::filesystem::path assetFolder) : assetFolder(std::move(assetFolder)) {}

    // A missing or malformed rig is an AssetError.
    const Rig& Named(std::string_view name);

private:
    std::filesystem::path assetFolder;
    std::map<std::string, Rig, std::less<>> loaded;
};

}  // namespace pup
