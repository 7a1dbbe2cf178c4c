#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pup {

// A character and what the tags around it say.
struct Letter {
    char32_t code = 0;
    bool bold = false;
    std::optional<uint32_t> rgba;
};

// Reads UTF-8; a malformed byte becomes U+FFFD. With `markup`, <b>, <color=#RRGGBB> and <color=#RRGGBBAA> style what
// they enclose, "<<" is a "<", and anything else that looks like a tag is ordinary text.
std::vector<Letter> ReadLetters(std::string_view text, bool markup);

// Makes text, such as a name that the player typed, safe to put inside markup.
std::string EscapeMarkup(std::string_view text);

// What a reader sees of marked-up text.
std::string StripMarkup(std::string_view text);

}  // namespace pup
