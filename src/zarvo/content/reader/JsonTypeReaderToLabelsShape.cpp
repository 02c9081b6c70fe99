/*
 * Builds point labels from a tile's JSON document and wraps them in one shape. `read` answers
 * bodies that are too short; `_makePoies` copies what the job needs of the view and the request,
 * and the job runs `readDocument`. That cleans the texts, then walks blocks, groups and labels in
 * document order through `addCategory` and `_makeLabel`. An exception from any label ends the
 * walk, but what was built before it is kept. Such a shape is marked in `_damaged`, which the jobs
 * share with the reader and `isCacheable` consults.
 */
#include "zarvo/content/reader/JsonTypeReaderToLabelsShape.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "zarvo/common/ContentTexts.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/content/FailedLoadLog.h"
#include "zarvo/content/Json.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/point/PointLabelData.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/ILabelStylesSet.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/math/coords/GeoCoords2.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/shape/LabelsContainerShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::content::reader {
namespace {

using common::StringUtils;
using geometry::label::Labels;
using geometry::label::PointLabelData;
using geometry::style::ILabelStyles;
using geometry::style::LabelStyleData;
using scene::node::shape::LabelsContainerShape;

/// What the worker needs to know of the view, gathered on the engine thread.
struct LabelParam {
    // A plain reference, so the view has to outlive the jobs.
    view::IRenderView& view;
    std::shared_ptr<geometry::style::ILabelStylesSet> stylesSet;
    scene::TileKey tile;
    std::uint32_t level;
    float displayScale;
    float metersPerPixel;
};

/// The last automatic rank: labels without a score are ranked in the order in which the process
/// builds them, on whichever worker.
std::atomic<std::uint32_t> _Rank{0};

// A score of 0 counts as none, as does a missing one, which reads as 0. The first three labels
// without a score get 1, 2 and 3, on the same scale as the scores that documents give.
std::int64_t readScore(const Json::Value& json) {
    const auto score = math::saturatingCast<std::int64_t>(json["score"].asDouble());
    return score != 0 ? score : ++_Rank;
}

// Longitude and latitude in degrees become Web Mercator metres: an `x` of 180 lies about
// 20,037,508 m east. `z` and `w` pass through unchanged.
Vector4d readPosition(const Json::Value& json) {
    const Vector2d point = math::coords::GeoCoords2{json["x"].asDouble() * math::DegToRad,
                                                    json["y"].asDouble() * math::DegToRad}
                               .to3857();
    return {point.x, point.y, json["z"].asDouble(), json["w"].asDouble()};
}

void readText(const Json::Value& json, PointLabelData& data) {
    // A single value holds no names, and an object its members' values.
    const Json::Value& names = json["dpNames"];
    // This return also protects the `pop_back` below, which needs a name that is not empty.
    if (names.size() == 0) return;

    for (const Json::Value& name : names) {
        // An empty name makes no line but still adds its space to the label's name: "Main", "" and
        // "St" give two lines and a name with two spaces between the words.
        const std::string text = name.asString();
        if (!text.empty()) data.text.lines.push_back({.text = text});
        data.label.name += text + ' ';
    }
    data.label.name.pop_back();

    std::size_t line = 0;
    // The offsets are matched to the lines in order. One offset too many makes `at` throw, which
    // ends the reading of the document; lines without an offset keep their default style.
    for (const Json::Value& styleIndex : json["dpNameStyleOffsets"]) {
        data.text.lines.at(line++).styleIndex = styleIndex.asInt();
    }
}

/// Turns the icon and the text with the map, and returns the turn.
Quaternionf readRotation(const Json::Value& transform, const LabelStyleData& style,
                         PointLabelData& data) {
    const float angle =
        geometry::serialization::getArcDegreeToRadian(transform["rotation"].asFloat());
    const Quaternionf turn(EulerAnglef(0, 0, angle));
    // The icon and the text get the inverse of the turn, while the caller uses the turn itself to
    // displace the label.
    data.icon.transform = data.text.transform = {
        .info = {geometry::label::TransformType::R,
                 static_cast<geometry::label::OrientationMethod>(style.upright)},
        .rotation = turn.inverseCopy()};
    return turn;
}

void displace(PointLabelData& data, const Vector2f& offset) {
    data.position.x += offset.x;
    data.position.y += offset.y;
}

std::shared_ptr<geometry::label::ILabel> _makeLabel(const Json::Value& json,
                                                    const ILabelStyles& styles,
                                                    const std::string& idType,
                                                    const LabelParam& param) {
    // `asString` lets the style id be a number or a string in the document.
    const LabelStyleData& style =
        styles.getStyle(StringUtils::ToInt(json["sid"].asString()))->getData(param.level);

    PointLabelData data{.position = readPosition(json),
                        .label = {.id = json["id"].asString(),
                                  .idType = idType,
                                  .tile = param.tile,
                                  .score = readScore(json),
                                  .dimmed = true}};
    // A style without text formats leaves the label without lines, and without a name.
    if (!style.text.formats.empty()) readText(json, data);

    const bool liesFlat = !json["transform"].isNull();
    const Quaternionf turn =
        liesFlat ? readRotation(json["transform"], style, data) : Quaternionf();
    // Turned before it is added, so the shift runs along the label's own axes. It is ignored
    // without a transform or unless it has exactly two values.
    if (const Json::Value& move = json["translate"]; liesFlat && move.size() == 2) {
        displace(data, turn * Vector2f(move[0].asFloat(), move[1].asFloat()));
    }
    // The style's offset is in pixels and is brought to map metres: 10 pixels at a display scale
    // of 2 and 1.5 metres a pixel move the label by 30 m.
    displace(data, turn * (style.offset * param.displayScale * param.metersPerPixel));
    // One test covers both coordinates, since a sum with an infinity or a NaN in it is never
    // finite.
    if (!std::isfinite(data.position.x + data.position.y)) {
        throw std::domain_error("a label lies off the map");
    }

    auto label = geometry::builder::PointLabelBuilder::BuildLabel(param.view, data, style);
    label->getIcon().setDecal(liesFlat);
    return label;
}

/// The kinds of label groups. Only point groups are built.
enum class LabelType : std::uint32_t {
    Point = 0,
    Polyline = 1,
    NinePatch = 2,
    Vehicle = 3,
    Other = 4
};

// The comparison is case-sensitive: "Point" gives `Other`, and its group is skipped.
LabelType _getLabelType(const std::string& name) {
    if (name == "point") return LabelType::Point;
    if (name == "polyline") return LabelType::Polyline;
    if (name == "ninepatch") return LabelType::NinePatch;
    if (name == "vehicle") return LabelType::Vehicle;
    return LabelType::Other;
}

/// Adds the block's range even when one of its labels is damaged, then lets the damage go on.
void addCategory(const Json::Value& block, const PartialJson& document, const LabelParam& param,
                 Labels& result) {
    const std::string category = block["category"].asString();
    const auto first = static_cast<std::int32_t>(result.labels.size());
    // Counts the labels at the moment of the call. If 5 labels were there before the block and its
    // fourth label throws, the range starts at 5 and has a count of 3.
    const auto addRange = [&] {
        result.ranges.push_back(
            {category, first, static_cast<std::int32_t>(result.labels.size()) - first});
    };
    try {
        const auto styles = param.stylesSet->getStyles(category);
        for (const Json::Value& group : block["groups"]) {
            const std::string idType = StringUtils::ToLowerCase(group["idType"].asString());
            if (_getLabelType(group["labelType"].asString()) != LabelType::Point) continue;
            for (const Json::Value& label : group["labels"]) {
                // The label that a document breaks off in would stand in the wrong place.
                if (!document.isWhole(label)) continue;
                // The label is complete before it is appended, so an exception leaves no null
                // entry behind.
                result.labels.push_back(_makeLabel(label, *styles, idType, param));
            }
        }
    } catch (...) {
        addRange();
        throw;
    }
    addRange();
}

/// The elements of an array or the members of an object, mutable; nothing for anything else.
template <class Visit>
void forEachIn(Json::Value& container, Visit visit) {
    if (!container.isArray() && !container.isObject()) return;
    std::size_t place = 0;
    for (Json::Value& value : container)
        visit(value, place++);
}

/// Leaves out the text of each label with a display name that is not UTF-8: its style offsets
/// belong to its lines, which would no longer match.
void leaveOutNamesNotUtf8(Json::Value& root, common::ContentTexts& texts) {
    forEachIn(root, [&](Json::Value& block, std::size_t b) {
        if (!block.isObject()) return;
        forEachIn(block["groups"], [&](Json::Value& group, std::size_t g) {
            if (!group.isObject()) return;
            forEachIn(group["labels"], [&](Json::Value& label, std::size_t l) {
                // Asks with `isMember` because the mutable `operator[]` would add the missing
                // member.
                if (!label.isObject() || !label.isMember("dpNames")) return;
                const auto describe = [&] {
                    return "a display name of label " + std::to_string(l) + " of group " +
                           std::to_string(g) + " of block " + std::to_string(b);
                };
                bool fails = false;
                forEachIn(label["dpNames"], [&](Json::Value& name, std::size_t) {
                    // Once a name has failed, the label's remaining names are no longer tested, so
                    // `texts` refuses at most one name for each label.
                    fails = fails || (name.isString() && !texts.accepts(name.asString(), describe));
                });
                // Removed only after the loop, which is still walking the names.
                if (fails) {
                    label.removeMember("dpNames");
                    label.removeMember("dpNameStyleOffsets");
                }
            });
        });
    });
}

/// A damaged document whose labels before the damage are drawn is no failed load.
void reportDamage(const base::io::Uri& address, const std::string& damage, const Labels& labels) {
    if (labels.labels.empty()) return FailedLoadLog::Report(address, damage);
    // Blocks that yielded nothing have ranges too, but do not count here: ranges of 3 and 0 labels
    // are reported as "3 labels in 1 category".
    const auto categories = std::ranges::count_if(
        labels.ranges, [](const geometry::label::LabelRange& range) { return range.count > 0; });
    FailedLoadLog::ReportPartial(
        address, damage,
        std::to_string(labels.labels.size()) + (labels.labels.size() == 1 ? " label" : " labels") +
            " in " + std::to_string(categories) + (categories == 1 ? " category" : " categories"));
}

/// Keeps every category and label before the place where a document breaks off or holds a value
/// that cannot be read; logs that place.
std::shared_ptr<LabelsContainerShape> readDocument(std::string_view text,
                                                   const base::io::Uri& address,
                                                   const LabelParam& param,
                                                   DamagedResults& damaged) {
    PartialJson document(text);
    {
        // Names are drawn, and handed to the host with taps.
        common::ContentTexts texts("the label document " + address.getTextForLog());
        // Has to run before the general pass, which would take out a single bad name and hide it
        // from this one. Of three names with three style offsets two lines would then be left, and
        // the third offset would throw.
        leaveOutNamesNotUtf8(document.root(), texts);
        LeaveOutTextsNotUtf8(document.root(), texts);
    }
    bool whole = document.complete();
    std::string damage;
    if (!whole) {
        damage = "the label document breaks off " + document.error();
    } else if (!document.root().isArray() && !document.root().isObject()) {
        // A single value holds no label blocks: the bytes only looked like a document.
        FailedLoadLog::Report(address, "the label document is no JSON array");
        // `damage` stays empty because the report is already made; the shape is still marked
        // below. The loop finds nothing to visit in a single value.
        whole = false;
    }

    auto labels = std::make_shared<Labels>();
    try {
        // For an object the blocks are the values of its members.
        for (const Json::Value& block : document.root()) {
            // A block cut short in its name would give its labels the styles of another.
            const bool named = document.isWhole(block) ||
                               (block.isObject() && document.isWhole(block["category"]));
            if (named) addCategory(block, document, param, *labels);
        }
    } catch (const std::exception& error) {
        // A break-off noted above takes precedence over the exception, which then goes unreported.
        if (damage.empty()) {
            damage = "the label document holds a value that cannot be read after its first " +
                     std::to_string(labels->labels.size()) + " labels: " + error.what();
        }
        whole = false;
    }
    // Reports before the labels are moved into the shape, since the report counts them.
    if (!damage.empty()) reportDamage(address, damage, *labels);
    auto shape = std::make_shared<LabelsContainerShape>(std::move(labels));
    // Marked before the job hands the shape over, so that `isCacheable` finds the mark when it is
    // asked.
    if (!whole) damaged.mark(shape);
    return shape;
}

}  // namespace

JsonTypeReaderToLabelsShape::JsonTypeReaderToLabelsShape(view::IRenderView& view)
    : TwoPhaseTypeReader(kContentType,
                         std::make_shared<LabelsContainerShape>(std::make_shared<Labels>())),
      _view(view) {}

void JsonTypeReaderToLabelsShape::read(const std::shared_ptr<base::container::ByteArray>& bytes,
                                       const std::shared_ptr<base::command::ICommand>& token,
                                       ReadCompletion completion) {
    // The empty bytes of a failed download end here too, and the completion is called before
    // returning.
    if (bytes->getLength() < kMinimumLength) return completion(getNullData());
    _makePoies(bytes, token, std::move(completion));
}

// Runs on the engine thread, like `read`. The request belongs to this read only, so the tile key,
// the style set and the address are taken from it now and not in the job.
void JsonTypeReaderToLabelsShape::_makePoies(
    const std::shared_ptr<base::container::ByteArray>& bytes,
    const std::shared_ptr<base::command::ICommand>& token, ReadCompletion completion) {
    const int level = _getOption()->tileKey.level;
    const auto tileSystem = _view.getSceneManager()->getTerrain()->getTileSystem();
    const auto& styleManager = _view.getGeometryManager()->getLabelStyleManager();
    const LabelParam param{
        .view = _view,
        .stylesSet = styleManager->getStylesSet(_getOption()->queueName),
        .tile = _getOption()->tileKey,
        .level = static_cast<std::uint32_t>(level),
        .displayScale = _view.getGraphicsDevice()->getInfo().displayScale,
        .metersPerPixel = static_cast<float>(tileSystem->getTileInfoPerLevel(level).resolution)};
    // Holding `bytes` keeps the text alive that `readDocument` parses in place as a view. The
    // reader itself is not captured, because it may be gone when the job runs.
    _process(token, std::move(completion),
             [bytes, param, address = _getOption()->uri, damaged = _damaged] {
                 return readDocument(bytes->text(), address, param, *damaged);
             });
}

bool JsonTypeReaderToLabelsShape::isCacheable(
    const std::shared_ptr<base::object::IObject>& result) const {
    // A damaged shape is a real result and not the null data, so it needs this test of its own.
    return TwoPhaseTypeReader::isCacheable(result) && !_damaged->contains(result);
}

}  // namespace zarvo::content::reader
