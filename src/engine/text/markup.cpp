/*
 * Splits UTF-8 text into letters styled by the tags around them, and escapes or removes such tags.
 * The readers eat a string_view from the front: OpenTags takes the tags before a character and
 * tracks what is open, then the caller takes one character or byte. What fails to parse as a tag
 * stays in place and is read as plain characters.
 */
#include "engine/text/markup.h"

#include <bit>
#include <charconv>

namespace pup {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCode = 0x10FFFF;

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The text must not be empty. The leading ones of the first byte give the length: 0xC3 has two, so
// with 0xA9 after it, 3 << 6 | 0x29 makes 0xE9. A byte that does not continue the sequence stays
// in the text and is read as the next lead.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int byte = 1; byte < length; ++byte) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= kLastCode ? code : kReplacement;
}

// Works on a copy, so a failed match leaves the text untouched. Six digits get full alpha: 5A3130
// becomes 0x5A3130FF.
std::optional<uint32_t> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Take(rest, "<color=#")) return {};
    const size_t digits = rest.find('>');
    if (digits != 6 && digits != 8) return {};
    uint32_t value = 0;
    const char* end = rest.data() + digits;
    if (std::from_chars(rest.data(), end, value, 16).ptr != end) return {};
    text = rest.substr(digits + 1);
    return digits == 6 ? value << 8 | 0xFF : value;
}

// The tags that are open at a point of the text.
struct OpenTags {
    int bold = 0;
    std::vector<uint32_t> colors;

    // Takes the tags at the front of the text, and the first half of an escaped "<". False when no text is left.
    bool SkipToCharacter(std::string_view& text) {
        while (TakeTag(text)) {
        }
        // The caller must take the remaining "<" before calling again: "<<b>" leaves "<b>", which
        // would then read as a tag.
        if (text.starts_with("<<")) text.remove_prefix(1);
        return !text.empty();
    }

    bool TakeTag(std::string_view& text) {
        if (Take(text, "<b>")) {
            ++bold;
        } else if (bold > 0 && Take(text, "</b>")) {
            --bold;
        } else if (const auto color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (!colors.empty() && Take(text, "</color>")) {
            colors.pop_back();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
    std::vector<Letter> letters;
    OpenTags tags;
    while (markup ? tags.SkipToCharacter(text) : !text.empty()) {
        Letter& letter = letters.emplace_back(Letter{.code = TakeCharacter(text), .bold = tags.bold > 0});
        if (!tags.colors.empty()) letter.rgba = tags.colors.back();
    }
    return letters;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) escaped.append(byte == '<' ? 2 : 1, byte);
    return escaped;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    OpenTags tags;
    // Going byte by byte is enough, as no byte inside a longer UTF-8 character equals "<".
    for (; tags.SkipToCharacter(text); text.remove_prefix(1)) plain += text.front();
    return plain;
}

}  // namespace pup
