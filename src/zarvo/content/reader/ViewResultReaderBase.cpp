/*
 * Reads a view configuration: it checks and parses the text, drops texts that are not UTF-8, and
 * lets the derived reader's `_makeViewResult` build the record. That method draws on
 * `_makeTerrainSysytem` and `_makeTechnique`, which throw when a name leads nowhere.
 * `_readDocument` turns such exceptions into one log line and the null data, so a bad document
 * still completes its load.
 */
#include "zarvo/content/reader/ViewResultReaderBase.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/ContentTexts.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/content/Json.h"
#include "zarvo/content/LoadingOption.h"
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

// Shorter texts are refused without parsing, even valid ones: `{}` has 2 bytes.
constexpr std::size_t kMinimumSize = 10;
constexpr double kUnvisibleResolutionFactor = 4.0;

// Each setting that is missing or null keeps the value from the bundle's description. A
// `tile_resolution` of 256 on a display scale of 2 gives 512 for visible tiles and 2048 for the
// others. A value that is no number makes `asInt` throw, which ends in the null data.
void applyOverrides(TerrainOption& option, const Json::Value& terrain, float displayScale) {
    if (const auto& resolution = terrain["tile_resolution"]; !resolution.isNull()) {
        option.visibleTileResolution = displayScale * static_cast<float>(resolution.asInt());
        option.unvisibleTileResolution = option.visibleTileResolution * kUnvisibleResolutionFactor;
    }
    if (const auto& maxLevel = terrain["max_level"]; !maxLevel.isNull()) {
        option.maxLevel = maxLevel.asInt();
    }
}

/// Where the configuration came from, without the application's credential.
std::string addressOf(const std::shared_ptr<LoadingOption>& option) {
    return option ? option->uri.getTextForLog() : std::string("the server");
}

/// Where a whole document ended that more text follows, which would pass for the document's end
/// and leave the rest unread; empty for any other fault.
std::string whereMoreFollows(std::string_view text) {
    const auto end = PartialJson(text).endBeforeMore();
    return end ? ": the document ends at byte " + std::to_string(*end) + " and more follows"
               : std::string();
}

}  // namespace

// The null data is one object for the reader's whole life, as `isCacheable` recognises it by its
// pointer.
ViewResultReaderBase::ViewResultReaderBase(view::IRenderView& view, ContentType contentType,
                                           TechniqueMaker makeTechnique,
                                           std::shared_ptr<IObject> nullData)
    : TypeReaderBase(std::move(contentType)),
      _view(view),
      _techniqueMaker(makeTechnique),
      _nullData(std::move(nullData)) {}

// Everything happens within this call, on the caller's thread, and cancellation is not looked at.
void ViewResultReaderBase::read(const std::shared_ptr<base::container::ByteArray>& bytes,
                                const std::shared_ptr<base::command::ICommand>& /*token*/,
                                ReadCompletion completion) {
    completion(_readDocument(*bytes));
}

std::shared_ptr<IObject> ViewResultReaderBase::_readDocument(
    const base::container::ByteArray& bytes) {
    // A download that failed has had its line already, and comes with no bytes.
    if (bytes.text().empty()) return _nullData;
    // From here a refusal is logged, unlike the empty body above.
    auto root = bytes.text().size() < kMinimumSize ? std::nullopt : ParseJson(bytes.text());
    if (!root) {
        common::log2Error(common::kCoreTag,
                          "the view configuration from %s is not a JSON document%s. Check that the "
                          "service address names a configuration server.",
                          common::LogText(addressOf(_getOption())).c_str(),
                          whereMoreFollows(bytes.text()).c_str());
        return _nullData;
    }

    {
        // Names and addresses of the configuration reach the host and the log.
        common::ContentTexts texts(_nameOfDocument("the view configuration"));
        // Has to run before `_makeViewResult`, which reads its names from this same tree.
        LeaveOutTextsNotUtf8(*root, texts);
    }
    try {
        return _makeViewResult(*root);
    } catch (const std::exception& error) {
        // The address and the error text go through `LogText`, since both can carry text from the
        // document or the request.
        common::log2Error(common::kCoreTag, "unusable view configuration from %s: %s",
                          common::LogText(addressOf(_getOption())).c_str(),
                          common::LogText(error.what()).c_str());
        return _nullData;
    }
}

std::shared_ptr<scene::terrain::ITerrain> ViewResultReaderBase::_makeTerrainSysytem(
    const Json::Value& terrain, TerrainMaker makeTerrain) const {
    // A missing "system" reads as an empty name, so the lookup is then for the bare folder path.
    const auto name = terrain["system"].asString();
    const auto description = ParseJson(
        *asset::AssetManager::GetInstance().getStringResource("svc/config/terrains/" + name, true));
    if (!description) {
        throw std::runtime_error("the resource bundle has no terrain named " + name +
                                 "; check that the bundle is installed");
    }

    auto made = makeTerrain(_view, *description);
    // This is a copy, so the overrides take effect only through `setOption` below.
    auto option = made->getOption();
    applyOverrides(option, terrain, _view.getGraphicsDevice()->getInfo().displayScale);
    made->setOption(option);
    return made;
}

std::shared_ptr<graphics::effect::IEffectTechnique> ViewResultReaderBase::_makeTechnique(
    const std::string& name) const {
    auto technique = _techniqueMaker(_view, name);
    // The maker reports an unknown name by a technique without render passes, not by null, so the
    // result is dereferenced unchecked.
    if (technique->getRenderPassCount() == 0) {
        throw std::runtime_error("no technique named " + name);
    }
    return technique;
}

}  // namespace zarvo::content::reader
