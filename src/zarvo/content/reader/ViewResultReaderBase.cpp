#include "zarvo/content/reader/ViewResultReaderBase.h"

#include <stdexcept>
#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/Json.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectTechniqueBase.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::content::reader {
namespace {

using base::object::IObject;
using scene::terrain::TerrainOption;

constexpr std::size_t kMinimumSize = 10;
constexpr double kUnvisibleResolutionFactor = 4.0;

void applyOverrides(TerrainOption& option, const Json::Value& terrain, float displayScale) {
    if (const auto& resolution = terrain["tile_resolution"]; !resolution.isNull()) {
        option.visibleTileResolution = displayScale * static_cast<float>(resolution.asInt());
        option.unvisibleTileResolution = option.visibleTileResolution * kUnvisibleResolutionFactor;
    }
    if (const auto& maxLevel = terrain["max_level"]; !maxLevel.isNull()) {
        option.maxLevel = maxLevel.asInt();
    }
}

}  // namespace

ViewResultReaderBase::ViewResultReaderBase(view::IRenderView& view, ContentType contentType,
                                           TechniqueMaker makeTechnique,
                                           std::shared_ptr<IObject> nullData)
    : TypeReaderBase(std::move(contentType)),
      _view(view),
      _techniqueMaker(makeTechnique),
      _nullData(std::move(nullData)) {}

void ViewResultReaderBase::read(const std::shared_ptr<base::container::ByteArray>& bytes,
                                const std::shared_ptr<base::command::ICommand>& /*token*/,
                                ReadCompletion completion) {
    completion(_readDocument(*bytes));
}

std::shared_ptr<IObject> ViewResultReaderBase::_readDocument(
    const base::container::ByteArray& bytes) {
    if (bytes.text().size() < kMinimumSize) return _nullData;
    const auto root = ParseJson(bytes.text());
    if (!root) return _nullData;

    try {
        return _makeViewResult(*root);
    } catch (const std::exception& error) {
        common::log2Warn(common::kCoreTag, "unusable view configuration: %s", error.what());
        return _nullData;
    }
}

std::shared_ptr<scene::terrain::ITerrain> ViewResultReaderBase::_makeTerrainSysytem(
    const Json::Value& terrain, TerrainMaker makeTerrain) const {
    const auto name = terrain["system"].asString();
    const auto description = ParseJson(
        *asset::AssetManager::GetInstance().getStringResource("svc/config/terrains/" + name, true));
    if (!description) throw std::runtime_error("no terrain named " + name);

    auto made = makeTerrain(_view, *description);
    auto option = made->getOption();
    applyOverrides(option, terrain, _view.getGraphicsDevice()->getInfo().displayScale);
    made->setOption(option);
    return made;
}

std::shared_ptr<graphics::effect::IEffectTechnique> ViewResultReaderBase::_makeTechnique(
    const std::string& name) const {
    auto technique = _techniqueMaker(_view, name);
    if (technique->getRenderPassCount() == 0) {
        throw std::runtime_error("no technique named " + name);
    }
    return technique;
}

}  // namespace zarvo::content::reader
