#pragma once

#include <charconv>
#include <cmath>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace pup {

// Empty unless the whole text is one finite number that T can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Two such numbers, as in "720x1280" or "10,20".
template <class T>
std::optional<glm::vec<2, T>> ParsePair(std::string_view text, char separator) {
    const size_t middle = text.find(separator);
    if (middle == std::string_view::npos) return std::nullopt;
    const auto first = ParseNumber<T>(text.substr(0, middle));
    const auto second = ParseNumber<T>(text.substr(middle + 1));
    if (!first || !second) return std::nullopt;
    return glm::vec<2, T>(*first, *second);
}

}  // namespace pup
