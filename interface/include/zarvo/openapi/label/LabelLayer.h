#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/openapi/label/LabelRegistry.h"
#include "zarvo/openapi/view/Layer.h"

namespace zarvo::openapi {

/// What both kinds of label layer share. The LabelManager makes and holds them; once one has been
/// removed there, or its view has, its calls and those of its items are refused with a warning,
/// and it and its items read as false, 0, no place or nothing. ViewBase gives the rules on threads
/// and timing.
///
/// Adding a POI refuses an ID that an item of the layer has, with a warning: the result is null,
/// and the callback gets null at once. Otherwise the callback gets the POI once it is on the map,
/// or null if it no longer exists. A batch is one request with one callback, which gets the POIs
/// that still exist. New POIs are hidden until they are shown. Removing, showing and hiding pass
/// over unknown IDs. Each callback runs once, also when the item, its layer or its view is removed
/// meanwhile: an add's then gets null, or the items that are left.
class BasicLabelLayer : public Layer {
public:
    [[nodiscard]] const std::string& layerID() const { return _items.layerID(); }
    [[nodiscard]] CompetitionType competitionType() const { return _competitionType; }
    [[nodiscard]] CompetitionUnit competitionUnit() const { return _competitionUnit; }
    [[nodiscard]] OrderingType orderType() const { return _orderType; }

    /// Layers take their places in descending z-order.
    [[nodiscard]] std::int64_t zOrder() const { return _zOrder; }
    void setZOrder(std::int64_t zOrder);

    /// A new layer is visible; hiding it lets its shown labels play their exit.
    [[nodiscard]] bool visible() const override;
    void setVisible(bool visible) override;

    /// A new layer is clickable.
    void setClickable(bool clickable);

    /// Additions that are still under way call back with null, or with no items.
    void clearAllItems();
    void removeAllItems() override { _items.forget(); }

protected:
    template <class Options>
    BasicLabelLayer(LabelLink link, const Options& options, LayerType type)
        : _items(std::move(link), options.layerID, type),
          _competitionType(options.competitionType),
          _competitionUnit(options.competitionUnit),
          _orderType(options.orderType),
          _zOrder(options.zOrder) {}

    /// Labels that play their exit disappear at once.
    void _clearExitTransitions();
    /// Whether the call must be refused because the layer or its view has been removed; if so, it
    /// has warned.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isRefused(const char* operation) const;

    LabelRegistry _items;

private:
    friend class LabelManager;

    CompetitionType _competitionType;
    CompetitionUnit _competitionUnit;
    OrderingType _orderType;
    std::int64_t _zOrder;
};

/// POIs and wave texts, which share one set of IDs.
class LabelLayer final : public BasicLabelLayer {
public:
    void clearAllExitTransitionPois() { _clearExitTransitions(); }

    std::shared_ptr<Poi> addPoi(const PoiOptions& option, const MapPoint& at,
                                LabelCallback<Poi> callback = {}) {
        return _items.addPoi<Poi>(option, at, std::move(callback));
    }
    /// One POI per position, with IDs made up whatever the options say.
    Labels<Poi> addPois(const PoiOptions& option, const std::vector<MapPoint>& at,
                        LabelsCallback<Poi> callback = {}) {
        return _items.addPois<Poi>(option, at, std::move(callback));
    }
    /// One POI per pair of options and position. Options with an ID that is taken are passed over.
    Labels<Poi> addPoisOptions(const std::vector<PoiOptions>& options,
                               const std::vector<MapPoint>& at, LabelsCallback<Poi> callback = {}) {
        return _items.addPoisOptions<Poi>(options, at, std::move(callback));
    }
    void removePoi(const std::string& poiID, std::function<void()> callback = {}) {
        _items.remove<Poi>(poiID, std::move(callback));
    }
    void removePois(const LabelIDs& poiIDs, std::function<void()> callback = {}) {
        _items.remove<Poi>(poiIDs, std::move(callback));
    }
    void showAllPois();
    void hideAllPois();
    void showPois(const LabelIDs& poiIDs);
    void hidePois(const LabelIDs& poiIDs);
    [[nodiscard]] std::shared_ptr<Poi> getPoi(const std::string& poiID) const {
        return _items.get<Poi>(poiID);
    }
    [[nodiscard]] Labels<Poi> getPois(const LabelIDs& poiIDs) const {
        return _items.get<Poi>(poiIDs);
    }
    [[nodiscard]] Labels<Poi> getAllPois() const { return _items.getAll<Poi>(); }

    /// Refuses a taken ID as `addPoi` does.
    std::shared_ptr<WaveText> addWaveText(const WaveTextOptions& options,
                                          LabelCallback<WaveText> callback = {}) {
        return _items.addWaveText(options, std::move(callback));
    }
    /// Call back at once, unless nothing was found.
    void removeWaveText(const std::string& waveTextID, std::function<void()> callback = {}) {
        _items.remove<WaveText>(waveTextID, std::move(callback));
    }
    void removeWaveTexts(const LabelIDs& waveTextIDs, std::function<void()> callback = {}) {
        _items.remove<WaveText>(waveTextIDs, std::move(callback));
    }
    void showAllWaveTexts();
    void hideAllWaveTexts();
    void showWaveTexts(const LabelIDs& waveTextIDs);
    void hideWaveTexts(const LabelIDs& waveTextIDs);
    [[nodiscard]] std::shared_ptr<WaveText> getWaveText(const std::string& waveTextID) const {
        return _items.get<WaveText>(waveTextID);
    }
    [[nodiscard]] Labels<WaveText> getWaveTexts(const LabelIDs& waveTextIDs) const {
        return _items.get<WaveText>(waveTextIDs);
    }
    [[nodiscard]] Labels<WaveText> getAllWaveTexts() const { return _items.getAll<WaveText>(); }

private:
    friend class LabelManager;

    LabelLayer(LabelLink link, const LabelLayerOptions& options)
        : BasicLabelLayer(std::move(link), options, LayerType::labelLayer) {}
};

/// Many POIs, thinned out at each level by rank and the layer's radius. Its removals call back in
/// a later frame.
class LodLabelLayer final : public BasicLabelLayer {
public:
    void clearAllExitTransitionLodPois() { _clearExitTransitions(); }

    std::shared_ptr<LodPoi> addLodPoi(const PoiOptions& option, const MapPoint& at,
                                      LabelCallback<LodPoi> callback = {}) {
        return _items.addPoi<LodPoi>(option, at, std::move(callback));
    }
    Labels<LodPoi> addLodPois(const PoiOptions& option, const std::vector<MapPoint>& at,
                              LabelsCallback<LodPoi> callback = {}) {
        return _items.addPois<LodPoi>(option, at, std::move(callback));
    }
    Labels<LodPoi> addLodPoisOptions(const std::vector<PoiOptions>& options,
                                     const std::vector<MapPoint>& at,
                                     LabelsCallback<LodPoi> callback = {}) {
        return _items.addPoisOptions<LodPoi>(options, at, std::move(callback));
    }
    void removeLodPoi(const std::string& poiID, std::function<void()> callback = {}) {
        _items.remove<LodPoi>(poiID, std::move(callback));
    }
    void removeLodPois(const LabelIDs& poiIDs, std::function<void()> callback = {}) {
        _items.remove<LodPoi>(poiIDs, std::move(callback));
    }
    void showAllLodPois();
    void hideAllLodPois();
    void showLodPois(const LabelIDs& poiIDs);
    void hideLodPois(const LabelIDs& poiIDs);
    [[nodiscard]] std::shared_ptr<LodPoi> getLodPoi(const std::string& poiID) const {
        return _items.get<LodPoi>(poiID);
    }
    [[nodiscard]] Labels<LodPoi> getLodPois(const LabelIDs& poiIDs) const {
        return _items.get<LodPoi>(poiIDs);
    }
    [[nodiscard]] Labels<LodPoi> getAllLodPois() const { return _items.getAll<LodPoi>(); }

private:
    friend class LabelManager;

    LodLabelLayer(LabelLink link, const LodLabelLayerOptions& options)
        : BasicLabelLayer(std::move(link), options, LayerType::lodLabelLayer) {}
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
