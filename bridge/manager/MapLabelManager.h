/*
 * Takes the host's calls about label layers, POIs, wave texts, animators and camera tracking to
 * one map view, picked by the viewName that ends the parameter list of each public method. Neither
 * class declares data of its own: a call names its layer, POI, style or animator by string ID, and
 * a getter hands back a plain value, not an engine object. Both classes implement their protocol
 * publicly and inherit APIManager as protected, so outside code can hold them through the protocol
 * but can't reach the base. The private helpers take the IDs together with the work or setting to
 * apply.
 */
#pragma once

#include "bridge/module/APIManager.h"
#include "bridge/protocol/MapLabelManagerProtocol.h"
#include "bridge/protocol/MapTrackingManagerProtocol.h"

namespace zarvo::bridge {

/// The host's labels of every map view, on each view's engine label manager. Main thread only.
class MapLabelManager final : public MapLabelManagerProtocol, protected APIManager {
public:
    using APIManager::APIManager;

    // Label layers and LOD label layers have separate methods for creation, removal, clickability
    // and exit transitions. Methods such as setLayerVisible serve both kinds and need a LayerType
    // to tell them apart.
    void createLabelLayer(const openapi::LabelLayerOptions& options,
                          const std::string& viewName) override;
    // The ID is optional, so the definition has to handle nullopt before it reads a layer name.
    // _removeLayers takes the same optional next to a LayerType, which lets the removals of both
    // layer kinds share it.
    void removeLabelLayer(const std::optional<std::string>& layerID,
                          const std::string& viewName) override;
    void clearAllExitTransitionLabels(const std::string& layerID,
                                      const std::string& viewName) override;
    void setLabelLayerClickable(bool clickable, const std::string& layerID,
                                const std::string& viewName) override;
    void createLodLabelLayer(const openapi::LodLabelLayerOptions& options,
                             const std::string& viewName) override;
    void removeLodLabelLayer(const std::optional<std::string>& layerID,
                             const std::string& viewName) override;
    void clearAllExitTransitionLodLabels(const std::string& layerID,
                                         const std::string& viewName) override;
    void setLodLabelLayerClickable(bool clickable, const std::string& layerID,
                                   const std::string& viewName) override;
    // The LayerType travels with the ID because the ID is a bare string that says nothing about
    // the kind of layer it names.
    void setLayerVisible(bool visible, const std::string& layerID, openapi::LayerType layerType,
                         const std::string& viewName) override;
    // Const, like the other getters, so its definition can only call const helpers of this object.
    bool getLayerVisible(const std::string& layerID, openapi::LayerType layerType,
                         const std::string& viewName) const override;
    void setLayerZOrder(std::int32_t zOrder, const std::string& layerID,
                        openapi::LayerType layerType, const std::string& viewName) override;
    std::int32_t getLayerZOrder(const std::string& layerID, openapi::LayerType layerType,
                                const std::string& viewName) const override;
    // Only the ID is optional here. A call with nullopt still names one layer kind, while
    // clearAllLabelLayers takes neither an ID nor a kind.
    void clearLabelLayerItems(const std::optional<std::string>& layerID,
                              openapi::LayerType layerType, const std::string& viewName) override;
    void clearAllLabelLayers(const std::string& viewName) override;
    void showAllPois(const std::string& layerID, const std::string& viewName) override;
    void hideAllPois(const std::string& layerID, const std::string& viewName) override;
    void showAllLodPois(const std::string& layerID, const std::string& viewName) override;
    void hideAllLodPois(const std::string& layerID, const std::string& viewName) override;
    // Wave text methods take no LayerType and have no LOD twin, so a caller can't state a layer
    // kind for them.
    void showAllWaveTexts(const std::string& layerID, const std::string& viewName) override;
    void hideAllWaveTexts(const std::string& layerID, const std::string& viewName) override;
    // One styleID covers the whole list of per-level entries. changePoiStyle and removePoiStyle
    // later name the style by that ID alone, so a single level can't be addressed through them.
    void createPoiStyle(const std::vector<openapi::PerLevelPoiStyle>& styles,
                        const std::string& styleID, const std::string& viewName) override;
    void removePoiStyle(const std::string& styleID, const std::string& viewName) override;
    void changePoiStyle(const std::string& poiID, const std::string& layerID,
                        openapi::LayerType layerType, const std::string& styleID, bool transition,
                        const std::string& viewName) override;
    // The order of the IDs differs from changePoiStyle: styleID comes before poiID and layerID
    // here, and after them there. They are all plain strings, so a swapped pair still compiles.
    void changePoiText(const std::vector<openapi::PoiText>& texts, const std::string& styleID,
                       const std::string& poiID, const std::string& layerID,
                       openapi::LayerType layerType, bool transition,
                       const std::string& viewName) override;
    void createPoi(const std::string& poiID, const openapi::PoiOptions& option,
                   const openapi::MapPoint& position, const std::string& layerID,
                   openapi::LayerType layerType, Callback callback,
                   const std::string& viewName) override;
    // One option serves the whole batch, while IDs and positions come as two lists. Nothing in the
    // types ties their lengths, so the caller has to build them in step: three IDs call for three
    // positions.
    void createPois(const std::vector<std::string>& poiIDs, const openapi::PoiOptions& option,
                    const std::vector<openapi::MapPoint>& positions, const std::string& layerID,
                    openapi::LayerType layerType, Callback callback,
                    const std::string& viewName) override;
    // Here the options are a list as well, which makes three lists for the caller to keep in step.
    void createPoisOptions(const std::vector<std::string>& poiIDs,
                           const std::vector<openapi::PoiOptions>& options,
                           const std::vector<openapi::MapPoint>& positions,
                           const std::string& layerID, openapi::LayerType layerType,
                           Callback callback, const std::string& viewName) override;
    // The callback parameter is a bool here, not a Callback as in createPoi, so no function can be
    // handed over by this call. It stands next to autoMove, also a bool, and swapping the two
    // still compiles.
    void showPois(std::vector<std::string> poiIDs, const std::string& layerID,
                  openapi::LayerType layerType, bool autoMove, bool callback,
                  const std::string& viewName) override;
    // The ID list is taken by value: a caller that is done with its list can move it in, and the
    // definition can move it on without touching the caller's data.
    void hidePois(std::vector<std::string> poiIDs, const std::string& layerID,
                  openapi::LayerType layerType, const std::string& viewName) override;
    void removePoi(const std::string& poiID, const std::string& layerID,
                   openapi::LayerType layerType, Callback callback,
                   const std::string& viewName) override;
    void removePois(std::vector<std::string> poiIDs, const std::string& layerID,
                    openapi::LayerType layerType, Callback callback,
                    const std::string& viewName) override;
    // There is no LayerType here, unlike in setPoiRank, so a caller can't state which kind of
    // layer is meant. The same holds for the position, orientation and movement methods below.
    void setPoiPixelOffset(openapi::CGPoint offset, const std::string& poiID,
                           const std::string& layerID, const std::string& viewName) override;
    openapi::CGPoint getPoiPixelOffset(const std::string& poiID, const std::string& layerID,
                                       const std::string& viewName) const override;
    // Badges go in as PoiBadge objects and are named by string ID afterwards, in showBadges,
    // hideBadges and removeBadges. Those calls need the POI and layer IDs too, so a badge is
    // reached through its POI.
    void addBadges(std::vector<openapi::PoiBadge> badges, const std::string& poiID,
                   const std::string& layerID, openapi::LayerType layerType,
                   const std::string& viewName) override;
    void showBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                    const std::string& layerID, openapi::LayerType layerType,
                    const std::string& viewName) override;
    void hideBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                    const std::string& layerID, openapi::LayerType layerType,
                    const std::string& viewName) override;
    void removeBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                      const std::string& layerID, openapi::LayerType layerType,
                      const std::string& viewName) override;
    void clearBadges(const std::string& poiID, const std::string& layerID,
                     openapi::LayerType layerType, const std::string& viewName) override;
    // Handles one style badge per call, with badgeID after the layer type, whereas showBadges
    // takes a list of IDs as its first argument. showAllStyleBadges is the form without a badge
    // ID.
    void showStyleBadges(const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& badgeID,
                         const std::string& viewName) override;
    void showAllStyleBadges(const std::string& poiID, const std::string& layerID,
                            openapi::LayerType layerType, const std::string& viewName) override;
    void hideStyleBadges(const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& badgeID,
                         const std::string& viewName) override;
    void hideAllStyleBadges(const std::string& poiID, const std::string& layerID,
                            openapi::LayerType layerType, const std::string& viewName) override;
    // The two movePoi overloads are told apart by their arguments: one point and five arguments
    // here, a path and seven arguments below. The duration is unsigned in both, so a negative
    // number wraps round: -1 becomes 18446744073709551615.
    void movePoi(const std::string& poiID, const std::string& layerID, const openapi::MapPoint& at,
                 std::uint64_t duration, const std::string& viewName) override;
    void rotatePoi(const std::string& poiID, const std::string& layerID, double at,
                   std::uint64_t duration, const std::string& viewName) override;
    void movePoi(const std::string& poiID, const std::string& layerID,
                 std::vector<openapi::MapPoint> onPath, std::uint64_t duration, float cornerRadius,
                 float jumpThreshold, const std::string& viewName) override;
    // baseRadian is in radians, so a quarter turn is about 1.5708, not 90. It stands right before
    // the integer duration, and the two convert into each other: swapped by mistake, 1.5708 would
    // arrive as a duration of 1.
    void moveAndRotatePoi(const std::string& poiID, const std::string& layerID,
                          std::vector<openapi::MapPoint> onPath, float baseRadian,
                          std::uint64_t duration, float cornerRadius, float jumpThreshold,
                          const std::string& viewName) override;
    void setPoiPosition(const openapi::MapPoint& position, const std::string& poiID,
                        const std::string& layerID, const std::string& viewName) override;
    void setPoiOrientation(double radians, const std::string& poiID, const std::string& layerID,
                           const std::string& viewName) override;
    // Ranks are signed 64-bit numbers, while layer z-orders are 32-bit. A rank of 3000000000 fits
    // here but not in the type that setLayerZOrder takes, so the two shouldn't share a variable of
    // the smaller type.
    void setPoiRank(std::int64_t rank, const std::string& poiID, const std::string& layerID,
                    openapi::LayerType layerType, const std::string& viewName) override;
    void setPoiClickable(bool clickable, const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& viewName) override;
    openapi::MapPoint getPoiPosition(const std::string& poiID, const std::string& layerID,
                                     const std::string& viewName) const override;
    double getPoiOrientation(const std::string& poiID, const std::string& layerID,
                             const std::string& viewName) const override;
    std::int64_t getPoiRank(const std::string& poiID, const std::string& layerID,
                            openapi::LayerType layerType,
                            const std::string& viewName) const override;
    bool getPoiClickable(const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& viewName) const override;
    bool getPoiIsShow(const std::string& poiID, const std::string& layerID,
                      openapi::LayerType layerType, const std::string& viewName) const override;
    void createWaveTextStyle(const std::vector<openapi::PerLevelWaveTextStyle>& styles,
                             const std::string& styleID, const std::string& viewName) override;
    void changeWaveTextStyle(const std::string& waveTextID, const std::string& layerID,
                             const std::string& styleID, const std::string& viewName) override;
    // The order is text, style, layer, wave text, whereas changeWaveTextStyle takes wave text,
    // layer, style. With the view name this makes five strings in a row, and the compiler can't
    // notice a wrong order.
    void changeWaveTextData(const std::string& text, const std::string& styleID,
                            const std::string& layerID, const std::string& waveTextID,
                            const std::string& viewName) override;
    void createWaveText(const openapi::WaveTextOptions& options, const std::string& waveTextID,
                        const std::string& layerID, Callback callback,
                        const std::string& viewName) override;
    void showWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                       const std::string& viewName) override;
    void hideWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                       const std::string& viewName) override;
    void removeWaveText(const std::string& waveTextID, const std::string& layerID,
                        Callback callback, const std::string& viewName) override;
    void removeWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                         Callback callback, const std::string& viewName) override;
    bool getWaveTextIsShow(const std::string& waveTextID, const std::string& layerID,
                           const std::string& viewName) const override;
    // Interpolation, height and stop behaviour are given only at creation. No other method of this
    // class takes them, so different settings call for another createPoiAnimator call.
    void createPoiAnimator(const std::string& animatorID,
                           openapi::AnimationInterpolation interpolation, float pixelHeight,
                           bool hideAtStop, const std::string& viewName) override;
    void removePoiAnimator(const std::string& animatorID, const std::string& viewName) override;
    void clearAllPoiAnimators(const std::string& viewName) override;
    // The call has no layer parameter, so whatever locates a POI beyond its name has to come
    // inside its PoiAddress. startAnimator and stopAnimator then name just the animator, not its
    // POIs.
    void addPois(std::vector<PoiAddress> pois, const std::string& animatorID,
                 const std::string& viewName) override;
    void clearAllPoisInAnimator(const std::string& animatorID,
                                const std::string& viewName) override;
    void startAnimator(const std::string& animatorID, const std::string& viewName) override;
    void stopAnimator(const std::string& animatorID, const std::string& viewName) override;
    bool getIsStartAnimator(const std::string& animatorID,
                            const std::string& viewName) const override;
    void addPoiPositionShare(const PoiAddress& poi, const PoiAddress& withPoi,
                             const std::string& viewName) override;
    // Removing names the second POI by a plain string, while addPoiPositionShare takes a
    // PoiAddress for both.
    void removePoiPositionShare(const PoiAddress& poi, const std::string& withPoi,
                                const std::string& viewName) override;
    void addPoiTransformShare(const PoiAddress& poi, const PoiAddress& withPoi,
                              const std::string& viewName) override;
    // This and removePoiTransformShareWithShape have the same parameter types, so they can't be
    // overloads of one name as the two addPoiTransformShare methods are. The name alone says
    // whether the string is a POI or a shape, and a mix-up compiles.
    void removePoiTransformShareWithPoi(const PoiAddress& poi, const std::string& withPoi,
                                        const std::string& viewName) override;
    // shapeType is a plain int, not an enum, so the compiler accepts any number. The type and the
    // shape's layer ID are needed only for adding; the matching removal takes just the shape's ID.
    void addPoiTransformShare(const PoiAddress& poi, const std::string& withShape, int shapeType,
                              const std::string& shapeLayerID,
                              const std::string& viewName) override;
    void removePoiTransformShareWithShape(const PoiAddress& poi, const std::string& withShape,
                                          const std::string& viewName) override;

private:
    // Takes the layer kind as a parameter, so the two public clickable setters can share it.
    void _setClickable(bool clickable, const std::string& layerID, openapi::LayerType layerType,
                       const std::string& viewName) const;
    // A template, so a lambda can be passed as it is. Only the declaration stands here: a source
    // file that calls it needs the definition in view to instantiate it.
    template <class Work>
    void _postToLayer(openapi::LayerType layerType, const std::string& layerID,
                      const std::string& viewName, Work work) const;
    void _removeLayers(openapi::LayerType layerType, const std::optional<std::string>& layerID,
                       const std::string& viewName) const;
    // The POI and layer IDs come before the layer kind here, while _postToLayer takes the kind
    // first.
    template <class Work>
    void _postToPoi(const std::string& poiID, const std::string& layerID,
                    openapi::LayerType layerType, const std::string& viewName, Work work) const;
    // The return type is deduced from the body, so the definition has to stand above the first
    // call in a source file, or that call won't compile. Deduction lets one helper serve getters
    // of different types, such as bool for getPoiClickable and std::int64_t for getPoiRank. It is
    // const because those getters are.
    template <class Work>
    auto _askPoi(const std::string& poiID, const std::string& layerID, openapi::LayerType layerType,
                 const std::string& viewName, Work work) const;
};

/// Lets the camera of a map view follow a POI. Main thread only.
class MapTrackingManager final : public MapTrackingManagerProtocol, protected APIManager {
public:
    using APIManager::APIManager;

    // Only this call names a POI. setTrackingRoll and stopTracking take just the view name, so
    // tracking is addressed per view once it has begun.
    void startTrackingPoi(const std::string& poiID, const std::string& layerID,
                          const std::string& viewName) override;
    void setTrackingRoll(bool roll, const std::string& viewName) override;
    void stopTracking(const std::string& viewName) override;
};

}  // namespace zarvo::bridge
