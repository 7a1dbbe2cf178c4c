#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/input.h"
#include "platform/viewport.h"

struct SDL_Window;
union SDL_Event;

namespace pup {

// The game's window and its OpenGL ES 3.0 context, with a stencil buffer, current for as long as this lives.
// The game's screen keeps one size for the whole run; the window shows it scaled to fit.
class Window {
public:
    enum class Kind {
        Desktop,    // On the player's display. Throws when there is none.
        Offscreen,  // Never seen and exactly the size of the screen: for the bot and for tests.
    };

    Window(Kind kind, glm::ivec2 screenSize);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Where in the framebuffer the screen is to be drawn now.
    Viewport PictureViewport() const;
    // Shows what was drawn, at the display's next refresh.
    void Present();

    // What happened since the last call. While the window is minimised this sleeps until something does.
    std::vector<InputEvent> PollEvents();
    // Text events come only while this is on, as does a touch screen's keyboard.
    void SetTextInput(bool on);

private:
    struct Video;

    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
    void TranslateWindowEvent(const SDL_Event& event, std::vector<InputEvent>& events);
    glm::vec2 ToScreen(int windowX, int windowY) const;

    Kind kind;
    glm::ivec2 screenSize;
    std::unique_ptr<Video> video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool minimised = false;
    uint64_t lastPresented = 0;  // milliseconds
};

}  // namespace pup
