#pragma once
#pragma GCC visibility push(default)

#include <map>
#include <memory>
#include <set>
#include <string>

#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/label/LabelLayer.h"
#include "zarvo/openapi/label/PoiAnimator.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

/// The label layers, styles and POI animators of one map view. The map view owns it; once the view
/// is gone it does nothing. ViewBase gives the rules on threads and timing.
///
///     auto labels = map.getLabelManager();
///     labels->addPoiStyle({.styleID = "pin", .styles = {{.iconStyle = {.symbol = pin}}}});
///     auto places = labels->addLabelLayer({.layerID = "places", .zOrder = 10001});
///     places->addPoi({.styleID = "pin", .clickable = true}, place)->show();
class LabelManager final {
public:
    LabelManager(const LabelManager&) = delete;
    LabelManager& operator=(const LabelManager&) = delete;

    /// The first style added under an ID stays until it is removed; POIs that have it keep it
    /// even then. A style without entries is not added, and POIs that name it get a plain grey
    /// text.
    void addPoiStyle(const PoiStyle& style);
    void removePoiStyle(const std::string& styleID);
    void addWaveTextStyle(const WaveTextStyle& style);

    /// Both kinds of layer share one set of IDs. An ID that the same kind has gives that layer,
    /// and one that the other kind has gives null; both with a warning.
    std::shared_ptr<LabelLayer> addLabelLayer(const LabelLayerOptions& option);
    /// With all its items.
    void removeLabelLayer(const std::string& layerID);
    void clearAllLabelLayers();
    [[nodiscard]] std::shared_ptr<LabelLayer> getLabelLayer(const std::string& layerID) const;

    std::shared_ptr<LodLabelLayer> addLodLabelLayer(const LodLabelLayerOptions& option);
    void removeLodLabelLayer(const std::string& layerID);
    void clearAllLodLabelLayers();
    [[nodiscard]] std::shared_ptr<LodLabelLayer> getLodLabelLayer(const std::string& layerID) const;

    /// An ID that is taken gives the animator that has it, with a warning.
    std::shared_ptr<PoiAnimator> addPoiAnimator(const std::string& animatorID,
                                                const PoiAnimationEffect& effect);
    /// A running animator is stopped first.
    void removePoiAnimator(const std::string& animatorID);
    void clearAllPoiAnimators();
    [[nodiscard]] std::shared_ptr<PoiAnimator> getPoiAnimator(const std::string& animatorID) const;

    /// A layer of either kind; for the map view.
    [[nodiscard]] std::shared_ptr<BasicLabelLayer> getLayer(const std::string& layerID) const;

private:
    friend class ZarvoMap;
    friend class BasicPoi;
    friend class LabelRegistry;
    friend class WaveText;

    /// The IDs of the badges of a POI style that has been added, for the items of its layers;
    /// null for an ID that names no style.
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::shared_ptr<const std::set<std::string>> _badgesOfPoiStyle(
        const std::string& styleID) const;
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _hasWaveTextStyle(const std::string& styleID) const;

    explicit LabelManager(std::weak_ptr<ViewBase> view) : _link(std::move(view)) {}

    template <class Kind, class Options>
    ZARVO_LIBRARY_ONLY std::shared_ptr<Kind> _addLayer(const Options& option, const char* kindName,
                                                       const char* operation);
    template <class Kind>
    ZARVO_LIBRARY_ONLY void _removeLayer(const std::string& layerID, const char* call);
    template <class Kind>
    ZARVO_LIBRARY_ONLY void _clearLayers();

    /// The view of that name is going.
    ZARVO_LIBRARY_ONLY void dispose(const std::string& viewName);

    LabelLink _link;
    /// The styles as the engine keeps them: the first under an ID, until it is removed.
    std::map<std::string, std::shared_ptr<const std::set<std::string>>> _poiStyles;
    std::set<std::string> _waveTextStyles;
    std::map<std::string, std::shared_ptr<BasicLabelLayer>> _labelLayers;
    std::map<std::string, std::shared_ptr<PoiAnimator>> _poiAnimators;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
