#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zarvo/app/api/label/BadgeData.h"
#include "zarvo/app/api/label/LabelGroupData.h"
#include "zarvo/app/api/label/PointLabelData.h"
#include "zarvo/app/api/label/PolylineLabelData.h"
#include "zarvo/app/api/label/animator/IPointLabelAnimator.h"
#include "zarvo/app/api/label/style/PointLabelStyleData.h"
#include "zarvo/app/api/label/style/PolylineLabelStyleData.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/label/LabelLayerOptions.h"
#include "zarvo/openapi/label/PoiStyle.h"
#include "zarvo/openapi/label/WaveTextStyle.h"

namespace zarvo::bridge {

struct ViewContext;

/// Turns the host's label records into the engine's. Styles are left for the caller to look up.
/// Those that take a ViewContext run where its view is valid; the others on any thread.
class LabelDataConverter {
public:
    LabelDataConverter() = delete;

    static app::api::label::LabelGroupData getGroupData(const openapi::LabelLayerOptions& options);
    static app::api::label::LodLabelGroupData getGroupData(
        const openapi::LodLabelLayerOptions& options);

    /// At `position`, in EPSG:3857 metres.
    static app::api::label::PointLabelData createLabelData(const openapi::PoiOptions& option,
                                                           const std::string& poiID,
                                                           const Vector2d& position);
    static app::api::label::PointTextData getTextData(const std::vector<openapi::PoiText>& texts);

    /// None for a badge whose image cannot be decoded.
    static std::optional<app::api::label::BadgeData> createBadgeData(const openapi::PoiBadge& badge,
                                                                     const ViewContext& context);

    static app::api::label::style::PointLabelStyleDatas getPoiStyleData(
        const std::vector<openapi::PerLevelPoiStyle>& styles, const std::string& styleID,
        const ViewContext& context);

    static app::api::label::style::PolylineLabelStyleDatas getWaveTextStyleData(
        const std::vector<openapi::PerLevelWaveTextStyle>& styles, const std::string& styleID);
    static app::api::label::PolylineLabelData getWaveTextData(
        const openapi::WaveTextOptions& options, const std::string& waveTextID);

    /// `pixelHeight` in points, and the engine's reference scale.
    static app::api::label::DropAnimationData getDropAnimationData(
        const std::string& animatorID, openapi::AnimationInterpolation interpolation,
        float pixelHeight, bool hideAtStop, float referenceScale);

    static app::api::label::style::TextLineStyleData getTextLineStyleData(
        const openapi::TextStyle& style);
};

}  // namespace zarvo::bridge
