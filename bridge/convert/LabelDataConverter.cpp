/*
 * Builds the engine's records for label layers, point labels, wave texts, their styles and the
 * drop animation from the host's records. Style conversion goes level by level, and each level's
 * icon, badges and text are converted by small helpers that the public methods share. Images come
 * from the ViewContext, so only the badge and point style conversions need one. Numbers wider than
 * the engine's fields are narrowed by holding them at the nearer end of the range instead of
 * wrapping.
 */
#include "bridge/convert/LabelDataConverter.h"

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/module/ViewContext.h"
#include "interface/records/Amounts.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::bridge {
namespace {

namespace label = app::api::label;
namespace style = app::api::label::style;

// Fills the fields that both kinds of layer options share, whatever their record type. The enum
// casts carry the bare number across, so the host's and the engine's enumerators must keep equal
// values.
template <class Data>
Data groupDataOf(const auto& options) {
    Data data;
    data.layerId = options.layerID;
    data.competitionType = static_cast<label::CompetitionType>(options.competitionType);
    data.competitionUnit = static_cast<label::CompetitionUnit>(options.competitionUnit);
    data.orderType = static_cast<label::OrderType>(options.orderType);
    // The public call has told of a wider order; it stands at the nearer end.
    data.zOrder = openapi::amounts::Held<std::int32_t>(options.zOrder);
    return data;
}

style::TransitionData transitionOf(const openapi::PoiTransition& transition) {
    return {static_cast<style::TransitionType>(transition.entrance),
            static_cast<style::TransitionType>(transition.exit)};
}

/// A level wider than the engine's stands at the nearer end of its range, where it never applies
/// or always does, as it would have.
std::int32_t heldLevel(std::int64_t level) {
    // For example, 3,000,000,000 becomes 2,147,483,647, where a plain cast would wrap to a
    // negative level.
    return openapi::amounts::Held<std::int32_t>(level);
}

Vector2f pairOf(openapi::CGPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

style::IconStyleData iconDataOf(const openapi::PoiIconStyle& icon, const ViewContext& context) {
    style::IconStyleData data;
    // Without a symbol the level is text alone, which the engine centres on the position.
    if (icon.symbol) data.image = context.getImageData(icon.symbol);
    data.anchor = pairOf(icon.anchorPoint);
    data.transition = transitionOf(icon.transition);
    for (const openapi::PoiBadge& badge : icon.badges) {
        // A badge without an image is left out and the rest keep their order, so an engine badge's
        // position may differ from its position in the host's list.
        if (auto converted = LabelDataConverter::createBadgeData(badge, context)) {
            data.badges.push_back(std::move(*converted));
        }
    }
    return data;
}

style::TextStyleData textDataOf(const std::optional<openapi::PoiTextStyle>& text) {
    style::TextStyleData data;
    if (!text) {
        // Without a text style the lists stay empty, and both transitions are set to None
        // explicitly instead of relying on the record's defaults.
        data.transition = {style::TransitionType::None, style::TransitionType::None};
        return data;
    }
    for (const openapi::PoiTextLineStyle& line : text->textLineStyles) {
        data.lineStyles.push_back(LabelDataConverter::getTextLineStyleData(line.textStyle));
        // Layouts of all lines run into one list: two lines with two layouts and one layout give
        // two line styles but three layouts. The two lists therefore cannot be paired by index.
        for (const openapi::PoiTextLayout layout : line.textLayouts) {
            data.layouts.push_back(static_cast<style::LayoutType>(layout));
        }
    }
    data.transition = transitionOf(text->transition);
    return data;
}

}  // namespace

label::LabelGroupData LabelDataConverter::getGroupData(const openapi::LabelLayerOptions& options) {
    return groupDataOf<label::LabelGroupData>(options);
}

// Goes through the same shared fields as the plain layer and adds the radius, which only the LOD
// record has.
label::LodLabelGroupData LabelDataConverter::getGroupData(
    const openapi::LodLabelLayerOptions& options) {
    auto data = groupDataOf<label::LodLabelGroupData>(options);
    data.radius = options.radius;
    return data;
}

// Keeps one line per text, in the host's order. The style index is held within 32 unsigned bits,
// so a huge index cannot wrap round to a small one that names another style.
label::PointTextData LabelDataConverter::getTextData(const std::vector<openapi::PoiText>& texts) {
    label::PointTextData data;
    data.lines.reserve(texts.size());
    for (const openapi::PoiText& text : texts) {
        data.lines.push_back({text.text, openapi::amounts::Held<std::uint32_t>(text.styleIndex)});
    }
    return data;
}

label::PointLabelData LabelDataConverter::createLabelData(const openapi::PoiOptions& option,
                                                          const std::string& poiID,
                                                          const Vector2d& position) {
    label::PointLabelData data;
    data.id = poiID;
    data.rank = option.rank;
    // The caller has already projected the position; the label gets a height of 0.
    data.position = {position, 0.0};
    data.text = getTextData(option.texts);
    data.clickable = option.clickable;
    data.transformType = static_cast<label::PointTransformType>(option.transformType);
    return data;
}

std::optional<label::BadgeData> LabelDataConverter::createBadgeData(const openapi::PoiBadge& badge,
                                                                    const ViewContext& context) {
    label::BadgeData data;
    data.id = badge.badgeID;
    data.offset = pairOf(badge.offset);
    data.image = context.getImageData(badge.image);
    // A missing image drops the whole badge, and iconDataOf then skips it. A caller must test the
    // result before using it.
    if (!data.image) return std::nullopt;
    data.zOrder = openapi::amounts::Held<std::int32_t>(badge.zOrder);
    return data;
}

style::TextLineStyleData LabelDataConverter::getTextLineStyleData(const openapi::TextStyle& text) {
    style::TextLineStyleData data;
    data.font = text.font;
    // The engine keeps these sizes as 32-bit integers, so an out-of-range value saturates instead
    // of overflowing in the cast. Line space and aspect ratio pass without such a cast.
    data.charSpace = math::saturatingCast<std::int32_t>(text.charSpace);
    data.lineSpace = text.lineSpace;
    data.aspectRatio = text.aspectRatio;
    data.fontColor = uiColorToNative(text.fontColor);
    data.fontSize = math::saturatingCast<std::int32_t>(text.fontSize);
    data.strokeThickness = math::saturatingCast<std::int32_t>(text.strokeThickness);
    data.strokeColor = uiColorToNative(text.strokeColor);
    return data;
}

style::PointLabelStyleDatas LabelDataConverter::getPoiStyleData(
    const std::vector<openapi::PerLevelPoiStyle>& styles, const std::string& styleID,
    const ViewContext& context) {
    style::PointLabelStyleDatas datas{.styleId = styleID};
    // One entry per host level, in the host's order. Levels are neither sorted nor merged here, so
    // duplicates reach the engine as they are.
    for (const openapi::PerLevelPoiStyle& level : styles) {
        style::PointLabelStyleData entry{.level = heldLevel(level.level)};
        style::PointLabelUnitStyleData& unit = entry.unit;
        unit.icon = iconDataOf(level.iconStyle, context);
        unit.text = textDataOf(level.textStyle);
        unit.padding = level.padding;
        unit.keepImageScale = true;
        unit.iconEntranceEnabled = level.iconStyle.enableEntranceTransition;
        unit.iconExitEnabled = level.iconStyle.enableExitTransition;
        // The test for a text style comes first because reading through an empty optional is
        // undefined. A level without text thus has both text flags off, in line with the None
        // transitions from textDataOf.
        unit.textEntranceEnabled = level.textStyle && level.textStyle->enableEntranceTransition;
        unit.textExitEnabled = level.textStyle && level.textStyle->enableExitTransition;
        datas.datas.push_back(std::move(entry));
    }
    return datas;
}

style::PolylineLabelStyleDatas LabelDataConverter::getWaveTextStyleData(
    const std::vector<openapi::PerLevelWaveTextStyle>& styles, const std::string& styleID) {
    style::PolylineLabelStyleDatas datas{.styleId = styleID};
    for (const openapi::PerLevelWaveTextStyle& level : styles) {
        // Wave texts take only the sizes and colours; the rest stays at the engine's defaults.
        style::TextLineStyleData text;
        text.fontColor = uiColorToNative(level.textStyle.fontColor);
        text.fontSize = math::saturatingCast<std::int32_t>(level.textStyle.fontSize);
        text.strokeThickness = math::saturatingCast<std::int32_t>(level.textStyle.strokeThickness);
        text.strokeColor = uiColorToNative(level.textStyle.strokeColor);
        datas.datas.push_back({.level = heldLevel(level.level),
                               .unit = {.text = std::move(text), .scaleWithDisplay = true}});
    }
    return datas;
}

label::PolylineLabelData LabelDataConverter::getWaveTextData(
    const openapi::WaveTextOptions& options, const std::string& waveTextID) {
    label::PolylineLabelData data;
    data.id = waveTextID;
    // Rank is held within the signed 64-bit range, so a larger value stays at the top instead of
    // turning negative.
    data.rank = openapi::amounts::Held<std::int64_t>(options.rank);
    data.text = {options.text, 0};
    data.points.reserve(options.points.size());
    for (const openapi::MapPoint& point : options.points) {
        // World points are computed here one by one, so the caller passes map points and not
        // metres.
        data.points.push_back(ZVCoordConverter::toWorld(point));
    }
    return data;
}

label::DropAnimationData LabelDataConverter::getDropAnimationData(
    const std::string& animatorID, openapi::AnimationInterpolation interpolation, float pixelHeight,
    bool hideAtStop, float referenceScale) {
    label::DropAnimationData data;
    data.id = animatorID;
    // The height is scaled from points to the engine's pixels: 20 points at a reference scale of 3
    // become 60.
    data.pixelHeight = pixelHeight * referenceScale;
    data.interpolation.duration = interpolation.duration;
    data.interpolation.repeat = interpolation.repeat;
    // As with the other enums, only the number crosses over, so the interpolation methods must be
    // numbered alike on both sides.
    data.interpolation.method =
        static_cast<math::interpolation::InterpolationMethod>(interpolation.method);
    data.hideAtStop = hideAtStop;
    return data;
}

}  // namespace zarvo::bridge
