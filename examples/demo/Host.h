#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <zarvo/ZarvoMapOpenAPI.h>

#include "examples/demo/Options.h"
#include "examples/demo/Scene.h"

namespace demo {

/// A frame that the map has presented: RGBA, top row first. Without a window or a screenshot to
/// show it in, the pixels stay empty.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels{};
};

/// The demo's side of the library: a container with a map view in it, and a scene on the map.
class Host {
public:
    /// The main bundle names the server already. Throws std::runtime_error if no map comes from it.
    Host(const Options& options, bool live);

    /// One refresh of the display. Tells whether it brought a new frame.
    bool turn();

    /// In points.
    void resize(zarvo::openapi::CGSize size);

    [[nodiscard]] const Frame& frame() const { return _frame; }
    [[nodiscard]] zarvo::openapi::ZarvoMap& map() const { return *_stage.map; }
    [[nodiscard]] zarvo::openapi::InputRouter& input() { return _input; }
    [[nodiscard]] const zarvo::openapi::ZVViewContainer& container() const { return *_container; }

private:
    void _addMap(const Viewpoint& viewpoint);

    Frame _frame;
    bool _presented = false;
    std::shared_ptr<zarvo::openapi::ZVViewContainer> _container;
    zarvo::openapi::ZVController _controller;
    zarvo::openapi::InputRouter _input;
    Stage _stage;
    std::shared_ptr<Scene> _scene;
};

double toRadians(double degrees);

}  // namespace demo
