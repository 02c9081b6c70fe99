#include "zarvo/geometry/serialization/xgm/LabelChunk.h"

#include <array>
#include <atomic>
#include <mutex>

#include "zarvo/common/ContentTexts.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/builder/PolylineLabelBuilder.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/geometry/serialization/xgm/ChunkFields.h"
#include "zarvo/geometry/style/ILabelStylesSet.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/math/algebra/EulerAngle.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using base::container::ByteArray;

constexpr int kMaxDimension = 4;
/// About what a label takes without its images.
constexpr std::size_t kLabelBytes = 2048;

// Records without an id or a score draw them from these, across all tiles and threads.
std::atomic<std::uint32_t> nextId = 0;
template <class Coordinate>
std::atomic<std::uint32_t> lastScore = 0;

/// A label as it is stored, but with its points in map coordinates.
struct LabelRecord {
    std::uint16_t styleId = 0;
    std::vector<label::TextLine> lines{};
    std::vector<Vector4d> points{};
    label::LabelData data{.dimmed = true};
    /// Degrees.
    float rotation = 0;
    /// Whether each of its texts is UTF-8; a label with one that is not is left out.
    bool textsAreUtf8 = true;
};

std::vector<label::TextLine> readLines(ByteArray& bytes) {
    std::vector<label::TextLine> lines(bytes.readUint8());
    for (auto& line : lines)
        line.styleIndex = bytes.readUint8();
    for (auto& line : lines)
        line.text = bytes.readUTF8();
    return lines;
}

template <class Coordinate>
Vector4d readPoint(ByteArray& bytes, int dimension, const ChunkOption& option) {
    std::array<double, kMaxDimension> stored{};
    for (int i = 0; i < dimension; ++i)
        stored[i] = readCoordinate<Coordinate>(bytes);
    return {option.scale.x * stored[0] + option.position.x,
            option.scale.y * stored[1] + option.position.y, stored[2], stored[3]};
}

template <class Coordinate>
LabelRecord readRecord(ByteArray& bytes, int dimension, const LabelTag& chunkTag,
                       const ChunkOption& option) {
    LabelRecord record{.styleId = bytes.readUint16()};
    const std::uint16_t score = bytes.readUint16();
    record.lines = readLines(bytes);
    for (int remaining = bytes.readUint16(); remaining > 0; --remaining) {
        record.points.push_back(readPoint<Coordinate>(bytes, dimension, option));
    }

    LabelTag tag;
    tag.fromByteArray(bytes);
    if (option.texts) {
        for (const auto& line : record.lines) {
            record.textsAreUtf8 =
                record.textsAreUtf8 && option.texts->accepts(line.text, "a label's text");
        }
        record.textsAreUtf8 = record.textsAreUtf8 &&
                              option.texts->accepts(tag.id, "a label's id") &&
                              option.texts->accepts(tag.idType, "a label's id type");
    }
    record.data.tile = option.tileKey;
    record.data.id = tag.id.empty() || tag.id == "0" ? std::to_string(nextId++) : tag.id;
    record.data.idType = tag.idType.empty() ? chunkTag.idType : tag.idType;
    record.data.score = score != 0 ? score : ++lastScore<Coordinate>;
    record.rotation = tag.rotation;
    return record;
}

label::TransformData rotationBy(float degrees, const style::LabelStyleData& style) {
    const double roll = (degrees >= 180.0f ? degrees - 360.0f : degrees) * math::DegToRad;
    return {.info = {label::TransformType::R, static_cast<label::OrientationMethod>(style.upright)},
            .rotation = EulerAnglef(0, 0, static_cast<float>(roll)).toQuaternion().inverseCopy()};
}

std::shared_ptr<label::ILabel> buildPointLabel(const view::IRenderView& view, LabelRecord record,
                                               const style::LabelStyleData& style) {
    label::PointLabelData data{.position = record.points.front(),
                               .text = {.lines = std::move(record.lines)},
                               .label = std::move(record.data)};
    const bool rotated = record.rotation != 0;
    if (rotated) data.icon.transform = data.text.transform = rotationBy(record.rotation, style);

    auto label = builder::PointLabelBuilder::BuildLabel(view, data, style);
    label->getIcon().setDecal(rotated);
    return label;
}

std::shared_ptr<label::ILabel> buildPolylineLabel(const view::IRenderView& view, LabelRecord record,
                                                  const style::LabelStyleData& style) {
    label::PolylineLabelData data{.label = std::move(record.data),
                                  .line = std::move(record.points)};
    if (!record.lines.empty()) data.text.text = std::move(record.lines.front().text);
    return builder::PolylineLabelBuilder::BuildLabel(view, data, style);
}

/// The memory that the label does not share with its style. A second strip counts like the first.
std::size_t costOf(const label::ILabel& label, const style::LabelStyleData& style, bool polyline) {
    std::size_t bytes = kLabelBytes;
    // A point label's own image is its text, whose pixels it holds while they are shown.
    const auto& icon = label.getConstIcon();
    if (icon.hasImage() && (polyline || !style.icon)) {
        const auto size = icon.getImageSize();
        bytes += std::size_t{size.width} * size.height * 4 * (polyline ? 2 : 1);
    }
    for (const auto& line : label.getConstText().getLineSizes())
        bytes += std::size_t{line.width} * line.height * 4;
    return bytes;
}

/// Builds the record's label into `labels`, if it can be built, and returns what that cost.
std::size_t addLabel(label::Labels& labels, LabelRecord record, const style::ILabelStyles& styles,
                     const ChunkOption& option) {
    if (record.points.empty() || !record.textsAreUtf8) return 0;
    try {
        const auto& style = styles.getStyle(record.styleId)->getData(option.tileKey.level);
        const bool polyline = record.points.size() > 1;
        const auto build = polyline ? buildPolylineLabel : buildPointLabel;
        labels.labels.push_back(build(*option.view, std::move(record), style));
        return costOf(*labels.labels.back(), style, polyline);
    } catch (const std::logic_error& error) {
        common::log2Warn(common::kCoreTag, "%s, label skipped: %s",
                         common::LogText(option.name).c_str(), error.what());
        return 0;
    }
}

/// Reads a chunk's labels from its tag on, builds them into `labels` after those of earlier chunks
/// of the name, and gives the container one range over all of them. `Coordinate` is the type
/// that the points are stored in.
template <class Coordinate>
void MakeLabelData(ByteArray& bytes, label::Labels& labels, const ChunkOption& option,
                   const std::string& name, int dimension, ImportBudget& budget) {
    LabelTag chunkTag;
    chunkTag.fromByteArray(bytes);

    const std::lock_guard lock(*option.labelStylesSet);
    const auto styles = option.labelStylesSet->getStyles(name);
    for (int count = bytes.readUint16(); count > 0 && bytes.getAvailLength() > 0; --count) {
        auto record = readRecord<Coordinate>(bytes, dimension, chunkTag, option);
        if (styles) budget.spend(addLabel(labels, std::move(record), *styles, option));
    }
    labels.ranges.push_back({name, 0, static_cast<std::int32_t>(labels.labels.size())});
}

}  // namespace

template <class Coordinate>
void LabelChunkT<Coordinate>::fromByteArray(ByteArray& bytes, const style::IStylesSet&) {
    const std::string name = readChunkName(bytes, _option);
    const int dimension = bytes.readUint8();
    if (dimension < 1 || dimension > kMaxDimension) {
        throw std::runtime_error("label points must have one to four coordinates");
    }
    const bool compact = bytes.readUint8() != 0;

    // Chunks of one name fill one container.
    auto& labels = _data[name];
    if (labels) {
        labels->ranges.clear();
    } else {
        labels = std::make_shared<label::Labels>();
    }

    const auto make = compact ? MakeLabelData<Coordinate> : MakeLabelData<float>;
    make(bytes, *labels, _option, name, dimension, _budget);
}

template class LabelChunkT<float>;
template class LabelChunkT<short>;
template class LabelChunkT<char>;

}  // namespace zarvo::geometry::serialization::xgm
