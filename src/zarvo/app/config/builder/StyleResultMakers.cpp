/*
 * Makes a StyleResult from the parsed JSON of a style file, as a pair of functions that
 * GetStyleResultMakers gives to the style reader. makeStyleResult reads fonts and categories
 * first, because both the shared tilt visibility and the label scale are worked out from the
 * categories, and then has StyleBuilder build the style sets. A part that cannot be read does not
 * end the work: what was read is kept, and the reasons gather in reading.damage. makeNullResult
 * gives a result of the same shape without any file.
 */
#include "zarvo/app/config/builder/StyleResultMakers.h"

#include <algorithm>
#include <string>
#include <vector>

#include <json/value.h>

#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/builder/StyleBuilder.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/raster/IIconManager.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/ILabelStylesSet.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config::builder {
namespace {

CategoryType toCategoryType(const std::string& name) {
    if (name == "label") return CategoryType::Label;
    if (name == "vector-mesh") return CategoryType::VectorMesh;
    if (name == "raster-mesh") return CategoryType::RasterMesh;
    if (name == "raster-normal") return CategoryType::RasterNormal;
    if (name == "raster") return CategoryType::Raster;
    // Taken for "vector" and equally for a missing or unknown name.
    return CategoryType::Vector;
}

GroupLevel toGroupLevel(const std::string& name) {
    if (name == "L0") return GroupLevel::L0;
    if (name == "L2") return GroupLevel::L2;
    if (name == "L3") return GroupLevel::L3;
    if (name == "L4") return GroupLevel::L4;
    // Also the answer for a missing or unknown name, in line with the default in CategroryData.
    return GroupLevel::L1;
}

TiltVisibility toTiltVisibility(const std::string& name) {
    if (name == "top-view-only") return TiltVisibility::TopViewOnly;
    if (name == "tilt-only") return TiltVisibility::TiltOnly;
    return TiltVisibility::Always;
}

// A missing member reads as empty, 0 or false, while one that cannot be converted throws, and the
// category is then lost as a whole.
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

// Counts the categories whose field has the value and compares that with their number. An empty
// list therefore matches any value, as 0 equals 0.
template <class Field>
bool allHave(const std::vector<CategroryData>& categories, Field CategroryData::*field,
             Field value) {
    return std::ranges::count(categories, value, field) == std::ssize(categories);
}

// Three categories with "tilt-only" give TiltOnly; one "tilt-only" beside one "top-view-only"
// gives Always, since neither value is held by them all.
TiltVisibility sharedTiltVisibility(const std::vector<CategroryData>& categories) {
    for (const auto visibility : {TiltVisibility::TopViewOnly, TiltVisibility::TiltOnly}) {
        if (allHave(categories, &CategroryData::visibleOnTilt, visibility)) return visibility;
    }
    return TiltVisibility::Always;
}

/// Joins the reasons why parts of a file cannot be read into `damage`.
void addDamage(std::string& damage, const std::string& cause) {
    // Appends and never replaces, so two causes read as "first; second".
    damage += (damage.empty() ? "" : "; ") + cause;
}

/// Each section keeps what it read before a value that cannot be read, and says in `damage` why
/// it stopped; the style builder handles its own.
void readSections(const Json::Value& root, StyleResult& result, std::string& damage) {
    try {
        const Json::Value& fonts = root["font_set"];
        // Asked for explicitly because a loop over a Json::Value does not throw for the wrong
        // type: an array would be read as fonts, and a text would pass as no fonts at all.
        if (!fonts.isNull() && !fonts.isObject()) {
            throw Json::LogicError("\"font_set\" is no object");
        }
        // In the byte order of the fonts' ids, which a parsed object keeps: "10" before "2".
        for (const Json::Value& font : fonts) {
            result.fontNames.push_back(font.asString());
        }
    } catch (const Json::Exception& error) {
        addDamage(damage, std::string("the style file's fonts cannot be read: ") + error.what());
    }
    // A try of its own, so that damaged fonts do not cost the file its categories.
    try {
        for (const Json::Value& category : root["category_list"]) {
            // The category is complete before it is added, so one that throws leaves nothing half
            // read in the list.
            result.categories.push_back(readCategory(category));
        }
    } catch (const Json::Exception& error) {
        // The list holds just the categories before the failing one, so its size plus one is that
        // one's number counted from 1: after two good ones, the message names category 3.
        addDamage(damage, "the style file's category " +
                              std::to_string(result.categories.size() + 1) +
                              " cannot be read: " + error.what());
    }
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

/// Such as "2 fonts and 1 category"; empty when the file gave nothing.
std::string describeKept(const StyleResult& result, std::size_t styles) {
    std::vector<std::string> parts;
    if (const auto fonts = result.fontNames.size()) {
        parts.push_back(counted(fonts, "font", "fonts"));
    }
    if (const auto categories = result.categories.size()) {
        parts.push_back(counted(categories, "category", "categories"));
    }
    if (styles) parts.push_back(counted(styles, "style", "styles"));
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Three parts give "2 fonts, 1 category and 5 styles": a comma before the middle part and
        // "and" before the last.
        if (index > 0) text += index + 1 == parts.size() ? " and " : ", ";
        text += parts[index];
    }
    return text;
}

std::shared_ptr<base::object::IObject> makeStyleResult(const view::IRenderView& view,
                                                       const Json::Value& root,
                                                       content::reader::StyleReading& reading) {
    auto result = std::make_shared<StyleResult>();
    readSections(root, *result, reading.damage);
    result->visibleOnTilt = sharedTiltVisibility(result->categories);

    // The style file of a label layer is fetched for the label scale, so it is scaled already.
    const float scale = allHave(result->categories, &CategroryData::type, CategoryType::Label)
                            ? 1.0f
                            : view.getGeometryManager()->getLabelStyleManager()->getScale();
    // The builder gets the whole root and finds the styles in it. A single category that is no
    // label is enough for the view's scale to be used.
    auto sets = geometry::builder::StyleBuilder::BuildStylesSet(view, root, scale);
    result->stylesSet = std::move(sets.stylesSet);
    result->labelStylesSet = std::move(sets.labelStylesSet);
    // The builder reports an unreadable style through this flag only, so the reason is put into
    // words here; the sets it did build stay in the result.
    if (!sets.whole) addDamage(reading.damage, "the style file holds a style that cannot be read");
    // Has to follow the reading of fonts and categories, which it counts from the result.
    reading.kept = describeKept(*result, sets.styles);
    // An unknown name gives the one transparent pixel; an icon of the file has a frame around it.
    reading.holdsIcon = [icons =
                             result->labelStylesSet->getIconManager()](const std::string& name) {
        const auto image = icons ? icons->getImage(name) : nullptr;
        // Without an icon manager or an image, the answer for the name is false.
        return image && image->getWidth() > 1;
    };
    return result;
}

std::shared_ptr<base::object::IObject> makeNullResult() {
    auto result = std::make_shared<StyleResult>();
    // Both sets are created although they stay without styles, because users of a StyleResult rely
    // on neither being null. They are initialized by hand, as StyleBuilder has no part in this
    // path.
    result->stylesSet = geometry::factory::StyleFactory::CreateStylesSet();
    result->stylesSet->initialize();
    result->labelStylesSet = geometry::factory::LabelStyleFactory::CreateStylesSet();
    result->labelStylesSet->initialize();
    return result;
}

}  // namespace

const content::reader::StyleResultMakers& GetStyleResultMakers() {
    // Static, so the returned reference stays valid after the call.
    static constexpr content::reader::StyleResultMakers kMakers{.makeNullData = makeNullResult,
                                                                .makeResult = makeStyleResult};
    return kMakers;
}

}  // namespace zarvo::app::config::builder
