// One line of text that the player types after pressing it. What is typed is never read as markup.
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace pup {

class Text;

class InputField : public Widget {
public:
    Ref<Text> label;
    // Optional: shown while the field is empty.
    Ref<Node> placeholder;
    // Optional: a small picture that blinks where the next character goes.
    Ref<Node> caret;
    // In characters, not bytes; 0 is no limit.
    size_t characterLimit = 0;

    // The player changed the text.
    Signal<> edited;
    // The player pressed Enter.
    Signal<> submitted;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view replacement);
    bool IsFocused() const { return focused; }
    bool AnswersPresses() const override { return IsRunning(); }

protected:
    void Enabled() override { Refresh(); }
    void Update() override;
    void Disabled() override { SetFocused(false); }

    void PressBegan() override { SetFocused(true); }
    void Deselected() override { SetFocused(false); }
    bool WantsText() const override { return focused; }
    void Typed(std::string_view typed) override;
    void KeyPressed(Key key) override;

private:
    void SetFocused(bool focus);
    void Insert(std::string_view inserted);
    void Erase(size_t from, size_t to);
    void MoveCursor(size_t to);
    void Refresh();
    void PlaceCaret();

    std::string text;
    size_t cursor = 0;  // In bytes.
    bool focused = false;
    float blinkTime = 0;
};

}  // namespace pup
