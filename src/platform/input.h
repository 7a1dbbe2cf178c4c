// What the window, or the bot in its place, tells the game.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <variant>

namespace pup {

// Positions are pixels of the game's screen, from its top left, whatever the size of the window.
struct PointerEvent {
    enum class Action { Down, Move, Up };
    Action action;
    glm::vec2 position;
};

// Notches of the mouse wheel: y is positive away from the player, x to the right.
struct WheelEvent {
    glm::vec2 notches;
    glm::vec2 position;
};

// Typed or pasted UTF-8.
struct TextEvent {
    std::string text;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// An editing key went down, or repeats.
struct KeyEvent {
    Key key;
};

struct FocusEvent {
    bool focused;
};

// The window was minimised or brought back.
struct PauseEvent {
    bool paused;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, KeyEvent, FocusEvent, PauseEvent, QuitEvent>;

}  // namespace pup
