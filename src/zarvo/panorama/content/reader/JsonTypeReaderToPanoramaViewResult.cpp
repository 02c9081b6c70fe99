/*
 * Builds a view result from the root of a panorama configuration. Search ranges and request
 * addresses are read first, then the layers of the base panorama and its overlays, then the
 * terrain and the technique. A base panorama without layers ends the reading with an exception,
 * before the two costlier steps. The constructor also gives the base class a blank result of the
 * same type.
 */
#include "zarvo/panorama/content/reader/JsonTypeReaderToPanoramaViewResult.h"

#include <map>
#include <stdexcept>
#include <string>

#include <json/value.h>

#include "zarvo/panorama/app/config/builder/PanoramaSceneInfoMaker.h"
#include "zarvo/panorama/app/config/builder/PanoramaViewResult.h"

namespace zarvo::content::reader {
namespace {

using app::config::ConfigData;
using app::config::MakePanoramaLayerData;
using app::config::builder::PanoramaSceneInfoMaker;
using app::config::builder::PanoramaViewResult;
using app::config::uri::UriData;

constexpr int kDefaultSearchRange = 100;
constexpr int kExtendedSearchRange = 400;

// Only a missing or null value takes the fallback. Without "default_search_range" the range is
// 100, but a 0 in the document stays 0. A text makes asInt throw, which ends the reading.
int intOr(const Json::Value& value, int fallback) {
    return value.isNull() ? fallback : value.asInt();
}

/// A later address of a type replaces an earlier one.
void _makeRequestUri(const Json::Value& requests, std::map<std::string, UriData>& uris) {
    for (const auto& request : requests) {
        // An entry without a type is stored under the empty key, since asString gives "" for null.
        // A missing list leaves the map empty.
        uris[request["type"].asString()] = UriData::MakeUriData(request["uri"].asString());
    }
}

}  // namespace

JsonTypeReaderToPanoramaViewResult::JsonTypeReaderToPanoramaViewResult(view::IRenderView& view,
                                                                       ContentType contentType,
                                                                       TechniqueMaker makeTechnique)
    : ViewResultReaderBase(view, std::move(contentType), makeTechnique,
                           std::make_shared<PanoramaViewResult>()) {}

std::shared_ptr<base::object::IObject> JsonTypeReaderToPanoramaViewResult::_makeViewResult(
    const Json::Value& root) {
    const auto result = std::make_shared<PanoramaViewResult>();
    result->defaultSearchRange = intOr(root["default_search_range"], kDefaultSearchRange);
    result->extendedSearchRange = intOr(root["extended_search_range"], kExtendedSearchRange);
    _makeRequestUri(root["request_uris"], result->requestUris);

    const auto& configs = root["panorama"];
    result->panorama = ConfigData::MakeConfigData(configs["basepanorama"], MakePanoramaLayerData);
    result->overlays =
        ConfigData::MakeConfigDatas(configs["overlaypanorama"], MakePanoramaLayerData);
    // Only the base panorama must have layers; the overlays may be empty.
    if (result->panorama.layers.empty()) throw std::runtime_error("the panorama has no layers");

    result->terrain =
        _makeTerrainSysytem(root["terrain"], PanoramaSceneInfoMaker::MakeTerrainSysytem);
    // Last, because it compiles shaders.
    result->technique = _makeTechnique(root["technique"].asString());
    return result;
}

}  // namespace zarvo::content::reader
