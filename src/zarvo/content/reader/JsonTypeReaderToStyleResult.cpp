#include "zarvo/content/reader/JsonTypeReaderToStyleResult.h"

#include <algorithm>

#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/Json.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/builder/StyleBuilder.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::content::reader {
namespace {

using app::config::builder::CategoryType;
using app::config::builder::CategroryData;
using app::config::builder::GroupLevel;
using app::config::builder::StyleResult;
using app::config::builder::TiltVisibility;

constexpr std::uint32_t kMinimumLength = 10;

CategoryType toCategoryType(const std::string& name) {
    if (name == "label") return CategoryType::Label;
    if (name == "vector-mesh") return CategoryType::VectorMesh;
    if (name == "raster-mesh") return CategoryType::RasterMesh;
    if (name == "raster-normal") return CategoryType::RasterNormal;
    if (name == "raster") return CategoryType::Raster;
    return CategoryType::Vector;
}

GroupLevel toGroupLevel(const std::string& name) {
    if (name == "L0") return GroupLevel::L0;
    if (name == "L2") return GroupLevel::L2;
    if (name == "L3") return GroupLevel::L3;
    if (name == "L4") return GroupLevel::L4;
    return GroupLevel::L1;
}

TiltVisibility toTiltVisibility(const std::string& name) {
    if (name == "top-view-only") return TiltVisibility::TopViewOnly;
    if (name == "tilt-only") return TiltVisibility::TiltOnly;
    return TiltVisibility::Always;
}

CategroryData readCategory(const Json::Value& json) {
    return {.id = json["id"].asString(),
            .type = toCategoryType(json["type"].asString()),
            .group = toGroupLevel(json["group"].asString()),
            .competition = json["competition"].asString(),
            .semantics = json["semantics"].asString(),
            .name = json["name"].asString(),
            .zOrder = json["z_order"].asInt(),
            .visibleOnTilt = toTiltVisibility(json["visible_on_tilt"].asString()),
            .clickable = json["clickable"].asBool()};
}

template <class Field>
bool allHave(const std::vector<CategroryData>& categories, Field CategroryData::*field,
             Field value) {
    return std::ranges::count(categories, value, field) == std::ssize(categories);
}

TiltVisibility sharedTiltVisibility(const std::vector<CategroryData>& categories) {
    for (const auto visibility : {TiltVisibility::TopViewOnly, TiltVisibility::TiltOnly}) {
        if (allHave(categories, &CategroryData::visibleOnTilt, visibility)) return visibility;
    }
    return TiltVisibility::Always;
}

/// Throws at a value of the wrong kind.
std::shared_ptr<StyleResult> makeStyleResult(const view::IRenderView& view,
                                             const Json::Value& root) {
    auto result = std::make_shared<StyleResult>();
    const Json::Value& fonts = root["font_set"];
    for (const std::string& id : fonts.getMemberNames()) {
        result->fontNames.push_back(fonts[id].asString());
    }
    for (const Json::Value& category : root["category_list"]) {
        result->categories.push_back(readCategory(category));
    }
    result->visibleOnTilt = sharedTiltVisibility(result->categories);

    // The style file of a label layer is fetched for the label scale, so it is scaled already.
    const float scale = allHave(result->categories, &CategroryData::type, CategoryType::Label)
                            ? 1.0f
                            : view.getGeometryManager()->getLabelStyleManager()->getScale();
    auto sets = geometry::builder::StyleBuilder::BuildStylesSet(view, root, scale);
    result->stylesSet = std::move(sets.stylesSet);
    result->labelStylesSet = std::move(sets.labelStylesSet);
    return result;
}

std::shared_ptr<StyleResult> makeNullResult() {
    auto result = std::make_shared<StyleResult>();
    result->stylesSet = geometry::factory::StyleFactory::CreateStylesSet();
    result->stylesSet->initialize();
    result->labelStylesSet = geometry::factory::LabelStyleFactory::CreateStylesSet();
    result->labelStylesSet->initialize();
    return result;
}

}  // namespace

JsonTypeReaderToStyleResult::JsonTypeReaderToStyleResult(const view::IRenderView& view,
                                                         ContentType contentType)
    : TypeReaderBase(std::move(contentType)), _view(view), _nullData(makeNullResult()) {}

void JsonTypeReaderToStyleResult::read(const std::shared_ptr<base::container::ByteArray>& bytes,
                                       const std::shared_ptr<base::command::ICommand>&,
                                       ReadCompletion completion) {
    completion(bytes->getLength() < kMinimumLength ? _nullData : _parse(bytes->text()));
}

std::shared_ptr<base::object::IObject> JsonTypeReaderToStyleResult::_parse(
    std::string_view text) const {
    const auto root = ParseJson(text);
    if (!root || !root->isObject()) {
        common::log2Error(common::kCoreTag, "a style file is not a JSON object");
        return _nullData;
    }
    try {
        return makeStyleResult(_view, *root);
    } catch (const Json::Exception& error) {
        common::log2Error(common::kCoreTag, "a style file is malformed: %s", error.what());
        return _nullData;
    }
}

}  // namespace zarvo::content::reader
