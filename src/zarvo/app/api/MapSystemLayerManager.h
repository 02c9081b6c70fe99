#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::config {
class MapViewManager;
}

namespace zarvo::app::api {

/// The base map's label layer, which the visibility and the language act on.
inline constexpr char System_Label_Layer[] = "landcover_label";

/// The settings of the map's own labels. They outlast changes of style and of configuration.
class MapSystemLayerManager final : public ApiManager<MapSystemLayerManager> {
public:
    enum class LabelScale : std::uint32_t { Small = 0, Regular = 1, Large = 2, ExtraLarge = 3 };
    enum class LanguageType : std::uint32_t { Korean = 0, English = 1, Japanese = 2, Chinese = 3 };

    static constexpr char _Name[] = "map_layer_manager";

    MapSystemLayerManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    // These two ignore a value that has no name.
    void setLabelScale(LabelScale scale);
    void setLabelLanguage(LanguageType language);

    /// Switching it on again restores only the labels that the style made clickable.
    void setClickableLabelLayers(bool clickable);
    void setVisibleLabelLayers(bool visible);

    /// Applies the settings to a label style that has just arrived.
    void updateSystemLabelLayerStates();

    /// The scene's layer of that name, or null.
    [[nodiscard]] std::shared_ptr<scene::layer::ILayer> getLayer(const std::string& name) const;

private:
    void _updateVisibleLabelLayersStates();
    [[nodiscard]] bool _hasLabelStyle() const;
    void _disableClickableLabels();
    void _enableClickableLabels();
    [[nodiscard]] std::shared_ptr<config::MapViewManager> _mapViewManager() const;

    /// The policies that this manager switched off.
    std::vector<std::weak_ptr<geometry::label::policy::ILabelPolicy>> _madeUnclickable;
    LanguageType _language = LanguageType::Korean;
    bool _visible = true;
    bool _clickable = true;
};

}  // namespace zarvo::app::api
