/*
 * Turns a map view's configuration into the app's record by reading the maps first, then making
 * the terrain and the technique. `ViewResultReaderBase` parses the document and calls
 * `_makeViewResult`; a standard exception thrown on the way ends there as a log line and the null
 * data.
 */
#include "zarvo/content/reader/JsonTypeReaderToViewResult.h"

#include <utility>

#include <json/value.h>

#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::content::reader {

// The base is built before `_makers`, so the null data has to come from the parameter.
JsonTypeReaderToViewResult::JsonTypeReaderToViewResult(view::IRenderView& view,
                                                       ContentType contentType,
                                                       TechniqueMaker makeTechnique,
                                                       const MapViewResultMakers& makers)
    : ViewResultReaderBase(view, std::move(contentType), makeTechnique, makers.makeNullData()),
      _makers(makers) {}

std::shared_ptr<base::object::IObject> JsonTypeReaderToViewResult::_makeViewResult(
    const Json::Value& root) {
    auto result = _makers.readMaps(root["maps"]);
    auto terrain = _makeTerrainSysytem(root["terrain"], _makers.makeTerrain);
    // Last, because it compiles shaders.
    auto technique = _makeTechnique(root["technique"].asString());
    _makers.setScene(*result, std::move(terrain), std::move(technique));
    return result;
}

}  // namespace zarvo::content::reader
