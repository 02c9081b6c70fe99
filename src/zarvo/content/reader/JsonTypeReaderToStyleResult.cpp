#include "zarvo/content/reader/JsonTypeReaderToStyleResult.h"

#include <algorithm>

#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/FailedLoadLog.h"
#include "zarvo/content/Json.h"
#include "zarvo/content/LoadingOption.h"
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

/// Drops what a document that breaks off was cutting short: a category, a font, an icon's place,
/// or one style of a collection. The collection itself stays with its whole styles.
void dropUnfinished(PartialJson& document) {
    Json::Value& root = document.root();
    const auto section = [&root](const char* name) {
        return root.isMember(name) ? &root[name] : nullptr;
    };
    for (const char* list : {"category_list", "font_set"}) {
        if (Json::Value* members = section(list)) document.dropUnfinished(*members);
    }
    if (Json::Value* icons = section("icon_set");
        icons && icons->isObject() && icons->isMember("selector")) {
        document.dropUnfinished((*icons)["selector"]);
    }
    Json::Value* styleSet = section("style_set");
    if (!styleSet || !styleSet->isArray()) return;
    for (Json::Value& entry : *styleSet) {
        if (entry.isObject() && entry.isMember("styles")) document.dropUnfinished(entry["styles"]);
    }
}

/// Each section keeps what it read before a value that cannot be read; the style builder
/// handles its own. False if there was such a value.
bool readSections(const Json::Value& root, StyleResult& result, const base::io::Uri& address) {
    bool whole = true;
    try {
        const Json::Value& fonts = root["font_set"];
        for (const std::string& id : fonts.getMemberNames()) {
            result.fontNames.push_back(fonts[id].asString());
        }
    } catch (const Json::Exception& error) {
        FailedLoadLog::Report(
            address, std::string("the style file's fonts cannot be read: ") + error.what());
        whole = false;
    }
    try {
        for (const Json::Value& category : root["category_list"]) {
            result.categories.push_back(readCategory(category));
        }
    } catch (const Json::Exception& error) {
        FailedLoadLog::Report(address, "the style file's category " +
                                           std::to_string(result.categories.size() + 1) +
                                           " cannot be read: " + error.what());
        whole = false;
    }
    return whole;
}

/// Sets `whole` false if the file holds a value that cannot be read.
std::shared_ptr<StyleResult> makeStyleResult(const view::IRenderView& view, const Json::Value& root,
                                             const base::io::Uri& address, bool& whole) {
    auto result = std::make_shared<StyleResult>();
    whole = readSections(root, *result, address) && whole;
    result->visibleOnTilt = sharedTiltVisibility(result->categories);

    // The style file of a label layer is fetched for the label scale, so it is scaled already.
    const float scale = allHave(result->categories, &CategroryData::type, CategoryType::Label)
                            ? 1.0f
                            : view.getGeometryManager()->getLabelStyleManager()->getScale();
    auto sets = geometry::builder::StyleBuilder::BuildStylesSet(view, root, scale);
    result->stylesSet = std::move(sets.stylesSet);
    result->labelStylesSet = std::move(sets.labelStylesSet);
    if (!sets.whole) {
        FailedLoadLog::Report(address, "the style file holds a style that cannot be read");
        whole = false;
    }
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

std::shared_ptr<base::object::IObject> JsonTypeReaderToStyleResult::_parse(std::string_view text) {
    static const base::io::Uri kNoAddress;
    const base::io::Uri& address = _getOption() ? _getOption()->uri : kNoAddress;

    PartialJson document(text);
    if (!document.complete()) {
        FailedLoadLog::Report(address, "the style file breaks off " + document.error());
    }
    // A document that is no object has no sections to read, nor any part of one.
    if (!document.root().isObject()) {
        if (document.complete()) FailedLoadLog::Report(address, "the style file is no JSON object");
        return _nullData;
    }
    dropUnfinished(document);
    bool whole = document.complete();
    auto result = makeStyleResult(_view, document.root(), address, whole);
    if (!whole) _damaged.mark(result);
    return result;
}

std::uint32_t JsonTypeReaderToStyleResult::getMinimumContentLength() const {
    return kMinimumLength;
}

bool JsonTypeReaderToStyleResult::isCacheable(
    const std::shared_ptr<base::object::IObject>& result) const {
    return TypeReaderBase::isCacheable(result) && !_damaged.contains(result);
}

}  // namespace zarvo::content::reader
