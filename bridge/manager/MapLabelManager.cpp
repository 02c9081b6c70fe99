/*
 * Carries the host's calls on label layers, POIs, badges, wave texts, animators, sharing and
 * tracking to the engine managers of a view. Objects are named by ID and looked up inside the
 * work, so a call meets the layers, POIs and styles that exist when it runs. When labels are
 * created, their data is converted at the call and the style is attached in the work, since styles
 * live in the label manager. Small templates find the layer or POI for most calls, while sharing
 * and tracking insist on a real POI.
 */
#include "bridge/manager/MapLabelManager.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "bridge/convert/LabelDataConverter.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "interface/records/Amounts.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapLabelManager.h"
#include "zarvo/app/api/MapTrackingManager.h"
#include "zarvo/app/api/MapVectorManager.h"
#include "zarvo/app/api/label/ILabelGroup.h"
#include "zarvo/app/api/shape/VectorLayer.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/label/drawing/LabelAtlas.h"

namespace zarvo::bridge {
namespace {

namespace label = app::api::label;

using Labels = app::api::MapLabelManager;
using openapi::LayerType;

/// How long the camera takes to bring a POI that is shown with `autoMove` into the view.
constexpr std::uint32_t kEnteringDuration = 300;

/// A duration longer than the engine's 32 bits of milliseconds hold takes the longest they do;
/// the public call has told of it.
std::uint32_t heldDuration(std::uint64_t duration) {
    // The limit is that of a signed 32-bit integer, although the result is unsigned: 300 stays
    // 300, and 3000000000 comes out as 2147483647.
    return openapi::amounts::Held<std::int32_t>(duration);
}

/// The layer of the type, or null for a type that names none.
std::shared_ptr<label::IGroup> groupOf(const Labels& labels, LayerType type,
                                       const std::string& layerID) {
    // Both named types return from the switch, so a value outside the enum, such as one cast from
    // a host integer, falls through to the null below. Callers test for that null and then do
    // nothing or answer with a default.
    switch (type) {
        case LayerType::labelLayer: return labels.getGroup(layerID);
        case LayerType::lodLabelLayer: return labels.getLodGroup(layerID);
    }
    return nullptr;
}

/// The POI, or its layer's stand-in for an unknown ID; null for a type that names no layer.
std::shared_ptr<label::ILodPointLabel> poiOf(const Labels& labels, LayerType type,
                                             const std::string& layerID, const std::string& poiID) {
    switch (type) {
        case LayerType::labelLayer: return labels.getGroup(layerID)->getLabel(poiID);
        case LayerType::lodLabelLayer: return labels.getLodGroup(layerID)->getLabel(poiID);
    }
    return nullptr;
}

/// The POI of a label layer only if it is there: a share or tracking of a stand-in would tie a
/// real object to one that every unknown ID reaches.
std::shared_ptr<label::IPointLabel> existingPoi(const Labels& labels, const PoiAddress& poi) {
    const auto group = labels.getGroup(poi.layerID);
    if (group->getId() != poi.layerID || !group->hasLabel(poi.poiID)) return nullptr;
    return group->getLabel(poi.poiID);
}

// A plain function, so that pathOf can hand it to the transform by name. Single moves and
// setPoiPosition use it too, which keeps a POI's motion in one coordinate system.
Vector3d toWorld(const openapi::MapPoint& point) {
    return ZVCoordConverter::toWorld(point);
}

// Fills the fields that both path moves share; moveAndRotatePoi adds its base angle itself. It
// runs at the host's call, so the posted work carries converted points. An empty list gives a path
// without points, which is passed on as it is.
label::PathData pathOf(const std::vector<openapi::MapPoint>& points, std::uint64_t duration,
                       float cornerRadius, float jumpThreshold) {
    label::PathData path;
    path.points.reserve(points.size());
    std::ranges::transform(points, std::back_inserter(path.points), toWorld);
    path.duration = heldDuration(duration);
    path.cornerRadius = cornerRadius;
    path.jumpThreshold = jumpThreshold;
    return path;
}

/// Why a POI of the style shows no icon, as the end of a warning: its image is larger than the
/// texture that holds a label's images. Nothing when each icon fits.
std::optional<std::string> faultOfIcon(const label::style::IPointLabelStyle& style) {
    using geometry::label::LabelAtlas;
    // The first entry whose icon is too large ends the search, so the text names one level even if
    // icons of further levels do not fit either.
    for (const auto& entry : style.getDatas().datas) {
        const auto& image = entry.unit.icon.image;
        // An entry without an image counts as fitting, since there is nothing to place in the
        // texture. That test comes first because the size is read through the image.
        if (!image || LabelAtlas::CanHold(image->getSize())) continue;
        const auto side = std::to_string(LabelAtlas::kSide);
        return "the icon of style " + common::LogText(style.getDatas().styleId) + " from level " +
               std::to_string(static_cast<long long>(entry.level)) + " is " +
               std::to_string(image->getWidth()) + " x " + std::to_string(image->getHeight()) +
               " pixels, and a label's images must fit within " + side + " x " + side;
    }
    return std::nullopt;
}

/// Tells once for a call that its POIs show no icon, naming the first of them.
void warnOfIcons(const char* operation, std::span<const label::PointLabelData> datas,
                 const std::string& layerID) {
    // Points into `datas`, so the warning has to be written before the caller moves the records on
    // to the engine.
    const label::PointLabelData* first = nullptr;
    std::optional<std::string> fault;
    std::size_t count = 0;
    for (const auto& data : datas) {
        // A record may have no style attached. It is passed over, as there is nothing to measure
        // and the style is dereferenced next.
        if (!data.style) continue;
        auto found = faultOfIcon(*data.style);
        if (!found) continue;
        // The text of the first fault is kept and later faults are just counted, so a batch of
        // many POIs with one bad style gives a single line in the log.
        if (!first) {
            first = &data;
            fault = std::move(found);
        }
        ++count;
    }
    if (!first) return;
    // `count` includes the POI that is named, hence the subtraction: 3 faulty POIs give " and 2
    // more", and a single one gives no addition.
    const std::string more = count > 1 ? " and " + std::to_string(count - 1) + " more" : "";
    // Several c_str() pointers come from temporaries that live until the end of this statement and
    // no longer. The LogText calls must therefore stay inside the argument list.
    common::log2Warn(common::kApiTag, "%s: POI %s of layer %s%s shows no icon: %s", operation,
                     common::LogText(first->id).c_str(), common::LogText(layerID).c_str(),
                     more.c_str(), fault->c_str());
}

// Picks the public call's name for the warnings. Callers pass string literals, so the returned
// pointer stays valid for as long as the program runs. A type other than the LOD layer gets the
// label name.
const char* operationOf(LayerType type, const char* label, const char* lod) {
    return type == LayerType::lodLabelLayer ? lod : label;
}

/// POIs on their way to the engine, with the styles that they name.
struct PendingPois {
    // Complete but for the style, which addTo fills in from `styleIDs` once the label manager is
    // at hand.
    std::vector<label::PointLabelData> datas;
    /// One for each record, or a single one for all.
    std::vector<std::string> styleIDs;

    // `count` merely reserves room, so that adding the records does not reallocate on the way. It
    // adds nothing by itself.
    explicit PendingPois(std::size_t count) { datas.reserve(count); }

    // Converts one POI at the host's call and keeps just the ID of its style. With a shared option
    // the ID is stored for the first POI alone: three POIs then give three records and one ID.
    // Without sharing they give three of each, and equal positions in the two vectors belong
    // together.
    void add(const openapi::PoiOptions& option, const std::string& poiID,
             const openapi::MapPoint& position, bool sharesOption) {
        datas.push_back(
            LabelDataConverter::createLabelData(option, poiID, ZVCoordConverter::to3857(position)));
        if (!sharesOption || styleIDs.empty()) styleIDs.push_back(option.styleID);
    }

    // Attaches the styles, warns of icons that do not fit, and hands the batch to its layer in a
    // single call, so `callback` goes with the batch and not with each POI. The records are given
    // away in the process, so an instance is good for one hand-over.
    void addTo(Labels& labels, LayerType type, const std::string& layerID,
               const label::IGroup::Callback& callback, const char* operation) {
        // Either one ID stands for all records or there is one for each, so index i is valid in
        // both vectors below. A batch of one with its own option counts as shared too, with the
        // same result. An empty batch has no IDs, is not shared, and so does not reach front().
        const bool shared = styleIDs.size() == 1;
        const auto sharedStyle = shared ? labels.getStyle(styleIDs.front()) : nullptr;
        for (std::size_t i = 0; i < datas.size(); ++i) {
            datas[i].style = shared ? sharedStyle : labels.getStyle(styleIDs[i]);
        }
        // Has to come before the switch, which moves the records away.
        warnOfIcons(operation, datas, layerID);
        switch (type) {
            case LayerType::labelLayer:
                labels.getGroup(layerID)->addLabels(std::move(datas), callback);
                break;
            case LayerType::lodLabelLayer:
                labels.getLodGroup(layerID)->addLabels(std::move(datas), callback);
                break;
        }
    }
};

}  // namespace

template <class Work>
void MapLabelManager::_postToPoi(const std::string& poiID, const std::string& layerID,
                                 LayerType layerType, const std::string& viewName,
                                 Work work) const {
    // Mutable because a captured object is const in an ordinary lambda, and `work` is called below
    // as a non-const object. The invocability test uses `Work&` to match that.
    post<Labels>(viewName, [poiID, layerID, layerType, work = std::move(work)](
                               Labels& labels, const ViewContext& context) mutable {
        if (const auto poi = poiOf(labels, layerType, layerID, poiID)) {
            // Settled at compile time by what `work` accepts: addBadges asks for the context as
            // well, while the other badge calls take the POI alone. An ordinary `if` would not do,
            // as both calls would have to compile for every `Work`.
            if constexpr (std::is_invocable_v<Work&, label::ILodPointLabel&, const ViewContext&>) {
                work(*poi, context);
            } else {
                work(*poi);
            }
        }
    });
}

// Asks one POI and returns the answer of `work`. A POI that does not offer the full IPointLabel
// gets a value-initialised answer instead: 0 for getPoiRank, false for getPoiClickable. The return
// type is deduced, so this definition must stay above the getters that use it.
template <class Work>
auto MapLabelManager::_askPoi(const std::string& poiID, const std::string& layerID,
                              LayerType layerType, const std::string& viewName, Work work) const {
    return query<Labels>(viewName, [&](Labels& labels) {
        using Answer = decltype(work(std::declval<label::IPointLabel&>()));
        const auto poi = poiOf(labels, layerType, layerID, poiID);
        // Casting a null pointer gives null again, so the single test below covers both a type
        // that names no layer and a POI without the full interface.
        const auto full = std::dynamic_pointer_cast<label::IPointLabel>(poi);
        return full ? work(*full) : Answer{};
    });
}

// Layers

template <class Work>
void MapLabelManager::_postToLayer(LayerType layerType, const std::string& layerID,
                                   const std::string& viewName, Work work) const {
    // std::invoke accepts a lambda that takes the group as well as a pointer to one of IGroup's
    // member functions, which is how showAllPois uses it. Groups of both types come as IGroup, so
    // one helper serves label and LOD layers.
    post<Labels>(viewName, [layerType, layerID, work = std::move(work)](Labels& labels) mutable {
        if (const auto group = groupOf(labels, layerType, layerID)) std::invoke(work, *group);
    });
}

// A missing ID means all layers of the type, so the optional has to reach the work as it is.
// Unwrapping it earlier would lose the difference between one layer and all of them.
void MapLabelManager::_removeLayers(LayerType layerType, const std::optional<std::string>& layerID,
                                    const std::string& viewName) const {
    post<Labels>(viewName, [layerType, layerID](Labels& labels) {
        // Anything other than the LOD type is treated as the label type here. Both callers pass a
        // constant, so no other value arrives.
        const bool isLod = layerType == LayerType::lodLabelLayer;
        if (!layerID) {
            isLod ? labels.clearLodGroups() : labels.clearGroups();
        } else {
            isLod ? labels.removeLodGroup(*layerID) : labels.removeGroup(*layerID);
        }
    });
}

void MapLabelManager::createLabelLayer(const openapi::LabelLayerOptions& options,
                                       const std::string& viewName) {
    // Converted in the capture list, so at the host's call. The work keeps engine data and has no
    // need of the host's options, which may have changed or gone by then.
    post<Labels>(viewName, [data = LabelDataConverter::getGroupData(options)](Labels& labels) {
        labels.addGroup(data);
    });
}

void MapLabelManager::createLodLabelLayer(const openapi::LodLabelLayerOptions& options,
                                          const std::string& viewName) {
    post<Labels>(viewName, [data = LabelDataConverter::getGroupData(options)](Labels& labels) {
        labels.addLodGroup(data);
    });
}

void MapLabelManager::removeLabelLayer(const std::optional<std::string>& layerID,
                                       const std::string& viewName) {
    _removeLayers(LayerType::labelLayer, layerID, viewName);
}

void MapLabelManager::removeLodLabelLayer(const std::optional<std::string>& layerID,
                                          const std::string& viewName) {
    _removeLayers(LayerType::lodLabelLayer, layerID, viewName);
}

void MapLabelManager::clearAllExitTransitionLabels(const std::string& layerID,
                                                   const std::string& viewName) {
    // Passes IGroup's member function as the work. The LOD call below differs in the layer type
    // alone.
    _postToLayer(LayerType::labelLayer, layerID, viewName,
                 &label::IGroup::clearAllExitTransitionLabels);
}

void MapLabelManager::clearAllExitTransitionLodLabels(const std::string& layerID,
                                                      const std::string& viewName) {
    _postToLayer(LayerType::lodLabelLayer, layerID, viewName,
                 &label::IGroup::clearAllExitTransitionLabels);
}

void MapLabelManager::setLabelLayerClickable(bool clickable, const std::string& layerID,
                                             const std::string& viewName) {
    _setClickable(clickable, layerID, LayerType::labelLayer, viewName);
}

void MapLabelManager::setLodLabelLayerClickable(bool clickable, const std::string& layerID,
                                                const std::string& viewName) {
    _setClickable(clickable, layerID, LayerType::lodLabelLayer, viewName);
}

// Shared by the two public calls, which fix the layer type. It concerns the layer's own switch;
// that of a single POI is set through setPoiClickable.
void MapLabelManager::_setClickable(bool clickable, const std::string& layerID, LayerType layerType,
                                    const std::string& viewName) const {
    _postToLayer(layerType, layerID, viewName,
                 [clickable](label::IGroup& group) { group.setClickable(clickable); });
}

void MapLabelManager::setLayerVisible(bool visible, const std::string& layerID, LayerType layerType,
                                      const std::string& viewName) {
    _postToLayer(layerType, layerID, viewName,
                 [visible](label::IGroup& group) { group.setVisible(visible); });
}

// False is also the answer for a type that names no layer, just as getLayerZOrder then gives 0.
// Neither value tells the host that a layer exists.
bool MapLabelManager::getLayerVisible(const std::string& layerID, LayerType layerType,
                                      const std::string& viewName) const {
    return query<Labels>(viewName, [&](Labels& labels) {
        const auto group = groupOf(labels, layerType, layerID);
        return group && group->isVisible();
    });
}

void MapLabelManager::setLayerZOrder(std::int32_t zOrder, const std::string& layerID,
                                     LayerType layerType, const std::string& viewName) {
    _postToLayer(layerType, layerID, viewName,
                 [zOrder](label::IGroup& group) { group.setZOrder(zOrder); });
}

std::int32_t MapLabelManager::getLayerZOrder(const std::string& layerID, LayerType layerType,
                                             const std::string& viewName) const {
    return query<Labels>(viewName, [&](Labels& labels) {
        const auto group = groupOf(labels, layerType, layerID);
        return group ? group->getZOrder() : 0;
    });
}

// Clears labels and leaves the layers in place, in contrast to removeLabelLayer. With an ID a
// single layer is cleared, without one all layers of the given type. The two type tests are
// spelled out so that a type that names no layer does nothing on either path.
void MapLabelManager::clearLabelLayerItems(const std::optional<std::string>& layerID,
                                           LayerType layerType, const std::string& viewName) {
    post<Labels>(viewName, [layerID, layerType](Labels& labels) {
        if (layerID) {
            if (const auto group = groupOf(labels, layerType, *layerID)) group->clearAllLabels();
        } else if (layerType == LayerType::labelLayer) {
            labels.clearLabels();
        } else if (layerType == LayerType::lodLabelLayer) {
            labels.clearLodLabels();
        }
    });
}

void MapLabelManager::clearAllLabelLayers(const std::string& viewName) {
    post<Labels>(viewName, [](Labels& labels) { labels.clearAllGroups(); });
}

void MapLabelManager::showAllPois(const std::string& layerID, const std::string& viewName) {
    _postToLayer(LayerType::labelLayer, layerID, viewName, &label::IGroup::showAllLabels);
}

void MapLabelManager::hideAllPois(const std::string& layerID, const std::string& viewName) {
    _postToLayer(LayerType::labelLayer, layerID, viewName, &label::IGroup::hideAllLabels);
}

void MapLabelManager::showAllLodPois(const std::string& layerID, const std::string& viewName) {
    _postToLayer(LayerType::lodLabelLayer, layerID, viewName, &label::IGroup::showAllLabels);
}

void MapLabelManager::hideAllLodPois(const std::string& layerID, const std::string& viewName) {
    _postToLayer(LayerType::lodLabelLayer, layerID, viewName, &label::IGroup::hideAllLabels);
}

// Wave texts are reached through label layers alone, so there is no layer type to choose and no
// null from an unnamed type to test for.
void MapLabelManager::showAllWaveTexts(const std::string& layerID, const std::string& viewName) {
    post<Labels>(viewName,
                 [layerID](Labels& labels) { labels.getGroup(layerID)->showAllPolylineLabels(); });
}

void MapLabelManager::hideAllWaveTexts(const std::string& layerID, const std::string& viewName) {
    post<Labels>(viewName,
                 [layerID](Labels& labels) { labels.getGroup(layerID)->hideAllPolylineLabels(); });
}

// POI styles

void MapLabelManager::createPoiStyle(const std::vector<openapi::PerLevelPoiStyle>& styles,
                                     const std::string& styleID, const std::string& viewName) {
    // The conversion needs the view's context, so the host's styles are copied into the closure
    // and converted in the work. createWaveTextStyle needs no context and converts at the call
    // instead.
    post<Labels>(viewName, [styles, styleID](Labels& labels, const ViewContext& context) {
        labels.addStyle(LabelDataConverter::getPoiStyleData(styles, styleID, context));
    });
}

void MapLabelManager::removePoiStyle(const std::string& styleID, const std::string& viewName) {
    post<Labels>(viewName, [styleID](Labels& labels) { labels.removeStyle(styleID); });
}

void MapLabelManager::changePoiStyle(const std::string& poiID, const std::string& layerID,
                                     LayerType layerType, const std::string& styleID,
                                     bool transition, const std::string& viewName) {
    // POI and style are both looked up when the work runs, so a style created by an earlier
    // command is found even if that command had not yet run when the host made this call.
    post<Labels>(viewName, [=](Labels& labels) {
        if (const auto poi = poiOf(labels, layerType, layerID, poiID)) {
            const auto& style = labels.getStyle(styleID);
            // An icon that does not fit is told of and nothing more: the style change below goes
            // ahead all the same.
            if (const auto fault = faultOfIcon(*style)) {
                common::log2Warn(common::kApiTag,
                                 "changeStyle: POI %s of layer %s shows no icon: %s",
                                 common::LogText(poiID).c_str(), common::LogText(layerID).c_str(),
                                 fault->c_str());
            }
            poi->changeStyle(style, transition);
            // Asked after the change, so that it concerns the badges of the style that the POI has
            // now.
            poi->showAllStyleBadge();
        }
    });
}

void MapLabelManager::changePoiText(const std::vector<openapi::PoiText>& texts,
                                    const std::string& styleID, const std::string& poiID,
                                    const std::string& layerID, LayerType layerType,
                                    bool transition, const std::string& viewName) {
    // The texts are converted once in the capture list. The default capture copies what the body
    // uses, so the host's `texts` are not copied along with the converted ones.
    post<Labels>(viewName, [=, text = LabelDataConverter::getTextData(texts)](Labels& labels) {
        if (const auto poi = poiOf(labels, layerType, layerID, poiID)) {
            const auto& style = labels.getStyle(styleID);
            if (const auto fault = faultOfIcon(*style)) {
                common::log2Warn(common::kApiTag,
                                 "changeTextAndStyle: POI %s of layer %s shows no icon: %s",
                                 common::LogText(poiID).c_str(), common::LogText(layerID).c_str(),
                                 fault->c_str());
            }
            // Text and style go over in one engine call. As in changePoiStyle, a warning about the
            // icon does not hold it back, and the style's badges are shown afterwards.
            poi->changeTextAndStyle(text, style, transition);
            poi->showAllStyleBadge();
        }
    });
}

// POIs

void MapLabelManager::createPoi(const std::string& poiID, const openapi::PoiOptions& option,
                                const openapi::MapPoint& position, const std::string& layerID,
                                LayerType layerType, Callback callback,
                                const std::string& viewName) {
    // Stands before the conversion and the posting, as in the other calls that create labels. If
    // it throws, no work has been posted and the callback has not been handed on.
    checkInitialized();
    auto data =
        LabelDataConverter::createLabelData(option, poiID, ZVCoordConverter::to3857(position));
    // Mutable because the captured record is completed with its style and then moved into the
    // layer; from a const closure the move would turn into a copy. The style's ID is captured by
    // itself, as the option is not kept.
    post<Labels>(viewName, [data = std::move(data), styleID = option.styleID, layerID, layerType,
                            callback = std::move(callback)](Labels& labels) mutable {
        data.style = labels.getStyle(styleID);
        // The single record is passed as a span of length 1, so the batch check serves here too.
        // It has to be read before the switch moves it away.
        warnOfIcons(operationOf(layerType, "addPoi", "addLodPoi"), {&data, 1}, layerID);
        switch (layerType) {
            case LayerType::labelLayer:
                labels.getGroup(layerID)->addLabel(std::move(data), callback);
                break;
            case LayerType::lodLabelLayer:
                labels.getLodGroup(layerID)->addLabel(std::move(data), callback);
                break;
        }
    });
}

void MapLabelManager::createPois(const std::vector<std::string>& poiIDs,
                                 const openapi::PoiOptions& option,
                                 const std::vector<openapi::MapPoint>& positions,
                                 const std::string& layerID, LayerType layerType, Callback callback,
                                 const std::string& viewName) {
    checkInitialized();
    // The lists are read in step, so the shorter one sets the number: 3 IDs with 2 positions make
    // 2 POIs, and the third ID is left out.
    const std::size_t count = std::min(poiIDs.size(), positions.size());
    PendingPois pois(count);
    for (std::size_t i = 0; i < count; ++i) {
        // All POIs come from the same option, so one style ID is stored and addTo looks the style
        // up once, however long the list is.
        pois.add(option, poiIDs[i], positions[i], /*sharesOption=*/true);
    }
    // Mutable so that addTo can move the records out of the captured batch. With empty lists the
    // batch is empty too, and is still handed to the layer together with the callback.
    post<Labels>(viewName, [pois = std::move(pois), layerID, layerType,
                            callback = std::move(callback)](Labels& labels) mutable {
        pois.addTo(labels, layerType, layerID, callback,
                   operationOf(layerType, "addPois", "addLodPois"));
    });
}

void MapLabelManager::createPoisOptions(const std::vector<std::string>& poiIDs,
                                        const std::vector<openapi::PoiOptions>& options,
                                        const std::vector<openapi::MapPoint>& positions,
                                        const std::string& layerID, LayerType layerType,
                                        Callback callback, const std::string& viewName) {
    checkInitialized();
    // Here three lists run in step, so sizes 5, 4 and 6 make 4 POIs.
    const std::size_t count = std::min({poiIDs.size(), options.size(), positions.size()});
    PendingPois pois(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each POI keeps its own style ID, even when several options name the same style, so that
        // addTo can match styles to records by index.
        pois.add(options[i], poiIDs[i], positions[i], /*sharesOption=*/false);
    }
    post<Labels>(viewName, [pois = std::move(pois), layerID, layerType,
                            callback = std::move(callback)](Labels& labels) mutable {
        pois.addTo(labels, layerType, layerID, callback,
                   operationOf(layerType, "addPoisOptions", "addLodPoisOptions"));
    });
}

void MapLabelManager::showPois(std::vector<std::string> poiIDs, const std::string& layerID,
                               LayerType layerType, bool autoMove, bool callback,
                               const std::string& viewName) {
    // The POIs are handled in list order within one piece of work. With `autoMove` each of them
    // asks for its own camera move, and `callback` goes along with each of those requests.
    post<Labels>(viewName,
                 [=, poiIDs = std::move(poiIDs)](Labels& labels, const ViewContext& context) {
                     for (const std::string& poiID : poiIDs) {
                         const auto poi = poiOf(labels, layerType, layerID, poiID);
                         // Null depends on the layer type alone, and that is the same for the
                         // whole list. Leaving at the first one therefore skips nothing that a
                         // later ID could have shown.
                         if (!poi) return;
                         if (autoMove) {
                             const auto camera = context.manager<app::api::MapCameraManager>();
                             // The camera call takes the full IPointLabel. A POI without that
                             // interface, or a view without a camera manager, leaves out the move,
                             // and the POI is still shown below.
                             const auto full = std::dynamic_pointer_cast<label::IPointLabel>(poi);
                             if (camera && full)
                                 camera->moveToEnteringViewport(*full, kEnteringDuration, callback);
                         }
                         poi->show();
                         poi->showAllStyleBadge();
                     }
                 });
}

void MapLabelManager::hidePois(std::vector<std::string> poiIDs, const std::string& layerID,
                               LayerType layerType, const std::string& viewName) {
    // Unlike showPois, this concerns the POIs alone: no camera is involved, and a null POI is
    // passed over instead of ending the loop, which for a type that names no layer comes to the
    // same.
    post<Labels>(viewName, [=, poiIDs = std::move(poiIDs)](Labels& labels) {
        for (const std::string& poiID : poiIDs) {
            if (const auto poi = poiOf(labels, layerType, layerID, poiID)) poi->hide();
        }
    });
}

void MapLabelManager::removePoi(const std::string& poiID, const std::string& layerID,
                                LayerType layerType, Callback callback,
                                const std::string& viewName) {
    post<Labels>(viewName, [=, callback = std::move(callback)](Labels& labels) {
        if (const auto group = groupOf(labels, layerType, layerID)) {
            group->removeLabel(poiID, callback);
        }
    });
}

void MapLabelManager::removePois(std::vector<std::string> poiIDs, const std::string& layerID,
                                 LayerType layerType, Callback callback,
                                 const std::string& viewName) {
    // The layer gets the whole list in one call, so `callback` is passed once for the list.
    // Calling removePoi for each ID would pass it once for each.
    post<Labels>(viewName,
                 [=, poiIDs = std::move(poiIDs), callback = std::move(callback)](Labels& labels) {
                     if (const auto group = groupOf(labels, layerType, layerID)) {
                         group->removeLabels(poiIDs, callback);
                     }
                 });
}

void MapLabelManager::setPoiPixelOffset(openapi::CGPoint offset, const std::string& poiID,
                                        const std::string& layerID, const std::string& viewName) {
    // Narrowed to float at the call and passed on without the reference scale. getPoiPixelOffset
    // does not scale either, so what is set and what is read are in the same unit.
    const Vector2f pixels(static_cast<float>(offset.x), static_cast<float>(offset.y));
    post<Labels>(viewName, [=](Labels& labels) {
        labels.getGroup(layerID)->getLabel(poiID)->setPixelOffset(pixels);
    });
}

openapi::CGPoint MapLabelManager::getPoiPixelOffset(const std::string& poiID,
                                                    const std::string& layerID,
                                                    const std::string& viewName) const {
    // Asks label layers alone, as the setter does. A POI without the full interface would answer
    // with a value-initialised point.
    return _askPoi(poiID, layerID, LayerType::labelLayer, viewName, [](label::IPointLabel& poi) {
        const Vector2f offset = poi.getPixelOffset();
        return openapi::CGPoint{offset.x, offset.y};
    });
}

// Badges

void MapLabelManager::addBadges(std::vector<openapi::PoiBadge> badges, const std::string& poiID,
                                const std::string& layerID, LayerType layerType,
                                const std::string& viewName) {
    _postToPoi(
        poiID, layerID, layerType, viewName,
        [badges = std::move(badges)](label::ILodPointLabel& poi, const ViewContext& context) {
            for (const openapi::PoiBadge& badge : badges) {
                // A badge for which no data comes out is left out, and those after it are still
                // added. The conversion needs the context, which is why this work takes a second
                // parameter and the other badge calls do not.
                if (auto data = LabelDataConverter::createBadgeData(badge, context)) {
                    poi.addBadge(*data);
                }
            }
        });
}

void MapLabelManager::showBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                                 const std::string& layerID, LayerType layerType,
                                 const std::string& viewName) {
    // These calls reach badges through getBadge. Badges that belong to the POI's style have calls
    // of their own, such as showStyleBadges, and are not found by this route.
    _postToPoi(poiID, layerID, layerType, viewName,
               [badgeIDs = std::move(badgeIDs)](label::ILodPointLabel& poi) {
                   for (const std::string& badgeID : badgeIDs) {
                       poi.getBadge(badgeID)->show();
                   }
               });
}

void MapLabelManager::hideBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                                 const std::string& layerID, LayerType layerType,
                                 const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [badgeIDs = std::move(badgeIDs)](label::ILodPointLabel& poi) {
                   for (const std::string& badgeID : badgeIDs) {
                       poi.getBadge(badgeID)->hide();
                   }
               });
}

void MapLabelManager::removeBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                                   const std::string& layerID, LayerType layerType,
                                   const std::string& viewName) {
    // Badges are removed one by one by ID, so the POI itself and any badge not in the list stay as
    // they are. clearBadges is the call that needs no list.
    _postToPoi(poiID, layerID, layerType, viewName,
               [badgeIDs = std::move(badgeIDs)](label::ILodPointLabel& poi) {
                   for (const std::string& badgeID : badgeIDs) {
                       poi.removeBadge(badgeID);
                   }
               });
}

void MapLabelManager::clearBadges(const std::string& poiID, const std::string& layerID,
                                  LayerType layerType, const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [](label::ILodPointLabel& poi) { poi.clearAllBadges(); });
}

void MapLabelManager::showStyleBadges(const std::string& poiID, const std::string& layerID,
                                      LayerType layerType, const std::string& badgeID,
                                      const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [badgeID](label::ILodPointLabel& poi) { poi.showStyleBadge(badgeID); });
}

void MapLabelManager::showAllStyleBadges(const std::string& poiID, const std::string& layerID,
                                         LayerType layerType, const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [](label::ILodPointLabel& poi) { poi.showAllStyleBadge(); });
}

void MapLabelManager::hideStyleBadges(const std::string& poiID, const std::string& layerID,
                                      LayerType layerType, const std::string& badgeID,
                                      const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [badgeID](label::ILodPointLabel& poi) { poi.hideStyleBadge(badgeID); });
}

void MapLabelManager::hideAllStyleBadges(const std::string& poiID, const std::string& layerID,
                                         LayerType layerType, const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [](label::ILodPointLabel& poi) { poi.hideAllStyleBadge(); });
}

// Motion

void MapLabelManager::movePoi(const std::string& poiID, const std::string& layerID,
                              const openapi::MapPoint& at, std::uint64_t duration,
                              const std::string& viewName) {
    post<Labels>(viewName, [=](Labels& labels) {
        labels.getGroup(layerID)->getLabel(poiID)->moveAt(toWorld(at), heldDuration(duration));
    });
}

void MapLabelManager::rotatePoi(const std::string& poiID, const std::string& layerID, double at,
                                std::uint64_t duration, const std::string& viewName) {
    // The angle is narrowed to float and the duration held to the engine's range, both inside the
    // work. The position is not touched, so moving and turning together along a path is left to
    // moveAndRotatePoi.
    post<Labels>(viewName, [=](Labels& labels) {
        labels.getGroup(layerID)->getLabel(poiID)->rotateAt(static_cast<float>(at),
                                                            heldDuration(duration));
    });
}

void MapLabelManager::movePoi(const std::string& poiID, const std::string& layerID,
                              std::vector<openapi::MapPoint> onPath, std::uint64_t duration,
                              float cornerRadius, float jumpThreshold,
                              const std::string& viewName) {
    // The path is built in the capture list, so at the host's call. The default capture copies
    // just the two IDs that the body uses, and the host's vector of points is not copied into the
    // closure.
    post<Labels>(viewName,
                 [=, path = pathOf(onPath, duration, cornerRadius, jumpThreshold)](Labels& labels) {
                     labels.getGroup(layerID)->getLabel(poiID)->moveOnPath(path);
                 });
}

void MapLabelManager::moveAndRotatePoi(const std::string& poiID, const std::string& layerID,
                                       std::vector<openapi::MapPoint> onPath, float baseRadian,
                                       std::uint64_t duration, float cornerRadius,
                                       float jumpThreshold, const std::string& viewName) {
    label::PathData path = pathOf(onPath, duration, cornerRadius, jumpThreshold);
    // pathOf leaves this field alone, so it has to be set here, before the path moves into the
    // closure, where it can no longer be changed.
    path.baseRadian = baseRadian;
    post<Labels>(viewName, [=, path = std::move(path)](Labels& labels) {
        labels.getGroup(layerID)->getLabel(poiID)->moveAndRotateOnPath(path);
    });
}

void MapLabelManager::setPoiPosition(const openapi::MapPoint& position, const std::string& poiID,
                                     const std::string& layerID, const std::string& viewName) {
    // Sets the place at once, with the conversion that movePoi uses, so that a POI set and a POI
    // moved to the same map point end up in the same world position.
    post<Labels>(viewName, [=](Labels& labels) {
        labels.getGroup(layerID)->getLabel(poiID)->setPosition(toWorld(position));
    });
}

void MapLabelManager::setPoiOrientation(double radians, const std::string& poiID,
                                        const std::string& layerID, const std::string& viewName) {
    post<Labels>(viewName, [=](Labels& labels) {
        labels.getGroup(layerID)->getLabel(poiID)->setOrientation(static_cast<float>(radians));
    });
}

void MapLabelManager::setPoiRank(std::int64_t rank, const std::string& poiID,
                                 const std::string& layerID, LayerType layerType,
                                 const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [rank](label::ILodPointLabel& poi) { poi.setScore(rank); });
}

void MapLabelManager::setPoiClickable(bool clickable, const std::string& poiID,
                                      const std::string& layerID, LayerType layerType,
                                      const std::string& viewName) {
    _postToPoi(poiID, layerID, layerType, viewName,
               [clickable](label::ILodPointLabel& poi) { poi.setClickable(clickable); });
}

openapi::MapPoint MapLabelManager::getPoiPosition(const std::string& poiID,
                                                  const std::string& layerID,
                                                  const std::string& viewName) const {
    // One that the layer does not hold, yet or any more, has no place: the stand-in that answers
    // for it lies at longitude 0, latitude 0, a place like any other.
    return query<Labels>(viewName, [&](Labels& labels) {
        const auto poi = existingPoi(labels, {.poiID = poiID, .layerID = layerID});
        return poi ? ZVCoordConverter::toMapPoint(poi->getPosition()) : openapi::MapPoint();
    });
}

double MapLabelManager::getPoiOrientation(const std::string& poiID, const std::string& layerID,
                                          const std::string& viewName) const {
    return _askPoi(poiID, layerID, LayerType::labelLayer, viewName,
                   [](label::IPointLabel& poi) { return double{poi.getOrientation()}; });
}

// Works for both layer types, provided that the POI offers the full interface. As the fallback
// answer is 0, a rank of 0 does not tell the host that the POI is there.
std::int64_t MapLabelManager::getPoiRank(const std::string& poiID, const std::string& layerID,
                                         LayerType layerType, const std::string& viewName) const {
    return _askPoi(poiID, layerID, layerType, viewName,
                   [](label::IPointLabel& poi) { return poi.getScore(); });
}

bool MapLabelManager::getPoiClickable(const std::string& poiID, const std::string& layerID,
                                      LayerType layerType, const std::string& viewName) const {
    return _askPoi(poiID, layerID, layerType, viewName,
                   [](label::IPointLabel& poi) { return poi.getClickable(); });
}

// False covers a hidden POI and a type that names no layer alike.
bool MapLabelManager::getPoiIsShow(const std::string& poiID, const std::string& layerID,
                                   LayerType layerType, const std::string& viewName) const {
    return _askPoi(poiID, layerID, layerType, viewName,
                   [](label::IPointLabel& poi) { return poi.isShow(); });
}

// Wave texts

void MapLabelManager::createWaveTextStyle(const std::vector<openapi::PerLevelWaveTextStyle>& styles,
                                          const std::string& styleID, const std::string& viewName) {
    // Goes in by addPolylineStyle, apart from the POI styles. A wave text therefore finds its
    // style through getPolylineStyle, and an ID given to createPoiStyle does not serve for it.
    post<Labels>(viewName, [data = LabelDataConverter::getWaveTextStyleData(styles, styleID)](
                               Labels& labels) { labels.addPolylineStyle(data); });
}

void MapLabelManager::changeWaveTextStyle(const std::string& waveTextID, const std::string& layerID,
                                          const std::string& styleID, const std::string& viewName) {
    // The wave text and its new style are both looked up when the work runs, so the commands that
    // create them have to come first.
    post<Labels>(viewName, [=](Labels& labels) {
        labels.getGroup(layerID)
            ->getPolylineLabel(waveTextID)
            ->changeStyle(labels.getPolylineStyle(styleID));
    });
}

void MapLabelManager::changeWaveTextData(const std::string& text, const std::string& styleID,
                                         const std::string& layerID, const std::string& waveTextID,
                                         const std::string& viewName) {
    // Text and style change in one engine call, so the host has to name a style even when it means
    // to change the text alone.
    post<Labels>(viewName, [=](Labels& labels) {
        labels.getGroup(layerID)
            ->getPolylineLabel(waveTextID)
            ->changeTextAndStyle({text, 0}, labels.getPolylineStyle(styleID));
    });
}

void MapLabelManager::createWaveText(const openapi::WaveTextOptions& options,
                                     const std::string& waveTextID, const std::string& layerID,
                                     Callback callback, const std::string& viewName) {
    checkInitialized();
    // Split in the same way as createPoi: the data is converted now, while the style is found and
    // attached in the work, just before the record moves into the layer. Mutable for that same
    // move.
    post<Labels>(viewName, [data = LabelDataConverter::getWaveTextData(options, waveTextID),
                            styleID = options.styleID, layerID,
                            callback = std::move(callback)](Labels& labels) mutable {
        data.style = labels.getPolylineStyle(styleID);
        labels.getGroup(layerID)->addPolylineLabel(std::move(data), callback);
    });
}

void MapLabelManager::showWaveTexts(std::vector<std::string> waveTextIDs,
                                    const std::string& layerID, const std::string& viewName) {
    post<Labels>(viewName, [=, waveTextIDs = std::move(waveTextIDs)](Labels& labels) {
        // The layer is the same for the whole list, so it is looked up once and each wave text is
        // then found in it.
        const auto group = labels.getGroup(layerID);
        for (const std::string& waveTextID : waveTextIDs) {
            group->getPolylineLabel(waveTextID)->show();
        }
    });
}

void MapLabelManager::hideWaveTexts(std::vector<std::string> waveTextIDs,
                                    const std::string& layerID, const std::string& viewName) {
    post<Labels>(viewName, [=, waveTextIDs = std::move(waveTextIDs)](Labels& labels) {
        const auto group = labels.getGroup(layerID);
        for (const std::string& waveTextID : waveTextIDs) {
            group->getPolylineLabel(waveTextID)->hide();
        }
    });
}

void MapLabelManager::removeWaveText(const std::string& waveTextID, const std::string& layerID,
                                     Callback callback, const std::string& viewName) {
    post<Labels>(viewName, [=, callback = std::move(callback)](Labels& labels) {
        labels.getGroup(layerID)->removePolylineLabel(waveTextID, callback);
    });
}

void MapLabelManager::removeWaveTexts(std::vector<std::string> waveTextIDs,
                                      const std::string& layerID, Callback callback,
                                      const std::string& viewName) {
    // As with removePois, the list goes to the layer in one call and the callback is passed once.
    post<Labels>(viewName, [=, waveTextIDs = std::move(waveTextIDs),
                            callback = std::move(callback)](Labels& labels) {
        labels.getGroup(layerID)->removePolylineLabels(waveTextIDs, callback);
    });
}

bool MapLabelManager::getWaveTextIsShow(const std::string& waveTextID, const std::string& layerID,
                                        const std::string& viewName) const {
    return query<Labels>(viewName, [&](Labels& labels) {
        return labels.getGroup(layerID)->getPolylineLabel(waveTextID)->isShow();
    });
}

// POI animators

void MapLabelManager::createPoiAnimator(const std::string& animatorID,
                                        openapi::AnimationInterpolation interpolation,
                                        float pixelHeight, bool hideAtStop,
                                        const std::string& viewName) {
    // The drop height depends on the view's reference scale, so the animation data can be built
    // only here, where the context is at hand. This defines the animator; POIs join it through
    // addPois.
    post<Labels>(viewName, [=](Labels& labels, const ViewContext& context) {
        labels.addDropAnimator(LabelDataConverter::getDropAnimationData(
            animatorID, interpolation, pixelHeight, hideAtStop, context.referenceScale()));
    });
}

void MapLabelManager::removePoiAnimator(const std::string& animatorID,
                                        const std::string& viewName) {
    post<Labels>(viewName, [animatorID](Labels& labels) { labels.removeAnimator(animatorID); });
}

void MapLabelManager::clearAllPoiAnimators(const std::string& viewName) {
    post<Labels>(viewName, [](Labels& labels) { labels.clearAllAnimators(); });
}

void MapLabelManager::addPois(std::vector<PoiAddress> pois, const std::string& animatorID,
                              const std::string& viewName) {
    // The animator is found once, and each POI through the layer in its own address, so one
    // animator can hold POIs from several label layers. POIs and animator have to be created by
    // earlier commands.
    post<Labels>(viewName, [pois = std::move(pois), animatorID](Labels& labels) {
        const auto animator = labels.getAnimator(animatorID);
        for (const PoiAddress& poi : pois) {
            animator->addPointLabel(labels.getGroup(poi.layerID)->getLabel(poi.poiID));
        }
    });
}

void MapLabelManager::clearAllPoisInAnimator(const std::string& animatorID,
                                             const std::string& viewName) {
    // Empties the animator without removing it, so it can be filled again through addPois under
    // the same ID.
    post<Labels>(viewName, [animatorID](Labels& labels) {
        labels.getAnimator(animatorID)->clearPointLabels();
    });
}

void MapLabelManager::startAnimator(const std::string& animatorID, const std::string& viewName) {
    post<Labels>(viewName,
                 [animatorID](Labels& labels) { labels.getAnimator(animatorID)->start(); });
}

void MapLabelManager::stopAnimator(const std::string& animatorID, const std::string& viewName) {
    post<Labels>(viewName,
                 [animatorID](Labels& labels) { labels.getAnimator(animatorID)->stop(); });
}

bool MapLabelManager::getIsStartAnimator(const std::string& animatorID,
                                         const std::string& viewName) const {
    return query<Labels>(viewName,
                         [&](Labels& labels) { return labels.getAnimator(animatorID)->isStart(); });
}

// Sharing

void MapLabelManager::addPoiPositionShare(const PoiAddress& poi, const PoiAddress& withPoi,
                                          const std::string& viewName) {
    // The first POI drives and `withPoi` follows. Both must exist when this runs, so the commands
    // that create them have to come first; if either is missing, nothing is tied.
    post<Labels>(viewName, [poi, withPoi](Labels& labels) {
        const auto driver = existingPoi(labels, poi);
        const auto follower = existingPoi(labels, withPoi);
        if (driver && follower) driver->addPositionShareLabel(follower);
    });
}

void MapLabelManager::removePoiPositionShare(const PoiAddress& poi, const std::string& withPoi,
                                             const std::string& viewName) {
    // Just the driver is checked. The follower is named by its ID alone, so a share can be undone
    // even after the follower has left its layer.
    post<Labels>(viewName, [poi, withPoi](Labels& labels) {
        if (const auto driver = existingPoi(labels, poi)) driver->removePositionShareLabel(withPoi);
    });
}

void MapLabelManager::addPoiTransformShare(const PoiAddress& poi, const PoiAddress& withPoi,
                                           const std::string& viewName) {
    // Makes the same checks as addPoiPositionShare, but ties the whole transform and not the
    // position alone. The two kinds of share have separate calls to undo them, so a share must be
    // removed by the call of its own kind.
    post<Labels>(viewName, [poi, withPoi](Labels& labels) {
        const auto driver = existingPoi(labels, poi);
        const auto follower = existingPoi(labels, withPoi);
        if (driver && follower) driver->addTransformShareLabel(follower);
    });
}

void MapLabelManager::removePoiTransformShareWithPoi(const PoiAddress& poi,
                                                     const std::string& withPoi,
                                                     const std::string& viewName) {
    post<Labels>(viewName, [poi, withPoi](Labels& labels) {
        if (const auto driver = existingPoi(labels, poi))
            driver->removeTransformShareLabel(withPoi);
    });
}

void MapLabelManager::addPoiTransformShare(const PoiAddress& poi, const std::string& withShape,
                                           int shapeType, const std::string& shapeLayerID,
                                           const std::string& viewName) {
    post<Labels>(viewName, [=](Labels& labels, const ViewContext& context) {
        const auto driver = existingPoi(labels, poi);
        // Shapes belong to another manager of the same view, which is reached through the context.
        // Without it there is nothing to tie the POI to, so the work ends before any shape is
        // looked up.
        const auto shapes = context.manager<app::api::MapVectorManager>();
        if (!driver || !shapes) return;
        const auto layer = shapes->getLayer(shapeLayerID);
        // A `shapeType` of 0 picks a polygon and any other number a polyline. The first arm is
        // converted explicitly because the two lookups return pointers to different types and the
        // conditional needs a common one.
        const std::shared_ptr<app::api::shape::IShape> shape =
            shapeType == 0 ? std::shared_ptr<app::api::shape::IShape>(layer->getPolygon(withShape))
                           : layer->getPolyline(withShape);
        if (shape->getId() == withShape) driver->addTransformShareShape(shape);
    });
}

void MapLabelManager::removePoiTransformShareWithShape(const PoiAddress& poi,
                                                       const std::string& withShape,
                                                       const std::string& viewName) {
    // The shape is named by ID alone and not looked up, so neither its layer nor its type is
    // needed to undo the share.
    post<Labels>(viewName, [poi, withShape](Labels& labels) {
        if (const auto driver = existingPoi(labels, poi))
            driver->removeTransformShareShape(withShape);
    });
}

// Tracking

void MapTrackingManager::startTrackingPoi(const std::string& poiID, const std::string& layerID,
                                          const std::string& viewName) {
    // PoiAddress is filled by position, POI first and layer second. Both are strings, so a swap
    // would compile and then look for a POI under the layer's ID.
    post<app::api::MapTrackingManager>(
        viewName, [poi = PoiAddress{poiID, layerID}](auto& tracking, const ViewContext& context) {
            // An unknown ID ends the tracking under way, and the camera stays.
            const auto labels = context.manager<Labels>();
            // A view without a label manager is treated like an unknown POI: null is passed on,
            // with the effect described above.
            tracking.start(labels ? existingPoi(*labels, poi) : nullptr);
        });
}

void MapTrackingManager::setTrackingRoll(bool roll, const std::string& viewName) {
    // Sets a plain field of the tracking manager, whether or not a tracking is under way.
    // startTrackingPoi does not touch it, so the host can set it before the start or after it.
    post<app::api::MapTrackingManager>(viewName,
                                       [roll](auto& tracking) { tracking.trackingRoll = roll; });
}

void MapTrackingManager::stopTracking(const std::string& viewName) {
    post<app::api::MapTrackingManager>(viewName, [](auto& tracking) { tracking.stop(); });
}

}  // namespace zarvo::bridge
