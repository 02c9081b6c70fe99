#pragma once

#include <memory>

#include "examples/demo/Host.h"

struct SDL_Window;
union SDL_Event;

namespace demo {

/// Shows a host's frames in an SDL window, and gives it the window's input.
class Window {
public:
    /// Null when there is no display.
    static std::unique_ptr<Window> open(const Options& options);
    ~Window();

    /// Returns when the window is closed.
    void run(Host& host);

private:
    struct Sdl;

    Window(const Sdl& sdl, SDL_Window* window, double scale)
        : _sdl(sdl), _window(window), _scale(scale) {}

    /// False for the event that ends the demo.
    bool _handle(const SDL_Event& event, Host& host);
    void _handleMouse(const SDL_Event& event, Host& host);
    void _handleFinger(const SDL_Event& event, Host& host) const;
    void _moveCamera(Host& host);
    void _show(const Frame& frame) const;

    const Sdl& _sdl;
    SDL_Window* _window;
    double _scale;

    // The mouse's requests since the last frame. They make one camera move together.
    double _wheelSteps = 0;
    zarvo::openapi::CGPoint _rightDrag;
};

}  // namespace demo
