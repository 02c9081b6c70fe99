/*
 * Builds the list of scenes on first use and finds one by exact name; the list is static, so spans
 * and pointers into it stay valid.
 */
#include "examples/demo/Scene.h"

#include <algorithm>
#include <array>

namespace demo {

std::span<const SceneKind> sceneKinds() {
    static const std::array kinds{
        mapScene(), poisScene(),    shapesScene(),   routeScene(),
        dimScene(), widgetsScene(), panoramaScene(),
    };
    return kinds;
}

const SceneKind* findScene(std::string_view name) {
    const auto kinds = sceneKinds();
    const auto kind = std::ranges::find(kinds, name, &SceneKind::name);
    return kind == kinds.end() ? nullptr : &*kind;
}

}  // namespace demo
