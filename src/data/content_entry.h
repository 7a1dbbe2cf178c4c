// A value in a content file that knows where it stands, so that whatever is wrong with it can say so.
#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pup::content {

// Every failure is an AssetError.
class Entry {
public:
    using Fields = std::map<std::string, Entry>;

    // The top of a file, which is named from `folder`.
    static Entry Load(const std::filesystem::path& folder, const std::string& file);

    // As in "tea.yaml:12: steps[0].mats[2]".
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    bool IsNull() const { return node.IsNull(); }
    bool IsScalar() const { return node.IsScalar(); }
    const std::string& Text() const;
    std::vector<Entry> Items() const;
    // The entry's own fields, over those it merges in with `<<`.
    Fields AllFields() const;

private:
    Entry(const YAML::Node& node, std::string file, std::string path)
        : node(node), file(std::move(file)), path(std::move(path)) {}

    YAML::Node node;
    std::string file;
    std::string path;
};

}  // namespace pup::content
