#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/label/LabelLayerOptions.h"
#include "zarvo/openapi/label/PoiStyle.h"
#include "zarvo/openapi/label/WaveTextStyle.h"

namespace zarvo::bridge {

/// Names a POI of a view: its ID and the ID of the label layer that holds it.
struct PoiAddress {
    std::string poiID{};
    std::string layerID{};
};

/// The label layers, POIs, wave texts, styles, badges and POI animators of the map views.
///
/// A layer type is that of openapi::LayerType; operations that take none act on label layers. An
/// unknown layer, POI, wave text, style or animator ID reaches a stand-in that is never drawn, and
/// a getter then answers what a new POI would. Callbacks run on the frame thread.
class MapLabelManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapLabelManagerProtocol";
    using Callback = std::function<void()>;

    // Layers. A layer ID that either kind has taken is refused with a warning. An absent ID means
    // every layer of the kind.

    virtual void createLabelLayer(const openapi::LabelLayerOptions& options,
                                  const std::string& viewName) = 0;
    virtual void removeLabelLayer(const std::optional<std::string>& layerID,
                                  const std::string& viewName) = 0;
    virtual void clearAllExitTransitionLabels(const std::string& layerID,
                                              const std::string& viewName) = 0;
    virtual void setLabelLayerClickable(bool clickable, const std::string& layerID,
                                        const std::string& viewName) = 0;
    virtual void createLodLabelLayer(const openapi::LodLabelLayerOptions& options,
                                     const std::string& viewName) = 0;
    virtual void removeLodLabelLayer(const std::optional<std::string>& layerID,
                                     const std::string& viewName) = 0;
    virtual void clearAllExitTransitionLodLabels(const std::string& layerID,
                                                 const std::string& viewName) = 0;
    virtual void setLodLabelLayerClickable(bool clickable, const std::string& layerID,
                                           const std::string& viewName) = 0;
    virtual void setLayerVisible(bool visible, const std::string& layerID,
                                 openapi::LayerType layerType, const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getLayerVisible(const std::string& layerID,
                                               openapi::LayerType layerType,
                                               const std::string& viewName) const = 0;
    virtual void setLayerZOrder(std::int32_t zOrder, const std::string& layerID,
                                openapi::LayerType layerType, const std::string& viewName) = 0;
    [[nodiscard]] virtual std::int32_t getLayerZOrder(const std::string& layerID,
                                                      openapi::LayerType layerType,
                                                      const std::string& viewName) const = 0;
    /// Empties the layer, which keeps its ID.
    virtual void clearLabelLayerItems(const std::optional<std::string>& layerID,
                                      openapi::LayerType layerType,
                                      const std::string& viewName) = 0;
    virtual void clearAllLabelLayers(const std::string& viewName) = 0;
    virtual void showAllPois(const std::string& layerID, const std::string& viewName) = 0;
    virtual void hideAllPois(const std::string& layerID, const std::string& viewName) = 0;
    virtual void showAllLodPois(const std::string& layerID, const std::string& viewName) = 0;
    virtual void hideAllLodPois(const std::string& layerID, const std::string& viewName) = 0;
    virtual void showAllWaveTexts(const std::string& layerID, const std::string& viewName) = 0;
    virtual void hideAllWaveTexts(const std::string& layerID, const std::string& viewName) = 0;

    // POI styles. The first style registered under an ID stays until it is removed; POIs that have
    // it keep it even then. A style without entries is not registered.

    virtual void createPoiStyle(const std::vector<openapi::PerLevelPoiStyle>& styles,
                                const std::string& styleID, const std::string& viewName) = 0;
    virtual void removePoiStyle(const std::string& styleID, const std::string& viewName) = 0;
    /// Also shows the badges of the new style.
    virtual void changePoiStyle(const std::string& poiID, const std::string& layerID,
                                openapi::LayerType layerType, const std::string& styleID,
                                bool transition, const std::string& viewName) = 0;
    virtual void changePoiText(const std::vector<openapi::PoiText>& texts,
                               const std::string& styleID, const std::string& poiID,
                               const std::string& layerID, openapi::LayerType layerType,
                               bool transition, const std::string& viewName) = 0;

    // POIs. The options are read at the call. A batch is one request with one callback, and makes
    // as many POIs as the shortest of its lists holds.

    virtual void createPoi(const std::string& poiID, const openapi::PoiOptions& option,
                           const openapi::MapPoint& position, const std::string& layerID,
                           openapi::LayerType layerType, Callback callback,
                           const std::string& viewName) = 0;
    virtual void createPois(const std::vector<std::string>& poiIDs,
                            const openapi::PoiOptions& option,
                            const std::vector<openapi::MapPoint>& positions,
                            const std::string& layerID, openapi::LayerType layerType,
                            Callback callback, const std::string& viewName) = 0;
    virtual void createPoisOptions(const std::vector<std::string>& poiIDs,
                                   const std::vector<openapi::PoiOptions>& options,
                                   const std::vector<openapi::MapPoint>& positions,
                                   const std::string& layerID, openapi::LayerType layerType,
                                   Callback callback, const std::string& viewName) = 0;

    /// Each POI with the badges of its style. With `autoMove` the camera first moves just far
    /// enough to show it, and with `callback` the view hears when that move is over.
    virtual void showPois(std::vector<std::string> poiIDs, const std::string& layerID,
                          openapi::LayerType layerType, bool autoMove, bool callback,
                          const std::string& viewName) = 0;
    virtual void hidePois(std::vector<std::string> poiIDs, const std::string& layerID,
                          openapi::LayerType layerType, const std::string& viewName) = 0;
    /// A label layer calls back at once, found or not; a level-of-detail layer in a later frame, if
    /// it found something.
    virtual void removePoi(const std::string& poiID, const std::string& layerID,
                           openapi::LayerType layerType, Callback callback,
                           const std::string& viewName) = 0;
    virtual void removePois(std::vector<std::string> poiIDs, const std::string& layerID,
                            openapi::LayerType layerType, Callback callback,
                            const std::string& viewName) = 0;

    /// In screen pixels.
    virtual void setPoiPixelOffset(openapi::CGPoint offset, const std::string& poiID,
                                   const std::string& layerID, const std::string& viewName) = 0;
    [[nodiscard]] virtual openapi::CGPoint getPoiPixelOffset(const std::string& poiID,
                                                             const std::string& layerID,
                                                             const std::string& viewName) const = 0;

    // Badges. Those of a style are shown and hidden by ID; the others are added to one POI.

    virtual void addBadges(std::vector<openapi::PoiBadge> badges, const std::string& poiID,
                           const std::string& layerID, openapi::LayerType layerType,
                           const std::string& viewName) = 0;
    virtual void showBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                            const std::string& layerID, openapi::LayerType layerType,
                            const std::string& viewName) = 0;
    virtual void hideBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                            const std::string& layerID, openapi::LayerType layerType,
                            const std::string& viewName) = 0;
    virtual void removeBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                              const std::string& layerID, openapi::LayerType layerType,
                              const std::string& viewName) = 0;
    virtual void clearBadges(const std::string& poiID, const std::string& layerID,
                             openapi::LayerType layerType, const std::string& viewName) = 0;
    virtual void showStyleBadges(const std::string& poiID, const std::string& layerID,
                                 openapi::LayerType layerType, const std::string& badgeID,
                                 const std::string& viewName) = 0;
    virtual void showAllStyleBadges(const std::string& poiID, const std::string& layerID,
                                    openapi::LayerType layerType, const std::string& viewName) = 0;
    virtual void hideStyleBadges(const std::string& poiID, const std::string& layerID,
                                 openapi::LayerType layerType, const std::string& badgeID,
                                 const std::string& viewName) = 0;
    virtual void hideAllStyleBadges(const std::string& poiID, const std::string& layerID,
                                    openapi::LayerType layerType, const std::string& viewName) = 0;

    // Motion, in milliseconds and radians. A new motion ends one of its kind that is under way.

    virtual void movePoi(const std::string& poiID, const std::string& layerID,
                         const openapi::MapPoint& at, std::uint64_t duration,
                         const std::string& viewName) = 0;
    virtual void rotatePoi(const std::string& poiID, const std::string& layerID, double at,
                           std::uint64_t duration, const std::string& viewName) = 0;
    /// Along the points, with its corners rounded by `cornerRadius` metres.
    virtual void movePoi(const std::string& poiID, const std::string& layerID,
                         std::vector<openapi::MapPoint> onPath, std::uint64_t duration,
                         float cornerRadius, float jumpThreshold, const std::string& viewName) = 0;
    /// The same, turning the POI with the path; `baseRadian` is its heading where it starts.
    virtual void moveAndRotatePoi(const std::string& poiID, const std::string& layerID,
                                  std::vector<openapi::MapPoint> onPath, float baseRadian,
                                  std::uint64_t duration, float cornerRadius, float jumpThreshold,
                                  const std::string& viewName) = 0;
    virtual void setPoiPosition(const openapi::MapPoint& position, const std::string& poiID,
                                const std::string& layerID, const std::string& viewName) = 0;
    virtual void setPoiOrientation(double radians, const std::string& poiID,
                                   const std::string& layerID, const std::string& viewName) = 0;
    virtual void setPoiRank(std::int64_t rank, const std::string& poiID, const std::string& layerID,
                            openapi::LayerType layerType, const std::string& viewName) = 0;
    virtual void setPoiClickable(bool clickable, const std::string& poiID,
                                 const std::string& layerID, openapi::LayerType layerType,
                                 const std::string& viewName) = 0;
    /// No place for an unknown view.
    [[nodiscard]] virtual openapi::MapPoint getPoiPosition(const std::string& poiID,
                                                           const std::string& layerID,
                                                           const std::string& viewName) const = 0;
    [[nodiscard]] virtual double getPoiOrientation(const std::string& poiID,
                                                   const std::string& layerID,
                                                   const std::string& viewName) const = 0;
    [[nodiscard]] virtual std::int64_t getPoiRank(const std::string& poiID,
                                                  const std::string& layerID,
                                                  openapi::LayerType layerType,
                                                  const std::string& viewName) const = 0;
    [[nodiscard]] virtual bool getPoiClickable(const std::string& poiID, const std::string& layerID,
                                               openapi::LayerType layerType,
                                               const std::string& viewName) const = 0;
    [[nodiscard]] virtual bool getPoiIsShow(const std::string& poiID, const std::string& layerID,
                                            openapi::LayerType layerType,
                                            const std::string& viewName) const = 0;

    // Wave texts, which only label layers hold.

    virtual void createWaveTextStyle(const std::vector<openapi::PerLevelWaveTextStyle>& styles,
                                     const std::string& styleID, const std::string& viewName) = 0;
    virtual void changeWaveTextStyle(const std::string& waveTextID, const std::string& layerID,
                                     const std::string& styleID, const std::string& viewName) = 0;
    virtual void changeWaveTextData(const std::string& text, const std::string& styleID,
                                    const std::string& layerID, const std::string& waveTextID,
                                    const std::string& viewName) = 0;
    /// The options are read at the call. A duplicate ID never calls back.
    virtual void createWaveText(const openapi::WaveTextOptions& options,
                                const std::string& waveTextID, const std::string& layerID,
                                Callback callback, const std::string& viewName) = 0;
    virtual void showWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                               const std::string& viewName) = 0;
    virtual void hideWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                               const std::string& viewName) = 0;
    /// Calls back at once, found or not.
    virtual void removeWaveText(const std::string& waveTextID, const std::string& layerID,
                                Callback callback, const std::string& viewName) = 0;
    virtual void removeWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                                 Callback callback, const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getWaveTextIsShow(const std::string& waveTextID,
                                                 const std::string& layerID,
                                                 const std::string& viewName) const = 0;

    // POI animators. An ID that is taken keeps its animator as it is.

    virtual void createPoiAnimator(const std::string& animatorID,
                                   openapi::AnimationInterpolation interpolation, float pixelHeight,
                                   bool hideAtStop, const std::string& viewName) = 0;
    virtual void removePoiAnimator(const std::string& animatorID, const std::string& viewName) = 0;
    virtual void clearAllPoiAnimators(const std::string& viewName) = 0;
    /// POIs of label layers only.
    virtual void addPois(std::vector<PoiAddress> pois, const std::string& animatorID,
                         const std::string& viewName) = 0;
    virtual void clearAllPoisInAnimator(const std::string& animatorID,
                                        const std::string& viewName) = 0;
    virtual void startAnimator(const std::string& animatorID, const std::string& viewName) = 0;
    virtual void stopAnimator(const std::string& animatorID, const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getIsStartAnimator(const std::string& animatorID,
                                                  const std::string& viewName) const = 0;

    // Followers of a POI of a label layer, which take its position from its next move on, and
    // with its transform also its animated turns. A share with an unknown POI or shape does
    // nothing; a shape type is that of openapi::ShapeType.

    virtual void addPoiPositionShare(const PoiAddress& poi, const PoiAddress& withPoi,
                                     const std::string& viewName) = 0;
    virtual void removePoiPositionShare(const PoiAddress& poi, const std::string& withPoi,
                                        const std::string& viewName) = 0;
    virtual void addPoiTransformShare(const PoiAddress& poi, const PoiAddress& withPoi,
                                      const std::string& viewName) = 0;
    virtual void removePoiTransformShareWithPoi(const PoiAddress& poi, const std::string& withPoi,
                                                const std::string& viewName) = 0;
    virtual void addPoiTransformShare(const PoiAddress& poi, const std::string& withShape,
                                      int shapeType, const std::string& shapeLayerID,
                                      const std::string& viewName) = 0;
    virtual void removePoiTransformShareWithShape(const PoiAddress& poi,
                                                  const std::string& withShape,
                                                  const std::string& viewName) = 0;
};
}  // namespace zarvo::bridge
