#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/files.h"
#include "platform/quiet_libraries.h"

namespace pup {
namespace {

// The share of the display that a new window may cover, leaving room for its title bar.
constexpr float kDisplayShare = 0.9f;
constexpr int kSmallestWindowSide = 160;
constexpr int kUsualRefreshRate = 60;
// Short of a whole refresh, so that the wait never makes a frame miss a working vertical sync.
constexpr double kShortestShareOfRefresh = 0.85;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

glm::ivec2 SizeThatFitsDisplay(glm::ivec2 screenSize) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return screenSize;
    const glm::ivec2 largest = Viewport::Fit(screenSize, glm::vec2(display.w, display.h) * kDisplayShare).size;
    return largest.y < screenSize.y ? largest : screenSize;
}

// A window does well enough without its icon.
void SetIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load((AssetFolder() / "atlases/app_icon-0.png").c_str());
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

SDL_Window* OpenWindow(Window::Kind kind, glm::ivec2 screenSize) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool desktop = kind == Window::Kind::Desktop;
    const glm::ivec2 size = desktop ? SizeThatFitsDisplay(screenSize) : screenSize;
    const Uint32 flags = SDL_WINDOW_OPENGL | (desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    SDL_Window* window =
        SDL_CreateWindow("Pupcast", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("cannot open a window");
    if (desktop) {
        SDL_SetWindowMinimumSize(window, kSmallestWindowSide, kSmallestWindowSide);
        SetIcon(window);
    }
    return window;
}

std::optional<InputEvent> TranslateKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        return TextEvent{pasted.get()};
    }
    switch (key.sym) {
        case SDLK_BACKSPACE: return KeyEvent{Key::Backspace};
        case SDLK_DELETE: return KeyEvent{Key::Delete};
        case SDLK_LEFT: return KeyEvent{Key::Left};
        case SDLK_RIGHT: return KeyEvent{Key::Right};
        case SDLK_HOME: return KeyEvent{Key::Home};
        case SDLK_END: return KeyEvent{Key::End};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyEvent{Key::Enter};
        case SDLK_ESCAPE: return KeyEvent{Key::Escape};
        default: return std::nullopt;
    }
}

// The display libraries that SDL tries in turn write their own complaints, such as a missing runtime folder, where
// the game's one line on a missing display should stand alone.
bool StartVideo() {
    const QuietLibraries quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

// SDL's video subsystem, up for as long as this lives.
struct Window::Video {
    explicit Video(Kind kind) {
        const bool offscreen = kind == Kind::Offscreen;
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL turns SIGINT and SIGTERM into a quit event, which only a desktop window's owner waits for.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The first finger arrives as the mouse, which makes the two one pointer.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (!StartVideo()) Fail("there is no display to open a window on");

        // Without a display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(Kind kind, glm::ivec2 screenSize)
    : kind(kind),
      screenSize(screenSize),
      video(std::make_unique<Video>(kind)),
      window(OpenWindow(kind, screenSize), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("cannot start OpenGL ES 3.0");
    if (kind == Kind::Desktop) SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

Viewport Window::PictureViewport() const {
    glm::ivec2 framebuffer;
    SDL_GL_GetDrawableSize(window.get(), &framebuffer.x, &framebuffer.y);
    return Viewport::Fit(screenSize, framebuffer);
}

void Window::Present() {
    if (kind == Kind::Offscreen) {
        // Nothing is shown, but whoever times a frame should see what it really costs.
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
        return;
    }
    SDL_GL_SwapWindow(window.get());

    // Some drivers ignore the request for vertical sync, and the game would then run the processor flat out.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    const int refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    const uint64_t earliest = lastPresented + kShortestShareOfRefresh * 1000 / refreshRate;
    if (const uint64_t now = SDL_GetTicks64(); now < earliest) SDL_Delay(earliest - now);
    lastPresented = SDL_GetTicks64();
}

std::vector<InputEvent> Window::PollEvents() {
    if (minimised) SDL_WaitEvent(nullptr);
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
    return events;
}

void Window::SetTextInput(bool on) {
    if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    using Action = PointerEvent::Action;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            events.push_back(PointerEvent{event.button.state == SDL_PRESSED ? Action::Down : Action::Up,
                                          ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            events.push_back(PointerEvent{Action::Move, ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            events.push_back(WheelEvent{.notches = {event.wheel.preciseX, event.wheel.preciseY},
                                        .position = ToScreen(event.wheel.mouseX, event.wheel.mouseY)});
            break;
        case SDL_TEXTINPUT: events.push_back(TextEvent{event.text.text}); break;
        case SDL_KEYDOWN:
            if (auto key = TranslateKey(event.key.keysym)) events.push_back(std::move(*key));
            break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(event, events); break;
        case SDL_QUIT: events.push_back(QuitEvent{}); break;
        default: break;  // The game has no use for the rest.
    }
}

void Window::TranslateWindowEvent(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.emplace_back(FocusEvent{true}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events.emplace_back(FocusEvent{false}); break;
        default: break;  // Any other may still have hidden or shown the window, as below.
    }
    const bool unseen = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (unseen != minimised) events.emplace_back(PauseEvent{unseen});
    minimised = unseen;
}

glm::vec2 Window::ToScreen(int windowX, int windowY) const {
    glm::ivec2 windowSize;
    SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
    const Viewport picture = Viewport::Fit(screenSize, windowSize);
    return glm::vec2(glm::ivec2(windowX, windowY) - picture.origin) * glm::vec2(screenSize) / glm::vec2(picture.size);
}

}  // namespace pup
