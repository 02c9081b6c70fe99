#pragma once

#include "zarvo/content/reader/ViewResultReaderBase.h"

namespace zarvo::content::reader {

/// How the app that shows a map view makes its record of the view's configuration. The reader
/// makes the terrain and the technique in between, so that a document that cannot be used costs
/// no shader compilation.
struct MapViewResultMakers {
    /// What a document that cannot be used becomes.
    std::shared_ptr<base::object::IObject> (*makeNullData)() = nullptr;
    /// A new record of the document's "maps"; throws when the document cannot be used.
    std::shared_ptr<base::object::IObject> (*readMaps)(const Json::Value& maps) = nullptr;
    /// The terrain of the bundle's description that the document names.
    ViewResultReaderBase::TerrainMaker makeTerrain = nullptr;
    /// Gives a record of `readMaps` its terrain and technique.
    void (*setScene)(base::object::IObject& result,
                     std::shared_ptr<scene::terrain::ITerrain> terrain,
                     std::shared_ptr<graphics::effect::IEffectTechnique> technique) = nullptr;
    /// The technique of the bundle on OpenGL ES and on Metal.
    ViewResultReaderBase::TechniqueMaker makeTechnique = nullptr;
    ViewResultReaderBase::TechniqueMaker makeMetalTechnique = nullptr;
};

/// Reads a map view's configuration into the record of the app's makers.
class JsonTypeReaderToViewResult : public ViewResultReaderBase {
public:
    JsonTypeReaderToViewResult(view::IRenderView& view, ContentType contentType,
                               TechniqueMaker makeTechnique, const MapViewResultMakers& makers);

private:
    std::shared_ptr<IObject> _makeViewResult(const Json::Value& root) override;

    const MapViewResultMakers _makers;
};

}  // namespace zarvo::content::reader
