/*
 * Reads the sections of a style file into icons, palette styles and label styles. `ReadIconSet`
 * has to run before label styles are read, since those take their images from the icon manager.
 * Each collection starts with a blank style; then `readMembers` runs a callback for each member
 * and turns an exception into a note in `CollectionReading`, so the caller still gets the styles
 * read so far. Faults outside the members, as in the dash set or the icon selector, are left to
 * the caller.
 */
#include "zarvo/geometry/builder/StyleFileSections.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <json/value.h>

#include "zarvo/base/toolkit/Base64.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/builder/StyleBuilder.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/raster/TransparentImage.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/PixelFormatConverter.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::geometry::builder {
namespace {

using common::StringUtils;
using factory::LabelStyleFactory;
using image::ImageData;
using image::PixelFormat;
using style::LayoutType;

/// Every collection starts with a blank style under this id, which a file cannot replace.
constexpr std::uint32_t kBlankStyleId = 0;

image::Color readColor(const Json::Value& json) {
    return image::Color(StringUtils::ToHexaUInt(json.asString()));
}

/// A dash length or scale, which the palette keeps in a byte: one outside it is told and taken as
/// the nearest that a byte holds.
std::uint8_t dashByte(float value, const char* what, const std::string& collection) {
    // The cast saturates, so even a huge float can be compared as an integer: 300 becomes 255 and
    // -2 becomes 0, each with a warning. A lost fraction is not reported.
    const auto whole = math::saturatingCast<std::int64_t>(value);
    const auto kept = std::clamp<std::int64_t>(whole, 0, std::numeric_limits<std::uint8_t>::max());
    if (kept != whole) {
        common::log2Warn(common::kCoreTag,
                         "dash set of collection %s: a %s of %g is outside 0 to 255, and is "
                         "taken as %d",
                         common::LogText(collection).c_str(), what, static_cast<double>(value),
                         static_cast<int>(kept));
    }
    return static_cast<std::uint8_t>(kept);
}

/// The atlas as RGBA, or null if it cannot be decoded.
std::unique_ptr<ImageData> decodeAtlas(const base::container::ByteArray& file) try {
    const image::ImageHeader header = image::ImageDecoder::decodeHeader(file, file.getLength());
    if (header.width == 0 || header.height == 0) return nullptr;

    const bool isJpeg = header.imageFormat == image::ImageFormat::JPEG;
    // JPEG has no alpha channel, so it is decoded as RGB and widened below; the icons are cut from
    // RGBA in either case.
    auto decoded = std::make_unique<ImageData>(header.width, header.height,
                                               isJpeg ? PixelFormat::RGB : PixelFormat::RGBA);
    if (!image::ImageDecoder::decode(decoded.get(), file, header.imageFormat, file.getLength())) {
        return nullptr;
    }
    if (!isJpeg) return decoded;

    auto atlas = std::make_unique<ImageData>(decoded->getSize(), PixelFormat::RGBA);
    image::PixelFormatConverter::RGBtoRGBA(atlas.get(), *decoded);
    return atlas;
} catch (const std::length_error& error) {
    // Only a length error ends here, as an atlas that cannot be read; other exceptions pass on to
    // the caller.
    common::log2Error(common::kCoreTag, "cannot read the icon atlas: %s", error.what());
    return nullptr;
}

/// Reads the members of a collection in name order, up to one that cannot be read.
template <class ReadMember>
void readMembers(const Json::Value& members, CollectionReading& reading, ReadMember readMember) {
    try {
        // Names are sorted as text, so "10" comes before "2", and a fault in "10" also loses "2".
        // A member counts only after its callback has returned.
        for (const std::string& id : members.getMemberNames()) {
            readMember(id, members[id]);
            ++reading.kept;
        }
    } catch (const std::exception& error) {
        reading.damage = "style " + std::string(error.what());
    }
}

// The size is compared with the room left beyond the corner, because `x + width` could overflow on
// values from the file. In an atlas 64 wide, an x of 60 allows a width of 4 but not 5. Negative
// values are ruled out first, which keeps the subtraction in range.
bool liesWithin(const ImageData::Rect& rect, const ImageData& image) {
    const ImageData::Rect bounds = image.getBounds();
    return std::min({rect.x, rect.y, rect.width, rect.height}) >= 0 &&
           rect.width <= bounds.width - rect.x && rect.height <= bounds.height - rect.y;
}

std::vector<style::DashStyleData> readDashes(const Json::Value& dashSet,
                                             const std::string& collection) {
    const float scale = dashSet["scale"].asFloat();
    std::vector<style::DashStyleData> dashes;
    for (const Json::Value& pattern : dashSet["pattern"]) {
        // The lengths below are stored already multiplied by the scale: a scale of 2 turns the
        // dashes 3 and 1 into 6 and 2.
        style::DashStyleData dash{.scale = dashByte(scale, "scale", collection),
                                  .scaled = 1,
                                  .inversion = pattern["inversion"].asBool()};
        for (const Json::Value& length : pattern["dash_array"]) {
            dash.dashArray.push_back(dashByte(scale * length.asFloat(), "length", collection));
        }
        if (!dash.dashArray.empty()) dashes.push_back(std::move(dash));
    }
    return dashes;
}

// The dash id stays an int as read, because `BuildPerLevelStyle` checks its range before the
// palette narrows it.
style::PerLevelStyleData readPaletteLevel(const Json::Value& json) {
    style::StyleData data{.color = readColor(json["color"]),
                          .size = json["size"].asFloat(),
                          .strokeSize = json["stroke_size"].asFloat(),
                          .cap = static_cast<std::uint8_t>(json["cap"].asInt()),
                          .dashId = json["dash_id"].asInt()};
    // The outline colour is looked at only when there is an outline, so a style without one may
    // leave the key out.
    if (data.strokeSize > 0.0f) data.strokeColor = readColor(json["stroke_color"]);
    return {json["level"].asInt(), data};
}

std::vector<LayoutType> allSides() {
    return {LayoutType::Bottom, LayoutType::Right, LayoutType::Left, LayoutType::Top};
}

// Single-level styles know just "center"; with another anchor, or none, all four sides are
// offered, so "left" does not mean the left side alone here.
std::vector<LayoutType> singleLevelLayouts(const std::string& anchor) {
    return anchor == "center" ? std::vector{LayoutType::Center} : allSides();
}

// Here each side can be named, and a missing or unknown anchor means the bottom.
std::vector<LayoutType> perLevelLayouts(const std::string& anchor) {
    if (anchor == "all") return allSides();
    if (anchor == "center") return {LayoutType::Center};
    if (anchor == "right") return {LayoutType::Right};
    if (anchor == "left") return {LayoutType::Left};
    if (anchor == "top") return {LayoutType::Top};
    return {LayoutType::Bottom};
}

}  // namespace

void ReadIconSet(const Json::Value& iconSet, raster::IIconManager& icons) {
    const std::string encoded = iconSet["image"].asString();
    if (encoded.empty()) return;
    const auto atlas = decodeAtlas(*base::toolkit::Base64::Decode(encoded));
    if (!atlas) return;

    const Json::Value& selector = iconSet["selector"];
    for (const std::string& name : selector.getMemberNames()) {
        const Json::Value& json = selector[name];
        const ImageData::Rect rect(json["x"].asInt(), json["y"].asInt(), json["width"].asInt(),
                                   json["height"].asInt());
        // An icon that reaches outside the atlas is left out without a warning, and the rest are
        // still cut.
        if (!liesWithin(rect, *atlas)) continue;

        // The frame adds a pixel on each side: a 16 by 16 icon gets an 18 by 18 image, and its
        // pixels are copied to (1, 1).
        const auto icon = raster::MakeTransparentImage({rect.width + 2, rect.height + 2});
        icon->fillBitmap(*atlas, rect, {1, 1});
        icons.addImage(name, icon);
    }
}

std::shared_ptr<style::IStyles> ReadPaletteStyles(const Json::Value& entry, int minLevel,
                                                  int maxLevel, CollectionReading& reading) {
    const std::string collection = entry["category_id"].asString();
    auto styles = factory::StyleFactory::CreatePalletePerLevelStyles(
        collection, minLevel, maxLevel, readDashes(entry["dash_set"], collection));
    // With no entries, this style has default records for its levels. It goes in before the
    // members are read, so the collection has it even when the first member is damaged.
    styles->addStyle(kBlankStyleId, StyleBuilder::BuildPerLevelStyle({}, maxLevel));

    readMembers(entry["styles"], reading, [&](const std::string& id, const Json::Value& json) {
        style::PerLevelStyleDatas levels;
        for (const Json::Value& level : json) {
            levels.push_back(readPaletteLevel(level));
        }
        // `front` needs an element, so a member without levels adds no style. Below, a first level
        // of 5 becomes 4, while 1, 0 or a negative one becomes 0.
        if (levels.empty()) return;

        // Style files count on a style appearing one level before the first they name.
        levels.front().level = std::max(levels.front().level, 1) - 1;
        const std::string item = "style " + id + " of collection " + styles->getName();
        styles->addStyle(StringUtils::ToUint(id),
                         StyleBuilder::BuildPerLevelStyle(std::move(levels), maxLevel, item));
    });
    return styles;
}

// The icon manager is kept by reference and must outlive the reader.
LabelStylesReader::LabelStylesReader(const raster::IIconManager& icons, const Json::Value& fontSet)
    : _icons(icons) {
    // Styles whose fonts cannot be read still draw, in the default font.
    if (!fontSet.isObject()) return;
    // Keys become numbers to match "font_id"; when two keys give the same number, the first in
    // text order stays.
    for (const std::string& id : fontSet.getMemberNames()) {
        _fontNames.try_emplace(StringUtils::ToInt(id), fontSet[id].asString());
    }
}

std::shared_ptr<style::ILabelStyles> LabelStylesReader::readSingleLevel(
    const Json::Value& entry, float displayScale, CollectionReading& reading) const {
    auto styles = LabelStyleFactory::CreateStyles(entry["category_id"].asString());
    styles->addStyle(kBlankStyleId, LabelStyleFactory::CreateStyle({}));

    readMembers(entry["styles"], reading, [&](const std::string& id, const Json::Value& json) {
        // Text sizes stay as the file gives them, since this kind of style carries the display
        // scale along in `data.scale`.
        style::LabelStyleData data = _readLook(json, /*textScale=*/1.0f);
        data.text.layouts = singleLevelLayouts(json["anchor"].asString());
        data.scale = displayScale;
        styles->addStyle(StringUtils::ToUint(id), LabelStyleFactory::CreateStyle(data));
    });
    return styles;
}

std::shared_ptr<style::ILabelStyles> LabelStylesReader::readPerLevel(
    const Json::Value& entry, float textScale, CollectionReading& reading) const {
    auto styles = LabelStyleFactory::CreateStyles(entry["category_id"].asString());
    styles->addStyle(kBlankStyleId, LabelStyleFactory::CreatePerLevelStyle({}));

    readMembers(entry["styles"], reading, [&](const std::string& id, const Json::Value& json) {
        style::PerLevelLabelStyleDatas levels;
        for (const Json::Value& level : json) {
            // Here the scale is multiplied into the text sizes of each level while reading, and
            // `data.scale` is left at its default.
            levels.push_back(_readLevel(level, textScale));
        }
        styles->addStyle(StringUtils::ToUint(id),
                         LabelStyleFactory::CreatePerLevelStyle(std::move(levels)));
    });
    return styles;
}

style::PerLevelLabelStyleData LabelStylesReader::_readLevel(const Json::Value& json,
                                                            float textScale) const {
    style::LabelStyleData data = _readLook(json, textScale);
    data.text.layouts = perLevelLayouts(json["anchor"].asString());
    // Only a pair is taken as an offset; with any other count the default offset stays.
    if (const Json::Value& offset = json["offset"]; offset.size() == 2) {
        data.offset = {offset[0].asFloat(), offset[1].asFloat()};
    }
    // Label style levels are unsigned 32-bit; a level below 0 counts as 0.
    const auto level = std::clamp<Json::LargestInt>(json["level"].asLargestInt(), 0,
                                                    std::numeric_limits<std::uint32_t>::max());
    // After the clamp the cast loses nothing: -3 has become 0, and 5000000000 has become
    // 4294967295.
    return {static_cast<std::uint32_t>(level), std::move(data)};
}

style::LabelStyleData LabelStylesReader::_readLook(const Json::Value& json, float textScale) const {
    style::LabelStyleData data;
    // With "text", each element gives a line its own format; without it, the size, colour and font
    // stand in the entry itself and give one format.
    if (json.isMember("text")) {
        for (const Json::Value& line : json["text"]) {
            data.text.formats.push_back(_readTextFormat(line, textScale));
        }
    } else {
        data.text.formats.push_back(_readTextFormat(json, textScale));
    }
    if (const std::string icon = json["icon_image"].asString(); !icon.empty()) {
        data.icon = _icons.getImage(icon);
    }
    if (json["upright"].asBool()) data.upright = style::LabelStyleData::kUpright;
    return data;
}

font::TextFormat LabelStylesReader::_readTextFormat(const Json::Value& json,
                                                    float textScale) const {
    const float stroke = json["stroke_size"].asFloat();
    // Sizes are whole numbers: 12 at a scale of 1.5 gives 18, and a product beyond the type's
    // range is held at the nearest end.
    font::TextFormat format{
        .size = math::saturatingCast<std::uint32_t>(json["size"].asFloat() * textScale),
        .color = readColor(json["color"]),
        .stroke = math::saturatingCast<std::uint32_t>(stroke * textScale)};
    if (stroke > 0.0f) format.strokeColor = readColor(json["stroke_color"]);
    // A missing "font_id" reads as 0, so such a text takes the font listed under 0 if there is
    // one; otherwise the format keeps its default font.
    if (const auto font = _fontNames.find(json["font_id"].asInt()); font != _fontNames.end()) {
        format.fontName = font->second;
    }
    return format;
}

}  // namespace zarvo::geometry::builder
