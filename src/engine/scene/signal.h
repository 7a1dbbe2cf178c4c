// A notice with any number of listeners, called in the order they connected.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"

namespace pup {

template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    // Listens for as long as `owner` lives.
    void Connect(const Object& owner, Listener listener) { Add({owner, true, std::move(listener)}); }

    template <std::derived_from<Object> T, class Base>
    void Connect(T& owner, void (Base::*method)(Arguments...)) {
        Connect(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    // Listens for as long as the signal lives.
    void Connect(Listener listener) { Add({nullptr, false, std::move(listener)}); }

    void Disconnect(const Object& owner) {
        for (const auto& slot : slots) {
            if (slot->owner.Get() == &owner) slot->owner = nullptr;
        }
    }

    size_t CountListeners() const { return std::ranges::count_if(slots, &Slot::IsConnected); }
    bool HasListeners() const { return CountListeners() > 0; }

    // Listeners may connect, disconnect and emit meanwhile; those connected meanwhile wait for the next time.
    void Emit(Arguments... arguments) const {
        const auto listening = slots;
        for (const auto& slot : listening) {
            if (slot->IsConnected()) slot->listener(arguments...);
        }
    }

private:
    struct Slot {
        Ref<const Object> owner;
        bool owned;
        Listener listener;

        bool IsConnected() const { return !owned || owner; }
    };

    void Add(Slot added) {
        std::erase_if(slots, [](const auto& slot) { return !slot->IsConnected(); });
        slots.push_back(std::make_shared<Slot>(std::move(added)));
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace pup
