/*
 * Puts a host's frames into an SDL window and turns SDL's events into touches, resizes and camera
 * moves for that host. The window opens only if the environment names a display, SDL loads and its
 * video driver can show something; otherwise the caller gets null. Each pass of the loop drains
 * the events, makes one camera move from the collected wheel steps and right drag, lets the host
 * take its turn and copies a new frame to the window. SDL works in window pixels and the host in
 * points, so positions are divided by the scale on the way in.
 */
#include "examples/demo/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

using namespace zarvo::openapi;

namespace demo {
namespace {

// The left button reports its press, drag and release under this one id, so that they make up a
// single touch.
constexpr std::int64_t kMouseFinger = -1;
// Four steps make a whole level, which halves or doubles the camera's height.
constexpr double kLevelsPerWheelStep = 0.25;
constexpr double kDegreesPerPoint = 0.25;
// About 60 passes a second.
constexpr std::chrono::microseconds kRefreshPeriod(16667);
constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

/// Whether the environment names a display to open a window on: an X server, a Wayland
/// compositor, or a video driver that the user chose for SDL. Without one, SDL's probing of the
/// drivers only writes errors of its own to the terminal.
bool namesDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* const value = std::getenv(variable);
        // A variable that is set but empty counts as absent.
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

/// The SDL functions that the window calls. SDL is opened with the first window, so that a run
/// without one, which writes a picture or measures, maps neither SDL nor the many libraries that
/// it brings along. It stays open once opened.
struct Window::Sdl {
    // The types come from SDL's header through decltype, which does not evaluate its operand, so
    // naming the functions here does not make the program link against SDL.
    decltype(&SDL_Init) init;
    decltype(&SDL_Quit) quit;
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_GetCurrentVideoDriver) getCurrentVideoDriver;
    decltype(&SDL_CreateWindow) createWindow;
    decltype(&SDL_DestroyWindow) destroyWindow;
    decltype(&SDL_PollEvent) pollEvent;
    decltype(&SDL_GetWindowSize) getWindowSize;
    decltype(&SDL_GetWindowSurface) getWindowSurface;
    decltype(&SDL_ConvertPixels) convertPixels;
    decltype(&SDL_UpdateWindowSurface) updateWindowSurface;

    /// Null if SDL or one of its functions is missing.
    static const Sdl* load() {
        // The static runs the lambda once, and a failure is remembered too: later calls return
        // null without another try.
        static const std::optional<Sdl> loaded = []() -> std::optional<Sdl> {
            // RTLD_NOW resolves the library's symbols here, so an unusable library fails at this
            // point and not in the middle of a later call.
            void* const library = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
            if (!library) return std::nullopt;
            bool complete = true;
            const auto find = [&]<typename Function>(Function& function, const char* name) {
                // The field passed in supplies the function's type, so a name paired with the
                // wrong field would compile and then be called with the wrong signature.
                function = reinterpret_cast<Function>(dlsym(library, name));
                complete = complete && function != nullptr;
            };
            Sdl sdl{};
            find(sdl.init, "SDL_Init");
            find(sdl.quit, "SDL_Quit");
            find(sdl.setHint, "SDL_SetHint");
            find(sdl.getCurrentVideoDriver, "SDL_GetCurrentVideoDriver");
            find(sdl.createWindow, "SDL_CreateWindow");
            find(sdl.destroyWindow, "SDL_DestroyWindow");
            find(sdl.pollEvent, "SDL_PollEvent");
            find(sdl.getWindowSize, "SDL_GetWindowSize");
            find(sdl.getWindowSurface, "SDL_GetWindowSurface");
            find(sdl.convertPixels, "SDL_ConvertPixels");
            find(sdl.updateWindowSurface, "SDL_UpdateWindowSurface");
            return complete ? std::optional(sdl) : std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }

    // Starts SDL's video as a side effect, so the caller has to balance it with quit. The
    // offscreen and dummy drivers start successfully but show nothing, hence the check by name.
    [[nodiscard]] bool hasDisplay() const {
        if (init(SDL_INIT_VIDEO) != 0) return false;
        const std::string_view driver = getCurrentVideoDriver();
        return driver != "offscreen" && driver != "dummy";
    }
};

std::unique_ptr<Window> Window::open(const Options& options) {
    if (!namesDisplay()) return nullptr;
    const Sdl* const sdl = Sdl::load();
    if (!sdl) return nullptr;
    // Frames arrive as pixels, so the window needs no GL context to compete with the map's.
    sdl->setHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Touches come as finger events already. Mouse events made from them would report the same
    // touch again under kMouseFinger.
    sdl->setHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    SDL_Window* window = nullptr;
    if (sdl->hasDisplay()) {
        window = sdl->createWindow("Zarvo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   static_cast<int>(options.size.width * options.scale),
                                   static_cast<int>(options.size.height * options.scale),
                                   SDL_WINDOW_RESIZABLE);
    }
    // The constructor is private, so std::make_unique could not call it. From here on the Window
    // owns both the SDL window and the duty to quit SDL.
    if (window) return std::unique_ptr<Window>(new Window(*sdl, window, options.scale));
    sdl->quit();
    return nullptr;
}

// The window has to go before SDL shuts down.
Window::~Window() {
    _sdl.destroyWindow(_window);
    _sdl.quit();
}

void Window::run(Host& host) {
    for (;;) {
        // Taken before the work, so that the pass's own time counts towards the period. A pass
        // that overruns it does not sleep, and the next deadline starts afresh, so no backlog
        // builds up.
        const auto nextRefresh = std::chrono::steady_clock::now() + kRefreshPeriod;
        for (SDL_Event event; _sdl.pollEvent(&event);) {
            if (!_handle(event, host)) return;
        }
        _moveCamera(host);
        if (host.turn()) _show(host.frame());
        std::this_thread::sleep_until(nextRefresh);
    }
}

bool Window::_handle(const SDL_Event& event, Host& host) {
    switch (event.type) {
        case SDL_QUIT: return false;
        // Escape ends the demo; other keys do nothing.
        case SDL_KEYDOWN: return event.key.keysym.sym != SDLK_ESCAPE;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: _handleFinger(event, host); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // At scale 2, a window of 1600 by 1000 gives the host 800 by 500 points.
                host.resize({event.window.data1 / _scale, event.window.data2 / _scale});
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The loop shows a frame only when the host's turn reports one, so an uncovered
                // window is painted here without waiting for that.
                _show(host.frame());
            }
            break;
        default: _handleMouse(event, host);
    }
    return true;
}

void Window::_handleMouse(const SDL_Event& event, Host& host) {
    const auto fingerAt = [&](int x, int y) {
        return std::vector<Finger>{{kMouseFinger, {x / _scale, y / _scale}}};
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        host.input().touchesBegan(fingerAt(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        host.input().touchesEnded(fingerAt(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        // The left button is tested first, so a drag with both buttons held moves the touch and
        // adds nothing to the right drag.
        host.input().touchesMoved(fingerAt(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_RMASK)) {
        _rightDrag.x += event.motion.xrel / _scale;
        _rightDrag.y += event.motion.yrel / _scale;
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The precise value keeps the fractions of a step that smooth wheels and touchpads send.
        _wheelSteps += event.wheel.preciseY;
    }
}

void Window::_handleFinger(const SDL_Event& event, Host& host) const {
    int width = 0;
    int height = 0;
    // SDL gives finger positions as fractions of the window, from 0 to 1. At scale 2 in a window
    // 2560 wide, x = 0.25 is pixel 640 and point 320.
    _sdl.getWindowSize(_window, &width, &height);
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const std::vector<Finger> fingers{{touch.fingerId,
                                       {touch.x * static_cast<double>(width) / _scale,
                                        touch.y * static_cast<double>(height) / _scale}}};

    if (event.type == SDL_FINGERDOWN) host.input().touchesBegan(fingers);
    if (event.type == SDL_FINGERMOTION) host.input().touchesMoved(fingers);
    if (event.type == SDL_FINGERUP) host.input().touchesEnded(fingers);
}

void Window::_moveCamera(Host& host) {
    // Reading the totals also clears them, so each step and each point of drag is applied once.
    const double steps = std::exchange(_wheelSteps, 0);
    const CGPoint drag = std::exchange(_rightDrag, {});
    if (steps == 0 && drag == CGPoint{}) return;

    ZarvoMap& map = host.map();
    // One step forward gives 2^-0.25, about 0.84, so the camera comes down by 16% of its height.
    // Steps multiply, so four of them in one frame or in four both halve it.
    const double zoom = std::exp2(-steps * kLevelsPerWheelStep);
    map.moveCamera(
        CameraUpdate::makeWithTransform({.deltaHeight = map.cameraHeight() * (zoom - 1),
                                         .deltaRotation = toRadians(-drag.x * kDegreesPerPoint),
                                         .deltaTilt = toRadians(-drag.y * kDegreesPerPoint)}));
}

void Window::_show(const Frame& frame) const {
    // Fetched for each frame, because SDL invalidates the surface when the window changes size.
    SDL_Surface* surface = _sdl.getWindowSurface(_window);
    if (!surface || frame.pixels.empty()) return;

    // For one frame after a resize the two sizes differ.
    constexpr int kPixelSize = 4;
    // Only the area that both share is copied, while each pitch still spans its own full row. A
    // frame 1280 wide on a surface 1000 wide gives 1000 pixels per row but advances by 5120 bytes.
    _sdl.convertPixels(std::min(frame.width, surface->w), std::min(frame.height, surface->h),
                       SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.width * kPixelSize,
                       surface->format->format, surface->pixels, surface->pitch);
    _sdl.updateWindowSurface(_window);
}

}  // namespace demo
