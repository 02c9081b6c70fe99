#pragma once

#include <memory>
#include <string>

#include "zarvo/content/reader/TypeReaderBase.h"
#include "zarvo/scene/Forward.h"

namespace Json {
class Value;
}
namespace zarvo::graphics::effect {
class EffectTechniqueBase;
class IEffectTechnique;
}  // namespace zarvo::graphics::effect
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// What the readers of map and panorama configurations share. They do all their work inside `read`,
/// and answer a document that cannot be used, for whatever reason, with the null data. Texts that
/// are not UTF-8 are left out, as if they were missing.
class ViewResultReaderBase : public TypeReaderBase {
public:
    /// Builds the bundle's technique of that name for one graphics back end.
    using TechniqueMaker = std::shared_ptr<graphics::effect::EffectTechniqueBase> (*)(
        const view::IRenderView& view, const std::string& name);
    /// Builds the terrain of a description in the bundle, with its option set but not initialised.
    using TerrainMaker = std::shared_ptr<scene::terrain::ITerrain> (*)(
        view::IRenderView& view, const Json::Value& description);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] std::shared_ptr<IObject> getNullData() const override { return _nullData; }

protected:
    ViewResultReaderBase(view::IRenderView& view, ContentType contentType,
                         TechniqueMaker makeTechnique, std::shared_ptr<IObject> nullData);

    /// Throws when the document cannot be used, as do the two below.
    [[nodiscard]] virtual std::shared_ptr<IObject> _makeViewResult(const Json::Value& root) = 0;

    /// From the document's "terrain" and the bundle's description that it names.
    [[nodiscard]] std::shared_ptr<scene::terrain::ITerrain> _makeTerrainSysytem(
        const Json::Value& terrain, TerrainMaker makeTerrain) const;
    [[nodiscard]] std::shared_ptr<graphics::effect::IEffectTechnique> _makeTechnique(
        const std::string& name) const;

private:
    [[nodiscard]] std::shared_ptr<IObject> _readDocument(const base::container::ByteArray& bytes);

    view::IRenderView& _view;
    const TechniqueMaker _techniqueMaker;
    const std::shared_ptr<IObject> _nullData;
};

}  // namespace zarvo::content::reader
