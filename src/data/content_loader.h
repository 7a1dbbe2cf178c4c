// Reads the content tables from their YAML files. docs/content.md describes the format.
#pragma once

#include <filesystem>

#include "data/content.h"

namespace pup::content {

// A name that the content uses and some other asset must supply.
struct Mention {
    enum class Kind { Sprite, Term, Template };

    Kind kind;
    std::string name;
    std::string where;
};

// Reads content/ and the clip list sound/clips.yaml under the folder. Throws an AssetError that names the file and the
// entry. `mentions` is for the content check.
Tables Load(const std::filesystem::path& assetFolder, std::vector<Mention>* mentions = nullptr);

}  // namespace pup::content
