#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace Json {
class Value;
}
namespace zarvo::view {
class IRenderView;
}
namespace zarvo::scene::layer::policy::animation {
class IShapeAnimator;
}

namespace zarvo::app::config::builder {

enum class LensType : std::int32_t { Perspective = 0, Orthogonal = 1, Panorama = 2 };

struct LensOption {
    LensType type = LensType::Perspective;
    /// Across the view's longer side, in radians.
    float fov = 0.0F;
};

/// Makes the scene objects that map and panorama views describe alike. A missing member reads as
/// empty, 0 or false, and one of the wrong JSON type throws Json::Exception.
class SceneInfoMaker {
public:
    SceneInfoMaker() = delete;

    /// Normal unless "high" or "low".
    static base::invoke::Priority GetLoadingPriority(std::string_view name);

    /// The bundle's description of a layer, "svc/config/layers/" followed by the name: an array or
    /// object of layer entries, or null when the bundle has none. A value that the makers here and
    /// the configurations would read as the wrong kind throws std::runtime_error, naming the file,
    /// the value's place and the value, before anything is made of it.
    static Json::Value ReadLayerDescription(const std::string& name);

    /// The empty policy for an unknown "type".
    static std::shared_ptr<scene::layer::policy::ILayerPolicy> MakeLayerPolicy(
        view::IRenderView& view, const Json::Value& policy, bool drawWaitingContent);
    /// The empty animator for an unknown "type".
    static std::shared_ptr<scene::layer::policy::animation::IShapeAnimator> MakeShapeAnimator(
        view::IRenderView& view, const Json::Value& animation);

    /// The layer gets the levels that both its description and the terrain have.
    static void FillLayerOption(scene::layer::ILayer& layer,
                                const scene::terrain::ITerrain& terrain, const Json::Value& entry);

    /// From a terrain description, with its tile resolutions scaled for the view's display.
    static scene::terrain::TerrainOption MakeTerrainOption(const view::IRenderView& view,
                                                           const Json::Value& description);

    /// Gives the view's camera a new lens that fits the viewport.
    static void FillCameraOption(const view::IRenderView& view, const LensOption& option);
};

}  // namespace zarvo::app::config::builder
