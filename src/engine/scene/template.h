// A recipe for a node that is made many times or on demand, such as a popup or a list cell.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/sole.h"

namespace pup {

class Node;

struct Template {
    // Tells templates apart: the pool keeps one stock for each path.
    std::string path;
    // Adds the node to `parent`, wires it and returns it, not yet woken.
    std::function<Node&(Node& parent)> build;

    // A woken copy that does not belong to the pool.
    Node& Instantiate(Node& parent) const;
};

// The templates that content and rules name by path.
class Templates : public Sole<Templates> {
public:
    void Register(Template added);
    bool Has(std::string_view path) const { return byPath.contains(path); }
    const Template& At(std::string_view path) const;

private:
    std::map<std::string, Template, std::less<>> byPath;
};

}  // namespace pup
