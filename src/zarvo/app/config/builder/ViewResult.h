#pragma once

#include <memory>
#include <vector>

#include "zarvo/app/config/LayerData.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::graphics::effect {
class IEffectTechnique;
}

namespace zarvo::app::config::builder {

/// A map view's configuration as its reader delivers it. The terrain and the technique are made for
/// the view, but not yet installed on it.
class ViewResult final : public base::object::ObjectBase<base::object::IObject> {
public:
    /// Null for any other object.
    [[nodiscard]] static std::shared_ptr<ViewResult> ToViewResult(
        const std::shared_ptr<IObject>& object) {
        return std::dynamic_pointer_cast<ViewResult>(object);
    }

    std::shared_ptr<scene::terrain::ITerrain> terrain;
    std::shared_ptr<graphics::effect::IEffectTechnique> technique;
    ConfigData basemap;
    std::vector<ConfigData> overlays;
};

}  // namespace zarvo::app::config::builder
