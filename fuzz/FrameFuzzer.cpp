#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fuzz/FrameInput.h"
#include "fuzz/FuzzedLayer.h"
#include "zarvo/app/api/CommonFunc.h"
#include "zarvo/app/config/AppliedStyle.h"
#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/app/config/builder/StyleResultMakers.h"
#include "zarvo/app/config/builder/ViewResult.h"
#include "zarvo/app/config/builder/ViewResultMakers.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/panorama/app/api/gui/VialookRoadNameGui.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/content/reader/VialookDocumentReaders.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace {

using namespace zarvo;
using fuzz::FrameInput;
using Input = std::span<const std::uint8_t>;

/// Frames drawn of what an input made: enough for a line told every frame to show.
constexpr int kFrames = test::FuzzedMap::kRepeatedFrames;
/// A tile is read up to this many bytes, half again its seed's. Longer tiles are xgm_tile's to
/// explore: here their triangulation would take the time that drawing should have.
constexpr std::size_t kTileBytes = 3 * 1024;

/// The sample map whose content each input stands in for, of whichever kind its first byte names,
/// read from memory by the view's own readers and drawn in frames that the map checks.
class FuzzedFrame {
public:
    void run(FrameInput::Kind kind, Input document) {
        switch (kind) {
            case FrameInput::Kind::LabelDocument: return _drawLayer(_labels, document);
            case FrameInput::Kind::Tile:
                return _drawLayer(_base, document.first(std::min(document.size(), kTileBytes)));
            case FrameInput::Kind::Style: return _drawStyle(document);
            case FrameInput::Kind::ViewConfiguration: return _drawConfiguration(document);
            case FrameInput::Kind::Panorama: return _drawRoadNames(document);
        }
    }

private:
    view::IRenderView& view() const { return _map.map.view(); }

    void _drawLayer(fuzz::FuzzedLayer& layer, Input document) {
        layer.place(layer.read(document));
        _map.drawFrames(kFrames);
        layer.restore();
    }

    /// The style in place of the base layer's own, and the layer's tile read again under it.
    void _drawStyle(Input document) {
        std::shared_ptr<app::config::builder::StyleResult> file;
        _styleReader->read(base::container::ByteArray::CopyOf(document), nullptr,
                           [&](const auto& read) {
                               file = app::config::builder::StyleResult::ToStyleResult(read);
                           });
        if (!file) return _map.drawFrames(1);

        const auto& geometry = *view().getGeometryManager();
        const std::string& id = _baseLayer->getId();
        const auto shapeStyles = geometry.getStyleManager()->getStylesSet(id);
        const auto labelStyles = geometry.getLabelStyleManager()->getStylesSet(id);
        app::config::AppliedStyle style(*_map.map.engine(), view(), _baseLayer);
        style.addStylesSets(*file);
        _drawLayer(_base, _baseTile);
        style.remove();
        geometry.getStyleManager()->addStylesSet(shapeStyles);
        geometry.getLabelStyleManager()->addStylesSet(labelStyles);
    }

    /// The technique that the configuration names draws the map in place of the view's own; its
    /// terrain is brought up and let go.
    void _drawConfiguration(Input document) {
        std::shared_ptr<app::config::builder::ViewResult> result;
        _viewReader->read(base::container::ByteArray::CopyOf(document), nullptr,
                          [&](const auto& read) {
                              result = app::config::builder::ViewResult::ToViewResult(read);
                          });
        if (result && result->terrain) {
            result->terrain->initialize();
            result->terrain->release();
        }
        if (!result || !result->technique) return _map.drawFrames(1);

        const auto own = view().getEffectTechnique();
        view().setEffectTechnique(result->technique);
        _map.drawFrames(kFrames);
        view().setEffectTechnique(own);
        result->technique->release();
    }

    /// The road names of the panorama's neighbours, as the panorama view shows them, over the map.
    void _drawRoadNames(Input document) {
        std::shared_ptr<content::data::VialookResult> result;
        _panoramaReader.read(
            base::container::ByteArray::CopyOf(document), nullptr, [&](const auto& read) {
                result = std::dynamic_pointer_cast<content::data::VialookResult>(read);
            });
        if (!result) return _map.drawFrames(1);

        std::vector<std::shared_ptr<app::api::gui::VialookRoadNameGui>> names;
        for (const auto& spot : result->getSpots()) {
            if (!spot) continue;
            auto name = std::make_shared<app::api::gui::VialookRoadNameGui>(
                _map.map.engine().get(), &view(), "road name " + std::to_string(names.size()));
            name->setOption(spot->getStreetName());
            name->setLayer(_roadNameLayer.get());
            name->initialize();
            name->show();
            names.push_back(std::move(name));
        }
        _map.drawFrames(kFrames);
        for (const auto& name : names) {
            name->release();
        }
    }

    test::FuzzedMap _map;
    fuzz::FuzzedLayer _labels{_map, "landcover_label"};
    fuzz::FuzzedLayer _base{_map, "base"};
    const std::shared_ptr<scene::layer::ILayer> _baseLayer =
        view().getSceneManager()->getLayer("base");
    const std::vector<std::uint8_t> _baseTile = FrameInput::BaseTile();
    const std::shared_ptr<content::reader::ITypeReader> _styleReader =
        content::factory::MapReaderFactory::CreateJsonTypeReaderToStyleResult(
            view(), "fuzzed style", app::config::builder::GetStyleResultMakers());
    const std::shared_ptr<content::reader::ITypeReader> _viewReader =
        content::factory::MapReaderFactory::CreateJsonTypeReaderToViewResult(
            view(), "fuzzed view", app::config::builder::GetMapViewResultMakers());
    content::reader::VialookDocumentTypeReader _panoramaReader;
    const std::shared_ptr<scene::layer::ILayer> _roadNameLayer = [this] {
        auto layer = app::api::MakeBillboardSpriteLayer(*_map.map.engine(), view(), "road names");
        app::api::EnableBillboardSpriteLayer(view(), *layer);
        return layer;
    }();
};

}  // namespace

/// Draws frames of the sample map from one of its documents, mutated: the first byte says which
/// (FrameInput), the rest is the document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new FuzzedFrame;
    if (size == 0) return 0;
    fuzzed.run(FrameInput::KindOf(data[0]), {data + 1, size - 1});
    return 0;
}
