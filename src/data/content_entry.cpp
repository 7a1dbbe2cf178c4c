/*
 * Wraps yaml-cpp nodes together with their file and path, so that a value can be read and
 * complained about through one object. Load makes the top entry, and Items and AllFields make its
 * children with a longer path. Problems with a value go through Fail, while text that does not
 * parse is caught in Load and named by its file alone.
 */
#include "data/content_entry.h"

#include <fmt/core.h>

#include "engine/scene/asset_error.h"
#include "platform/files.h"

namespace pup::content {

Entry Entry::Load(const std::filesystem::path& folder, const std::string& file) {
    try {
        return Entry(YAML::Load(ReadFile(folder / file)), file, "");
    } catch (const std::runtime_error& error) {
        throw AssetError(file, error.what());
    }
}

std::string Entry::Where() const {
    const std::string line = fmt::format("{}:{}", file, node.Mark().line + 1);
    return path.empty() ? line : line + ": " + path;
}

void Entry::Fail(const std::string& problem) const {
    throw AssetError(Where(), problem);
}

const std::string& Entry::Text() const {
    if (!node.IsScalar()) Fail("expected a single value");
    return node.Scalar();
}

std::vector<Entry> Entry::Items() const {
    if (!node.IsSequence()) Fail("expected a list");
    std::vector<Entry> items;
    for (const YAML::Node& item : node) items.push_back(Entry(item, file, fmt::format("{}[{}]", path, items.size())));
    return items;
}

Entry::Fields Entry::AllFields() const {
    if (!node.IsMap() && !node.IsNull()) Fail("expected fields");
    Fields own;
    Fields merged;
    for (const auto& field : node) {
        const std::string& name = field.first.Scalar();
        if (name != "<<") {
            const Entry value(field.second, file, path.empty() ? name : path + "." + name);
            // A second use of a key in the same map makes emplace fail.
            if (!own.emplace(name, value).second) value.Fail("given twice");
        } else if (field.second.IsSequence()) {
            for (const YAML::Node& source : field.second) merged.merge(Entry(source, file, path).AllFields());
        } else {
            merged.merge(Entry(field.second, file, path).AllFields());
        }
    }
    // merge moves over only the names that own lacks, so the entry's own value wins, and among
    // several sources the first one listed does.
    own.merge(merged);
    return own;
}

}  // namespace pup::content
