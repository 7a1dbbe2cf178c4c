// The scenes by name, and the change from one to the next. A change always happens between frames.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"
#include "engine/scene/sole.h"

namespace pup {

class Node;

class Scenes : public Sole<Scenes> {
public:
    using Builder = std::function<void(Node& root)>;

    // The new scene stands and has been woken; nothing of it has started yet.
    Signal<> loaded;

    void Register(std::string name, Builder builder);
    const std::string& ActiveName() const { return activeName; }

    // The scene replaces the active one before the next frame.
    void Load(std::string_view name);
    // The same, but not until `Release`.
    void LoadHeld(std::string_view name);
    void Release() { held = false; }

    void ActivateDueScene();

private:
    std::map<std::string, Builder, std::less<>> builders;
    std::string activeName;
    std::optional<std::string> nextName;
    bool held = false;
};

}  // namespace pup
