/*
 * Keeps UTF-8 text with a byte cursor and edits it from typed text and keys. Each edit or cursor
 * move ends in Refresh, which copies the text to the label and restarts the blink; Update then
 * places the caret while the field is focused. Changes by the player emit edited, but SetText
 * stays silent.
 */
#include "engine/ui/input_field.h"

#include "engine/scene/world.h"
#include "engine/text/text.h"

namespace pup {
namespace {

constexpr float kBlinkPeriod = 1;

// In UTF-8 the later bytes of a character have 10 as their top bits, so any other byte begins one.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsControl(char byte) {
    // Where char is signed, bytes from 0x80 up would be negative without the cast, and accented
    // letters would be dropped as controls.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

size_t NextBoundary(std::string_view text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

size_t PreviousBoundary(std::string_view text, size_t at) {
    if (at > 0) --at;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

}  // namespace

void InputField::SetText(std::string_view replacement) {
    const std::string kept(replacement);  // It may be a view of our own text.
    text.clear();
    cursor = 0;
    Insert(kept);
}

void InputField::Update() {
    if (!focused || !caret) return;
    blinkTime = std::fmod(blinkTime + World::Get().RealDeltaTime(), kBlinkPeriod);
    caret->SetActive(blinkTime < kBlinkPeriod / 2);
    PlaceCaret();
}

void InputField::Typed(std::string_view typed) {
    const size_t before = text.size();
    Insert(typed);
    // Insert only adds, so an equal size means that nothing got in.
    if (text.size() != before) edited.Emit();
}

void InputField::KeyPressed(Key key) {
    switch (key) {
        case Key::Backspace: return Erase(PreviousBoundary(text, cursor), cursor);
        case Key::Delete: return Erase(cursor, NextBoundary(text, cursor));
        case Key::Left: return MoveCursor(PreviousBoundary(text, cursor));
        case Key::Right: return MoveCursor(NextBoundary(text, cursor));
        case Key::Home: return MoveCursor(0);
        case Key::End: return MoveCursor(text.size());
        case Key::Escape: return SetFocused(false);
        // Focus goes first, so a listener to submitted finds the field no longer focused.
        case Key::Enter: SetFocused(false); return submitted.Emit();
    }
}

void InputField::SetFocused(bool focus) {
    focused = focus;
    MoveCursor(text.size());
}

void InputField::Insert(std::string_view inserted) {
    size_t length = std::ranges::count_if(text, StartsCharacter);
    for (const char byte : inserted) {
        if (IsControl(byte)) continue;
        // The limit is tested at a character's first byte, so none is cut in two: with a limit of
        // 3 and "ab" in place, typing "cd" adds only the c.
        if (StartsCharacter(byte) && ++length > characterLimit && characterLimit > 0) break;
        text.insert(cursor++, 1, byte);
    }
    Refresh();
}

void InputField::Erase(size_t from, size_t to) {
    if (from == to) return;
    text.erase(from, to - from);
    MoveCursor(from);
    edited.Emit();
}

void InputField::MoveCursor(size_t to) {
    cursor = to;
    Refresh();
}

void InputField::Refresh() {
    blinkTime = 0;
    if (label) {
        label->markup = false;
        label->text = text;
    }
    if (placeholder) placeholder->SetActive(text.empty());
    if (caret) caret->SetActive(focused);
}

// The label knows where its text ends; the caret stands back from there by the width of what follows the cursor.
void InputField::PlaceCaret() {
    Vec2 place = label->EndOfText();
    if (cursor < text.size()) {
        // Measured while the label still holds the whole text. If the label is 100 wide, the text
        // 200 and the part after the cursor 40, a label that may shrink gives 0.5, and the caret
        // stands back by 20.
        const float fit = label->node.RectSize().x / label->PreferredWidth();
        const float shrink = label->minFontSize > 0 ? std::min(fit, 1.0f) : 1;
        label->text = text.substr(cursor);
        place.x -= label->PreferredWidth() * shrink;
        label->text = text;
    }
    caret->SetWorldPosition(label->node.WorldTransform() * place);
}

}  // namespace pup
