// Base of a system of which one exists at a time, reached from anywhere as `T::Get()` for as long as it lives.
#pragma once

#include <stdexcept>

namespace pup {

template <class T>
class Sole {
public:
    static bool Exists() { return current != nullptr; }
    static T& Get() {
        if (!current) throw std::logic_error("a system was used outside its lifetime");
        return static_cast<T&>(*current);
    }

protected:
    ~Sole() { current = nullptr; }

private:
    // Only T itself can be built on it.
    friend T;
    Sole() {
        if (current) throw std::logic_error("a system was made twice");
        current = this;
    }
    Sole(const Sole&) = delete;
    Sole& operator=(const Sole&) = delete;

    static inline Sole* current = nullptr;
};

}  // namespace pup
