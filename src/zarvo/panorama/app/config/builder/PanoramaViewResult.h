#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/config/LayerData.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::graphics::effect {
class IEffectTechnique;
}

namespace zarvo::app::config::builder {

/// A panorama view's configuration as its reader delivers it. The terrain and the technique are
/// made for the view, but not yet installed on it.
class PanoramaViewResult final : public base::object::ObjectBase<base::object::IObject> {
public:
    /// Null for any other object.
    [[nodiscard]] static std::shared_ptr<PanoramaViewResult> ToViewResult(
        const std::shared_ptr<IObject>& object) {
        return std::dynamic_pointer_cast<PanoramaViewResult>(object);
    }

    std::shared_ptr<scene::terrain::ITerrain> terrain;
    std::shared_ptr<graphics::effect::IEffectTechnique> technique;
    ConfigData panorama;
    std::vector<ConfigData> overlays;
    /// The services' addresses by type: "vialook_info", "vialook_search" and "depthmap".
    std::map<std::string, uri::UriData> requestUris;
    /// The radius of a search, and of the one that follows when it finds nothing, in metres.
    std::int32_t defaultSearchRange = 0;
    std::int32_t extendedSearchRange = 0;
};

}  // namespace zarvo::app::config::builder
