/*
 * Builds a shape that outlines one tile and captions it with its key, using no downloaded content.
 * `read` takes the tile key and the layer name from the current request, asks the tile system for
 * the tile's centre and scale, and fills a `VectorShapeData` with lines from `makeEdges` and a
 * label from `makeCaption`. Each is stored under the name of its style collection. The lines are
 * in units that the shape's scale enlarges, whereas the caption is placed at the centre's map
 * position. The request must be set before `read`, which calls the completion before it returns.
 */
#include "zarvo/content/reader/FlatTileGridTypeReaderToShape.h"

#include <array>

#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ShapeImport.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/point/PointLabelData.h"
#include "zarvo/geometry/line/processing/DfPolylineBuffering.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/ILabelStylesSet.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::content::reader {
namespace {

namespace xgm = geometry::serialization::xgm;
using geometry::line::TesselatedLineT;

constexpr std::uint32_t kStyleId = 1;
// The caption takes its style data at this level, whatever the level of the tile.
constexpr std::uint32_t kLabelStyleLevel = 0;
/// Later labels outrank earlier ones, in steps of this many.
constexpr std::int32_t kLabelsPerScore = 100;

/// Null when the collection has no style that draws anything.
std::shared_ptr<xgm::VectorData> makeEdges(const std::shared_ptr<geometry::style::IStyles>& styles,
                                           const scene::terrain::TileInfoPerLevel& level) {
    TesselatedLineT<float> line{
        .style = styles->getStyle(kStyleId).get(), .isStart = true, .isEnd = true};
    if (!line.style) return nullptr;

    // Half a tile side, divided by the scale that `read` gives the shape, so that both cancel out
    // when it is drawn. With a tile size of 200 and a scale of 4 this is 25, which the shape
    // enlarges to 100.
    const auto half = static_cast<float>((1.0 / level.scale) * (level.tileSize * 0.5));
    // From the south-west corner north and then east, around the shape's origin, which `read` puts
    // at the tile's centre. Three points make two sides.
    const std::array<Vector2f, 3> corners{{{-half, -half}, {-half, half}, {half, half}}};
    TesselatedLineT<float>::MakeTesselatedLine(line, /*startDistance=*/0, level.scale, /*width=*/0,
                                               corners);

    std::vector<geometry::buffer::DFVertexT<float>> vertices;
    std::vector<std::uint16_t> indices;
    geometry::line::processing::DfPolylineBufferingT<float>::MakeVertices({vertices, indices},
                                                                          line);
    if (indices.empty()) return nullptr;

    // The buffers are sized from the finished lists, so this has to follow `MakeVertices`.
    auto edges = std::make_shared<xgm::VectorData>(
        graphics::buffer::VertexComponentPreset::GetDFVertex(), vertices.size(), indices.size());
    // The size is in bytes, not in elements as in the constructor above.
    edges->bufferSet.vertices->writeBuffer(vertices.data(), std::span(vertices).size_bytes());
    edges->bufferSet.indices->writeBuffer(indices.data(), std::span(indices).size_bytes());
    edges->bufferSet.drawLinesWithPalette(*styles);
    edges->styles = styles;
    return edges;
}

std::shared_ptr<geometry::label::Labels> makeCaption(view::IRenderView& view,
                                                     const geometry::style::ILabelStyles& styles,
                                                     const std::string& category,
                                                     const scene::TileKey& tile,
                                                     const Vector3d& center, std::string text) {
    // Counts through all the captions of the process, whatever their layer. The id is the count
    // before this caption and the score comes from the count after it: the first has id "0" and
    // score 0, the hundredth id "99" and score 1.
    static std::int32_t labelCount = 0;
    const std::int32_t number = labelCount++;

    const geometry::label::PointLabelData data{
        .position = {center.x, center.y, 0, 0},
        .text = {.lines = {{.text = std::move(text)}}},
        .label = {
            .id = std::to_string(number), .tile = tile, .score = labelCount / kLabelsPerScore}};
    auto labels = std::make_shared<geometry::label::Labels>();
    labels->labels.push_back(geometry::builder::PointLabelBuilder::BuildLabel(
        view, data, styles.getStyle(kStyleId)->getData(kLabelStyleLevel)));
    labels->ranges.push_back({.category = category, .count = 1});
    return labels;
}

}  // namespace

FlatTileGridTypeReaderToShape::FlatTileGridTypeReaderToShape(view::IRenderView& view,
                                                             ContentType contentType,
                                                             std::string lineStyleName,
                                                             std::string labelStyleName)
    : TypeReaderBase(std::move(contentType)),
      _view(view),
      _lineStyleName(std::move(lineStyleName)),
      _labelStyleName(std::move(labelStyleName)),
      _nullData(scene::factory::ShapeFactory::CreateShape()) {}

// Neither the bytes nor the token is looked at, so an empty body after a failed download gives the
// same shape, and a cancelled read still completes.
void FlatTileGridTypeReaderToShape::read(const std::shared_ptr<base::container::ByteArray>&,
                                         const std::shared_ptr<base::command::ICommand>&,
                                         ReadCompletion completion) {
    // The key and the layer name are references into the request, which is enough because no job
    // uses them after this call.
    const scene::TileKey& key = _getOption()->tileKey;
    const std::string& layerId = _getOption()->queueName;
    const auto tileSystem = _view.getSceneManager()->getTerrain()->getTileSystem();
    const auto& level = tileSystem->getTileInfoPerLevel(key.level);
    const geometry::IGeometryManager& manager = *_view.getGeometryManager();

    xgm::VectorShapeData tile;
    tile.tileKey = key;
    tile.setPosition(tileSystem->getTileCenter(key));
    tile.setScale({level.scale, level.scale, 1});

    const auto lineStyles =
        manager.getStyleManager()->getStylesSet(layerId)->getStyles(_lineStyleName);
    // Tested before the map is touched: `operator[]` would otherwise leave an empty entry for a
    // style collection that draws nothing.
    if (auto edges = makeEdges(lineStyles, level)) {
        tile.vectorData[_lineStyleName].push_back(std::move(edges));
    }
    const auto labelStyles =
        manager.getLabelStyleManager()->getStylesSet(layerId)->getStyles(_labelStyleName);
    // Reads the position back from the shape, so `setPosition` has to come first.
    tile.labels[_labelStyleName] = makeCaption(_view, *labelStyles, _labelStyleName, key,
                                               tile.getPosition(), tileSystem->toString(key));
    completion(ToShape(tile, _view));
}

}  // namespace zarvo::content::reader
