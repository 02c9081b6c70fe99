/*
 * Turns the JSON descriptions of views into scene objects: layer policies, shape animators, layer
 * and terrain options, and camera lenses. ReadLayerDescription loads a layer file and holds its
 * entries against one table of expected kinds, so that a wrong value is refused together with its
 * place instead of failing later inside a maker. The makers read members through jsoncpp's own
 * conversions, and MakeLayerPolicy hands the nested "animation" to MakeShapeAnimator.
 * FillLayerOption and FillCameraOption change an object that exists already, the others return a
 * new one. Nothing is kept between calls but the constant table.
 */
#include "zarvo/app/config/builder/SceneInfoMaker.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <json/value.h>
#include <json/writer.h>

#include "zarvo/content/Json.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/ILayerPolicy.h"
#include "zarvo/scene/layer/policy/animation/IShapeAnimator.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config::builder {
namespace {

using base::invoke::Priority;
using scene::factory::CameraFactory;
using scene::factory::LayerFactory;
using scene::layer::policy::animation::ShapeAnimatorOption;
using scene::layer::policy::animation::ShapeAnimatorType;
using scene::node::camera::ICamera;
using scene::node::camera::lense::ILense;

constexpr int kAdjacentLevelDepth = 3;
// Set for perspective and panorama lenses; makeLens leaves the planes of an orthogonal lens as the
// factory made them.
constexpr double kNearPlane = 1.0;
constexpr double kFarPlane = 100.0;
constexpr double kPanoramaFarPlane = 2000.0;

/// What a value is read as, and how the line that refuses it says so.
enum class Kind { Object, Text, Integer, Number, TrueOrFalse };

/// A value of a layer entry that the makers read, by its way down from the entry.
struct EntryValue {
    std::vector<const char*> way;
    Kind kind;
};

// A member that a maker reads but this table lacks goes unchecked, and a wrong value there
// surfaces as a bare Json::Exception without file or place. New rows go below the row of their
// parent object: "policy" has to be known as an object before {"policy", "type"} steps into it,
// because looking up a name in a text or a number throws.
const std::vector<EntryValue>& entryValues() {
    static const std::vector<EntryValue> kValues{
        {{"type"}, Kind::Text},
        {{"suffix_name"}, Kind::Text},
        {{"min_level"}, Kind::Integer},
        {{"max_level"}, Kind::Integer},
        {{"check_frustum"}, Kind::TrueOrFalse},
        {{"content"}, Kind::Object},
        {{"content", "reader"}, Kind::Text},
        {{"content", "priority"}, Kind::Text},
        {{"content", "disk_cache"}, Kind::TrueOrFalse},
        {{"content", "memory_cache"}, Kind::TrueOrFalse},
        {{"policy"}, Kind::Object},
        {{"policy", "type"}, Kind::Text},
        {{"policy", "keep_max_level"}, Kind::TrueOrFalse},
        {{"policy", "animation"}, Kind::Object},
        {{"policy", "animation", "type"}, Kind::Text},
        {{"policy", "animation", "duration"}, Kind::Integer},
        {{"policy", "animation", "start_alpha"}, Kind::Number},
        {{"policy", "animation", "end_alpha"}, Kind::Number},
    };
    return kValues;
}

/// Whether the value reads as the kind the way its makers read it: asBool takes a number, but no
/// text.
bool readsAs(const Json::Value& value, Kind kind) {
    // The conversion itself is the test and its result is dropped. Null passes for each kind, a
    // number passes as a text, and 2.5 passes as an integer since asInt cuts it to 2. The text "3"
    // fails as an integer, and so does 3000000000, which an int cannot hold.
    try {
        switch (kind) {
            // There is no conversion to try here, so the type is asked for directly; null counts
            // as an object without members.
            case Kind::Object: return value.isNull() || value.isObject();
            case Kind::Text: value.asString(); break;
            case Kind::Integer: value.asInt(); break;
            case Kind::Number: value.asDouble(); break;
            case Kind::TrueOrFalse: value.asBool(); break;
        }
    } catch (const Json::Exception&) {
        return false;
    }
    return true;
}

const char* wordsFor(Kind kind) {
    switch (kind) {
        case Kind::Object: return "an object";
        case Kind::Text: return "a text";
        case Kind::Integer: return "an integer";
        case Kind::Number: return "a number";
        case Kind::TrueOrFalse: return "true or false";
    }
    // The switch covers each Kind, so this serves only a value outside the enumeration.
    return "";
}

/// The value as JSON on one line, cut short when long.
std::string shownValue(const Json::Value& value) {
    constexpr std::size_t kLongestShown = 60;
    Json::StreamWriterBuilder writer;
    // An empty indentation makes the writer leave out line breaks, which keeps the message on one
    // line.
    writer["indentation"] = "";
    std::string text = Json::writeString(writer, value);
    if (text.size() > kLongestShown) text = text.substr(0, kLongestShown) + "...";
    return text;
}

// Gives a line such as: svc/config/layers/roads holds "5" at [0].min_level, where an integer
// belongs.
[[noreturn]] void refuse(const std::string& file, const std::string& place,
                         const Json::Value& value, Kind kind) {
    throw std::runtime_error(file + " holds " + shownValue(value) + " at " + place + ", where " +
                             wordsFor(kind) + " belongs");
}

void checkEntry(const std::string& file, const std::string& place, const Json::Value& entry) {
    // Comes before the table, whose ways all begin with a lookup by name in the entry. A null
    // entry passes, and then passes each row too.
    if (!readsAs(entry, Kind::Object)) refuse(file, place, entry, Kind::Object);
    for (const auto& [way, kind] : entryValues()) {
        // The ways list each object before its members, so every step down is an object or null.
        const Json::Value* value = &entry;
        // Grows along with the steps: from the place "[2]", the way policy, animation, duration
        // ends as "[2].policy.animation.duration".
        std::string at = place;
        for (const char* name : way) {
            // The value is const, so a missing name gives jsoncpp's shared null and adds nothing
            // to the entry. A step down from null gives null again, which is how an entry without
            // "policy" gets through the rows below it.
            value = &(*value)[name];
            at += std::string(".") + name;
        }
        if (!readsAs(*value, kind)) refuse(file, at, *value, kind);
    }
}

ShapeAnimatorOption readAnimatorOption(const Json::Value& animation) {
    const auto type = animation["type"].asString();
    // Read before the type is looked at, so a duration that is no integer throws even when the
    // type is unknown.
    const auto duration = animation["duration"].asInt();
    if (type == "fade_in") {
        return {.type = ShapeAnimatorType::FadeIn,
                .duration = duration,
                .startAlpha = animation["start_alpha"].asFloat(),
                .endAlpha = animation["end_alpha"].asFloat()};
    }
    // The alphas are read for "fade_in" alone; the other types keep the defaults of
    // ShapeAnimatorOption.
    if (type == "grow_up") return {.type = ShapeAnimatorType::GrowUp, .duration = duration};
    if (type == "scale_up") return {.type = ShapeAnimatorType::ScaleUp, .duration = duration};
    return {};
}

std::shared_ptr<ILense> makeLens(const ICamera& camera, const LensOption& option) {
    if (option.type == LensType::Orthogonal) {
        auto lens = CameraFactory::CreateOrthogonalLense(camera);
        // The caller's option.fov has no effect on an orthogonal lens.
        lens->setFov(math::PI_OVER_2);
        return lens;
    }
    auto lens = CameraFactory::CreatePerspectiveLense();
    lens->setFov(option.fov);
    lens->setNear(kNearPlane);
    lens->setFar(option.type == LensType::Panorama ? kPanoramaFarPlane : kFarPlane);
    return lens;
}

}  // namespace

Priority SceneInfoMaker::GetLoadingPriority(std::string_view name) {
    if (name == "high") return Priority::High;
    return name == "low" ? Priority::Low : Priority::Normal;
}

Json::Value SceneInfoMaker::ReadLayerDescription(const std::string& name) {
    const std::string file = "svc/config/layers/" + name;
    const auto text = content::asset::AssetManager::GetInstance().getStringResource(file, true);
    // Text that gives no JSON value becomes null, which has no entries to check and is returned as
    // it is.
    Json::Value description = content::ParseJson(*text).value_or(Json::Value());
    if (description.isArray()) {
        for (Json::ArrayIndex index = 0; index < description.size(); ++index) {
            // The place of an array entry is its index counted from 0, so the third is "[2]"; an
            // entry of an object is placed by its member name.
            checkEntry(file, "[" + std::to_string(index) + "]", description[index]);
        }
    } else if (description.isObject()) {
        for (const std::string& member : description.getMemberNames()) {
            checkEntry(file, member, description[member]);
        }
    }
    return description;
}

std::shared_ptr<scene::layer::policy::ILayerPolicy> SceneInfoMaker::MakeLayerPolicy(
    view::IRenderView& view, const Json::Value& policy, bool drawWaitingContent) {
    const auto type = policy["type"].asString();
    // The animator is made before the type is matched, so this happens for an unknown type as
    // well, and a wrong kind inside "animation" throws here.
    const scene::layer::policy::LayerPolicyOption option{
        .animator = MakeShapeAnimator(view, policy["animation"]),
        .keepMaxLevel = policy["keep_max_level"].asBool(),
        .zoomInOut = type == "keeping_visible_node_zoom_inout",
        .drawWaitingContent = drawWaitingContent,
    };

    if (type == "visible_node") return LayerFactory::CreateVisibleNode(option);
    // Both names lead to the same policy class factory and differ only in option.zoomInOut, which
    // is true for the "inout" name.
    if (type == "keeping_visible_node_zoom_inout" || type == "keeping_visible_node_zoom_in") {
        return LayerFactory::CreateKeepingVisibleNode(option);
    }
    if (type == "leaf_node") return LayerFactory::CreateTreeLeafNode(option);
    if (type == "visible_adjacent_node") {
        return LayerFactory::CreateVisibleAndAdjacentNode(option, kAdjacentLevelDepth);
    }
    if (type == "auto_remove_shape_by_level") {
        return LayerFactory::CreateAutoRemoveUnvisibleContent(option);
    }
    if (type == "panorama_preview") return LayerFactory::CreatePanoramaPreviewLayerPolicy(option);
    if (type == "panorama_tile") return LayerFactory::CreatePanoramaTileLayerPolicy(option);
    if (type == "panorama_masking") return LayerFactory::CreatePanoramaMaskingLayerPolicy(option);
    return LayerFactory::CreateEmptyLayerPolicy();
}

std::shared_ptr<scene::layer::policy::animation::IShapeAnimator> SceneInfoMaker::MakeShapeAnimator(
    view::IRenderView& view, const Json::Value& animation) {
    return LayerFactory::CreateShapeAnimator(view, readAnimatorOption(animation));
}

void SceneInfoMaker::FillLayerOption(scene::layer::ILayer& layer,
                                     const scene::terrain::ITerrain& terrain,
                                     const Json::Value& entry) {
    const auto& option = terrain.getOption();
    // The two ranges are intersected: a terrain with levels 3 to 18 and an entry with 5 to 20 give
    // a layer with 5 to 18.
    layer.setMinLevel(std::max(option.minLevel, entry["min_level"].asInt()));
    // A missing "max_level" reads as 0 and so pulls the layer's maximum down to 0 or lower, which
    // is why an entry has to state it. A missing "min_level" does no such thing where the
    // terrain's minimum is 0 or more.
    layer.setMaxLevel(std::min(option.maxLevel, entry["max_level"].asInt()));
    layer.setCheckFrustum(entry["check_frustum"].asBool());
    layer.setCollisionable(true);
}

scene::terrain::TerrainOption SceneInfoMaker::MakeTerrainOption(const view::IRenderView& view,
                                                                const Json::Value& description) {
    const float displayScale = view.getGraphicsDevice()->getInfo().displayScale;
    // A resolution of 256 on a display with scale 2 becomes 512. Only the two tile resolutions go
    // through this; the root size and root scale are taken as written.
    const auto resolution = [&](const char* key) {
        return displayScale * static_cast<float>(description[key].asInt());
    };
    // Has to be an array or be absent; without it both coordinates read as 0.
    const auto& origin = description["origin"];
    return {
        .origin = {origin[0].asDouble(), origin[1].asDouble(), 0.0},
        .cameraMinLevel = description["camera_min_level"].asInt(),
        .minLevel = description["min_level"].asInt(),
        .maxLevel = description["max_level"].asInt(),
        .baseLevel = description["base_level"].asInt(),
        .rootSize = description["root_size"].asDouble(),
        .rootScale = description["root_scale"].asDouble(),
        .unvisibleTileResolution = resolution("unvisible_tile_resolution"),
        .visibleTileResolution = resolution("visible_tile_resolution"),
        .tileSystemType = description["tile_system"].asString(),
        .terrainType = description["type"].asString(),
    };
}

void SceneInfoMaker::FillCameraOption(const view::IRenderView& view, const LensOption& option) {
    auto& camera = *view.getSceneManager()->getCamera();
    const auto& viewport = view.getViewport().getRectangle();
    // A view may be added before the host has given it a size.
    const double width = std::max(viewport.width, 1);
    // With both sides at least 1, an unsized view counts as 1 by 1 and the ratio below is 1
    // instead of 0 divided by 0.
    const double height = std::max(viewport.height, 1);

    const auto lens = makeLens(camera, option);
    // Puts the field of view across the longer side. A view of 1080 by 1920 uses the vertical one,
    // a view of 1920 by 1080 the horizontal one, and both get the ratio 1080 / 1920 = 0.5625, so
    // the ratio never passes 1. A square view counts as upright.
    lens->setUseFovY(width <= height);
    lens->setAspectRatio(std::min(width, height) / std::max(width, height));
    camera.setLense(lens);
    // Only a panorama gets a fixed pose; the other types leave the camera where it looks already.
    if (option.type == LensType::Panorama) camera.lookAt({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    camera.updateTransform();
}

}  // namespace zarvo::app::config::builder
