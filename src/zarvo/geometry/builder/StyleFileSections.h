#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "zarvo/geometry/raster/IIconManager.h"
#include "zarvo/geometry/style/ILabelStyles.h"
#include "zarvo/geometry/style/IStyles.h"

namespace Json {
class Value;
}

// The readers of the sections of a style file, for StyleBuilder. A missing key reads as zero or
// empty; a value of the wrong kind throws Json::Exception, but for the readers of collections,
// which keep the styles before it and say in their `CollectionReading` why they stopped.
namespace zarvo::geometry::builder {

/// What reading one collection of "style_set" gave: how many of its styles were read, and why
/// it stopped before the rest, empty when it read them all.
struct CollectionReading {
    std::size_t kept = 0;
    std::string damage;
};

/// Cuts the icons out of the atlas of "icon_set", each as RGBA in a transparent frame of one pixel.
void ReadIconSet(const Json::Value& iconSet, raster::IIconManager& icons);

/// Reads an entry of "style_set" that holds line and polygon styles.
std::shared_ptr<style::IStyles> ReadPaletteStyles(const Json::Value& entry, int minLevel,
                                                  int maxLevel, CollectionReading& reading);

/// Reads the entries of "style_set" that hold label styles, which refer to the file's icons and
/// fonts.
class LabelStylesReader {
public:
    LabelStylesReader(const raster::IIconManager& icons, const Json::Value& fontSet);

    std::shared_ptr<style::ILabelStyles> readSingleLevel(const Json::Value& entry,
                                                         float displayScale,
                                                         CollectionReading& reading) const;
    std::shared_ptr<style::ILabelStyles> readPerLevel(const Json::Value& entry, float textScale,
                                                      CollectionReading& reading) const;

private:
    style::PerLevelLabelStyleData _readLevel(const Json::Value& json, float textScale) const;
    /// What single-level styles and level entries have in common.
    style::LabelStyleData _readLook(const Json::Value& json, float textScale) const;
    font::TextFormat _readTextFormat(const Json::Value& json, float textScale) const;

    const raster::IIconManager& _icons;
    std::unordered_map<int, std::string> _fontNames;
};

}  // namespace zarvo::geometry::builder
