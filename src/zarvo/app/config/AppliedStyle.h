#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/OnOffSetAtTilting.h"
#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::view {
class IRenderView;
}
namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::config {

/// Puts the parts of one layer's style file into the view, and remembers them so that `remove` can
/// take them out again. The layer's configuration owns it and uses it on the frame thread.
class AppliedStyle {
public:
    using Policies = std::vector<std::shared_ptr<geometry::label::policy::ILabelPolicy>>;

    AppliedStyle(IAppEngine& engine, view::IRenderView& view,
                 std::shared_ptr<scene::layer::ILayer> layer);
    AppliedStyle(const AppliedStyle&) = delete;
    AppliedStyle& operator=(const AppliedStyle&) = delete;

    /// The layer's tiles are read again whenever one of the fonts arrives.
    void loadFonts(const builder::StyleResult& file);
    /// Under the layer's id, where the layer's reader looks for them.
    void addStylesSets(const builder::StyleResult& file);
    /// For a shape layer: gives each category its sub-layers, and a pass or a policy to draw them.
    void addSubLayers(const builder::StyleResult& file, const std::string& styleKey,
                      const std::string& passSuffix);
    /// For a label layer: gives each label category its policy.
    void addLabelPolicies(const builder::StyleResult& file);
    /// Hides what the style does not want at the camera's tilt, from now on.
    void followTilt(const builder::StyleResult& file);

    /// Must be called before it is destroyed.
    void remove();

    [[nodiscard]] const Policies& getLabelPolicies() const { return _policies; }

private:
    struct PassEntry {
        std::string passName;
        std::string layerName;
    };

    void _addShapeSubLayer(const builder::CategroryData& category, const std::string& name,
                           const std::string& passName);
    void _addLabelSubLayer(const builder::CategroryData& category);
    void _addPolicy(const builder::CategroryData& category, bool background);
    void _onLoadingCompleteFont(std::string fontName);
    void _removeStylesSets();
    void _removeSubLayers();

    IAppEngine& _engine;
    view::IRenderView& _view;
    const std::shared_ptr<scene::layer::ILayer> _layer;

    std::map<std::string, std::shared_ptr<std::function<void()>>> _fontCallbacks;
    std::shared_ptr<geometry::style::IStylesSet> _stylesSet;
    std::shared_ptr<geometry::style::ILabelStylesSet> _labelStylesSet;
    std::vector<PassEntry> _passEntries;
    std::vector<std::shared_ptr<scene::layer::ILayer>> _subLayers;
    std::vector<std::string> _labelSubLayerNames;
    Policies _policies;
    api::OnOffSetAtTilting _tiltSet;
};

}  // namespace zarvo::app::config
