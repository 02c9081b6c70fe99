#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/app/config/ConfigBase.h"
#include "zarvo/geometry/label/Forward.h"

namespace zarvo::base::command {
class ICommand;
}

namespace zarvo::app::config {

class AppliedStyle;
namespace builder {
class StyleResult;
}
namespace uri {
class LabelTileUri;
}

/// The address of a label style's variant: `scale` goes in front of the file name's extension, if
/// it has one.
[[nodiscard]] std::string InsertLabelScale(std::string address, const std::string& scale);

/// The layers of a map. Enabling it requests their style files, and each layer is switched on when
/// its file has arrived or failed to. Disabling takes out all that the styles added.
class MapConfigBase : public ConfigBase {
public:
    ~MapConfigBase() override;

    /// The styles that at least one shape layer offers.
    [[nodiscard]] const std::set<std::string>& getStyleIds() const { return _styleIds; }
    /// Ignores a style that is not among `getStyleIds`. A layer without it shows "default".
    void changeStyle(const std::string& styleId);
    void changeLabelScale(const std::string& labelScale);

    /// Counts for the label tiles that are requested from now on.
    void setLabelLanguage(const std::string& language);
    /// Of the style files that have arrived.
    [[nodiscard]] std::vector<std::shared_ptr<geometry::label::policy::ILabelPolicy>>
    getLabelPolicies() const;
    /// Whether the label layer of that ID is here and its style has arrived.
    [[nodiscard]] bool hasLabelStyle(const std::string& layerId) const;

protected:
    /// `passSuffix` is added to the names of the passes that draw flat categories.
    MapConfigBase(IAppEngine* engine, view::IRenderView* view, std::string styleId,
                  std::string passSuffix);

private:
    struct StyledLayer : SceneLayer {
        LayerData::Styles styleUris{};
        std::shared_ptr<base::command::ICommand> styleLoad{};
        std::unique_ptr<AppliedStyle> style{};
    };
    using Layers = std::map<std::string, StyledLayer>;
    using StyleHandler = void (MapConfigBase::*)(StyledLayer&, const builder::StyleResult&);

    void _doInitialize(const ConfigData& data) override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    std::shared_ptr<scene::layer::ILayer> _makeLayer(const LayerData& data,
                                                     const Json::Value& entry) const override;
    std::shared_ptr<content::reader::ITypeReader> _makeReader(
        const std::string& name, const LayerData& data,
        const std::shared_ptr<scene::layer::ILayer>& layer) const override;

    void _makeShapeInfo(const LayerData& data);
    void _makeLabelInfo(const LayerData& data);
    void _bindLabelPasses() const;

    [[nodiscard]] std::string _getUri(const LayerData::Styles& styles) const;
    void _loadStyle(StyledLayer& target, const std::string& address, StyleHandler onLoaded);
    void _onLoadingCompleteShapeStyle(StyledLayer& target, const builder::StyleResult& file);
    void _onLoadingCompleteLabelStyle(StyledLayer& target, const builder::StyleResult& file);
    void _reloadStyles();

    std::set<std::string> _styleIds;
    std::string _styleId;
    std::string _labelScale = "@2x";
    const std::string _passSuffix;

    std::shared_ptr<content::reader::ITypeReader> _styleReader;
    Layers _shapeLayers;
    Layers _labelLayers;
    std::vector<std::shared_ptr<uri::LabelTileUri>> _labelTileUris;
};

class BaseMapConfig final : public MapConfigBase {
public:
    BaseMapConfig(IAppEngine* engine, view::IRenderView* view, std::string styleId)
        : MapConfigBase(engine, view, std::move(styleId), "") {}
};

/// Drawn above the base map, by passes of its own.
class OverlayMapConfig final : public MapConfigBase {
public:
    OverlayMapConfig(IAppEngine* engine, view::IRenderView* view, std::string styleId)
        : MapConfigBase(engine, view, std::move(styleId), "_overlay") {}
};

}  // namespace zarvo::app::config
