#include "examples/demo/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include <SDL.h>

using namespace zarvo::openapi;

namespace demo {
namespace {

constexpr std::int64_t kMouseFinger = -1;
constexpr double kLevelsPerWheelStep = 0.25;
constexpr double kDegreesPerPoint = 0.25;
constexpr std::chrono::microseconds kRefreshPeriod(16667);

bool hasDisplay() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options) {
    // Frames arrive as pixels, so the window needs no GL context to compete with the map's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    SDL_Window* window = nullptr;
    if (hasDisplay()) {
        window = SDL_CreateWindow("Zarvo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  static_cast<int>(options.size.width * options.scale),
                                  static_cast<int>(options.size.height * options.scale),
                                  SDL_WINDOW_RESIZABLE);
    }
    if (window) return std::unique_ptr<Window>(new Window(window, options.scale));
    SDL_Quit();
    return nullptr;
}

Window::~Window() {
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::run(Host& host) {
    for (;;) {
        const auto nextRefresh = std::chrono::steady_clock::now() + kRefreshPeriod;
        for (SDL_Event event; SDL_PollEvent(&event);) {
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
        case SDL_KEYDOWN: return event.key.keysym.sym != SDLK_ESCAPE;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: _handleFinger(event, host); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                host.resize({event.window.data1 / _scale, event.window.data2 / _scale});
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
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
        host.input().touchesMoved(fingerAt(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_RMASK)) {
        _rightDrag.x += event.motion.xrel / _scale;
        _rightDrag.y += event.motion.yrel / _scale;
    } else if (event.type == SDL_MOUSEWHEEL) {
        _wheelSteps += event.wheel.preciseY;
    }
}

void Window::_handleFinger(const SDL_Event& event, Host& host) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const std::vector<Finger> fingers{{touch.fingerId,
                                       {touch.x * static_cast<double>(width) / _scale,
                                        touch.y * static_cast<double>(height) / _scale}}};

    if (event.type == SDL_FINGERDOWN) host.input().touchesBegan(fingers);
    if (event.type == SDL_FINGERMOTION) host.input().touchesMoved(fingers);
    if (event.type == SDL_FINGERUP) host.input().touchesEnded(fingers);
}

void Window::_moveCamera(Host& host) {
    const double steps = std::exchange(_wheelSteps, 0);
    const CGPoint drag = std::exchange(_rightDrag, {});
    if (steps == 0 && drag == CGPoint{}) return;

    ZarvoMap& map = host.map();
    const double zoom = std::exp2(-steps * kLevelsPerWheelStep);
    map.moveCamera(
        CameraUpdate::makeWithTransform({.deltaHeight = map.cameraHeight() * (zoom - 1),
                                         .deltaRotation = toRadians(-drag.x * kDegreesPerPoint),
                                         .deltaTilt = toRadians(-drag.y * kDegreesPerPoint)}));
}

void Window::_show(const Frame& frame) const {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface || frame.pixels.empty()) return;

    // For one frame after a resize the two sizes differ.
    constexpr int kPixelSize = 4;
    SDL_ConvertPixels(std::min(frame.width, surface->w), std::min(frame.height, surface->h),
                      SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.width * kPixelSize,
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(_window);
}

}  // namespace demo
