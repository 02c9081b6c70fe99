/*
 * Reads a parsed style file into a pair of style sets, and turns lists of per-level records into
 * palette styles. `fill` registers the icons and fonts, then hands each entry of "style_set" to
 * the reader for its kind and adds the result to the matching set. The sets are filled in place,
 * so what was added before a fault survives it. The palette reader in turn calls
 * `BuildPerLevelStyle`, which corrects records that cannot be drawn as given and spreads them over
 * the levels.
 */
#include "zarvo/geometry/builder/StyleBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <json/value.h>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/builder/StyleFileSections.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/EntryAtLevel.h"
#include "zarvo/geometry/style/palette/PalletePerLevelStyles.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::builder {
namespace {

void fill(StylesSets& sets, const Json::Value& root, const Option& option) {
    raster::IIconManager& icons = *sets.labelStylesSet->getIconManager();
    // Icons come first, because label styles look them up by name in this manager while they are
    // read.
    ReadIconSet(root["icon_set"], icons);
    const LabelStylesReader labels(icons, root["font_set"]);
    const int version = root["version"].asInt();
    common::log2Debug(common::kCoreTag, "style file version %d", version);

    for (const Json::Value& entry : root["style_set"]) {
        const std::string type = entry["type"].asString();
        const std::string categoryType = entry["category_type"].asString();
        // A collection keeps the styles before one that cannot be read, and the file ends there.
        CollectionReading reading;
        // For "label" the type alone decides. An "LOD_set" goes by its category, and one that is
        // not "label" is read as a palette. Entries of other types are passed over without an
        // error.
        if (type == "label") {
            sets.labelStylesSet->addStyles(
                labels.readSingleLevel(entry, option.displayScale, reading));
        } else if (type == "LOD_set" && categoryType == "label") {
            sets.labelStylesSet->addStyles(labels.readPerLevel(entry, option.scale, reading));
        } else if (type == "LOD_set") {
            sets.stylesSet->addStyles(
                ReadPaletteStyles(entry, option.minLevel, option.maxLevel, reading));
        }
        sets.styles += reading.kept;
        // The collection is already in its set by now, so its styles before the damaged one stay,
        // while later entries are not read.
        if (!reading.damage.empty()) throw std::runtime_error(reading.damage);
    }
}

std::string nameOf(std::string_view item) {
    return item.empty() ? "a line style" : std::string(item);
}

/// The palette keeps the dash id in a byte; a line whose id passes it is drawn solid.
void warnUnlessDashFits(style::PerLevelStyleData& entry, std::string_view item) {
    // Id 0 is the solid line and passes without a warning; -1 or `kMaxDashId` + 1 is logged and
    // becomes 0.
    if (entry.data.dashId >= 0 && entry.data.dashId <= style::PalletePerLevelStyle::kMaxDashId) {
        return;
    }
    common::log2Warn(common::kCoreTag,
                     "%s from level %d: dash %d is outside 0 to %d, and the line is drawn solid",
                     common::LogText(nameOf(item)).c_str(), entry.level, entry.data.dashId,
                     style::PalletePerLevelStyle::kMaxDashId);
    entry.data.dashId = 0;
}

/// Draws nothing, but has the cap and the dash from which a line's geometry is built.
style::StyleData hiddenLike(const style::StyleData& data) {
    return {.color = image::Color::Transparent(), .cap = data.cap, .dashId = data.dashId};
}

}  // namespace

StylesSets StyleBuilder::BuildStylesSet(const view::IRenderView& view, const Json::Value& root,
                                        float scale) {
    const auto& terrain = view.getSceneManager()->getTerrain()->getOption();
    return BuildStylesSet(root, {.scale = scale,
                                 .displayScale = view.getGraphicsDevice()->getInfo().displayScale,
                                 .minLevel = terrain.minLevel,
                                 .maxLevel = terrain.maxLevel});
}

StylesSets StyleBuilder::BuildStylesSet(const Json::Value& root, const Option& option) {
    StylesSets sets{factory::StyleFactory::CreateStylesSet(),
                    factory::LabelStyleFactory::CreateStylesSet()};
    // This stands outside the try block, so a failure here reaches the caller instead of being
    // taken for a fault in the file.
    sets.stylesSet->initialize();
    sets.labelStylesSet->initialize();
    try {
        fill(sets, root, option);
    } catch (const std::exception&) {
        common::log2Error(common::kCoreTag, "failed to parse style file");
        sets.whole = false;
    }
    return sets;
}

std::shared_ptr<style::IStyle> StyleBuilder::BuildPerLevelStyle(style::PerLevelStyleDatas datas,
                                                                int maxLevel,
                                                                std::string_view item) {
    for (style::PerLevelStyleData& entry : datas) {
        warnUnlessDashFits(entry, item);
        // Both widths are noted before `CapWidth` can narrow the entry, so that the warning gives
        // the values that were asked for.
        const float body = entry.data.size;
        const float outline = entry.data.strokeSize;
        if (!style::PalletePerLevelStyle::CapWidth(entry.data)) continue;
        common::log2Warn(common::kCoreTag,
                         "%s from level %d: a body of %g with outlines of %g passes the widest "
                         "line that can be drawn, %d pixels, and is drawn that wide",
                         common::LogText(nameOf(item)).c_str(), entry.level,
                         static_cast<double>(body), static_cast<double>(outline),
                         style::PalletePerLevelStyle::kMaxFullWidth);
    }
    // Level 0 has a record too: a `maxLevel` of 18 gives 19 records, and a negative one gives a
    // single record. Without entries they all keep the defaults.
    std::vector<style::StyleData> levels(static_cast<std::size_t>(std::max(maxLevel, 0)) + 1);
    if (!datas.empty()) {
        const auto entries = style::EntriesByLevel(datas, static_cast<int>(levels.size()) - 1);
        for (std::size_t level = 0; level < levels.size(); ++level) {
            // Each element is an index into `datas`, or empty for a level that no entry covers.
            // With a single entry at level 5, levels 0 to 4 take the hidden look of that entry.
            const auto entry = level < entries.size() ? entries[level] : std::nullopt;
            levels[level] = entry ? datas[*entry].data : hiddenLike(datas.front().data);
        }
    }
    return factory::StyleFactory::CreatePalletePerLevelStyle(std::move(levels));
}

}  // namespace zarvo::geometry::builder
