#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "zarvo/openapi/label/LabelLayerOptions.h"
#include "zarvo/openapi/label/Poi.h"
#include "zarvo/openapi/label/WaveText.h"
#include "zarvo/openapi/label/WaveTextStyle.h"
#include "zarvo/openapi/view/ViewBase.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

template <class L>
using Labels = std::vector<std::shared_ptr<L>>;
using LabelIDs = std::vector<std::string>;

template <class L>
using LabelCallback = std::function<void(std::shared_ptr<L>)>;
template <class L>
using LabelsCallback = std::function<void(Labels<L>)>;

/// The items of one LabelLayer or LodLabelLayer, which say what its operations do; of no use to
/// hosts. POIs and wave texts share one set of IDs. `P` is Poi or LodPoi.
/// Installed because the label layers hold one: a host uses the names above (`Labels`, `LabelIDs`
/// and the callbacks) and never makes, calls or keeps a registry.
class LabelRegistry {
public:
    LabelRegistry(LabelLink link, std::string layerID, LayerType type)
        : _link(std::move(link)), _layerID(std::move(layerID)), _type(type) {}

    template <class P>
    std::shared_ptr<P> addPoi(const PoiOptions& option, const MapPoint& position,
                              LabelCallback<P> callback);
    template <class P>
    Labels<P> addPois(const PoiOptions& option, const std::vector<MapPoint>& positions,
                      LabelsCallback<P> callback);
    template <class P>
    Labels<P> addPoisOptions(const std::vector<PoiOptions>& options,
                             const std::vector<MapPoint>& positions, LabelsCallback<P> callback);
    std::shared_ptr<WaveText> addWaveText(const WaveTextOptions& options,
                                          LabelCallback<WaveText> callback);

    /// Nothing once the view has been removed, as for a view without a map.
    template <class L>
    [[nodiscard]] std::shared_ptr<L> get(const std::string& itemID) const {
        if (_isViewRemoved()) return nullptr;
        const auto found = _items.find(itemID);
        return found != _items.end() ? std::dynamic_pointer_cast<L>(found->second) : nullptr;
    }
    template <class L>
    [[nodiscard]] Labels<L> get(const LabelIDs& itemIDs) const {
        Labels<L> items;
        for (const std::string& itemID : itemIDs) {
            if (auto item = get<L>(itemID)) items.push_back(std::move(item));
        }
        return items;
    }
    template <class L>
    [[nodiscard]] Labels<L> getAll() const {
        Labels<L> items;
        if (_isViewRemoved()) return items;
        for (const auto& [itemID, held] : _items) {
            if (auto item = std::dynamic_pointer_cast<L>(held)) items.push_back(std::move(item));
        }
        return items;
    }
    /// Those of the IDs that name an `L`, in their order, each once.
    template <class L>
    [[nodiscard]] LabelIDs known(const LabelIDs& itemIDs) const {
        LabelIDs known;
        std::unordered_set<std::string_view> seen;
        for (const auto& item : get<L>(itemIDs)) {
            if (seen.insert(item->itemID()).second) known.push_back(item->itemID());
        }
        return known;
    }

    /// The callback runs once: after the removal, for unknown IDs too, or at once when the layer
    /// or its view has gone.
    template <class L>
    void remove(const std::string& itemID, std::function<void()> callback);
    template <class L>
    void remove(const LabelIDs& itemIDs, std::function<void()> callback);

    /// Removes every item.
    void clear();
    /// The same without telling the engine.
    void forget();
    /// Forgets, and sends nothing from now on: its layer has been removed, or the view of that
    /// name has gone.
    void dispose(const std::optional<std::string>& goneView = std::nullopt);

    [[nodiscard]] const LabelLink& link() const { return _link; }
    [[nodiscard]] const std::string& layerID() const { return _layerID; }
    [[nodiscard]] LayerType type() const { return _type; }

private:
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::string _generateID();
    [[nodiscard]] bool _isTaken(const std::string& itemID) const { return _items.contains(itemID); }
    [[nodiscard]] bool _isViewRemoved() const {
        const auto view = _link.view();
        return view && view->isRemoved();
    }
    template <class L>
    ZARVO_LIBRARY_ONLY std::shared_ptr<L> _register(const std::string& itemID);
    /// Records the style that a new POI is given.
    template <class P>
    ZARVO_LIBRARY_ONLY void _giveStyle(P& poi, const std::string& styleID) const;
    ZARVO_LIBRARY_ONLY void _drop(const std::string& itemID);
    ZARVO_LIBRARY_ONLY void _cutItems(LabelLink::Removed removed);
    /// Why nothing can be added any more: the layer or its view has been removed.
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::optional<std::string> _faultOfGoneLayer() const;
    /// Warns, and calls back with no item.
    template <class P>
    Labels<P> _refuseBatch(const std::string& warning, const LabelsCallback<P>& callback) const;

    LabelLink _link;
    std::string _layerID;
    LayerType _type;
    std::unordered_map<std::string, std::shared_ptr<Label>> _items;
    std::int64_t _idNum = 0;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
