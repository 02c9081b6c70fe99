#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/scene/ISceneManager.h"

namespace zarvo::scene {

/// Keeps a scene's layers, terrain and camera connected to each other. It starts with a perspective
/// camera and a placeholder terrain, and asks the terrain to update whenever the camera changes.
class SceneManagerBase : public base::event::EventDispatcherBase<ISceneManager> {
public:
    explicit SceneManagerBase(view::IRenderView* view);

    void release() override;

    void addLayer(const std::shared_ptr<layer::ILayer>& layer, bool isTerrainLayer) override;
    void removeLayer(const std::shared_ptr<layer::ILayer>& layer) override;
    void removeLayer(const std::string& id) override;
    void removeAllLayer() override;
    const std::shared_ptr<layer::ILayer>& getLayer(const std::string& id) const override;
    const LayerTable& getLayers() const override { return _layersById; }

    void resetAllLayer() override;
    void enableAllLayer() override { _enableLayers(true); }
    void disableAllLayer() override { _enableLayers(false); }

    const std::shared_ptr<layer::ITileLoader>& getContentManager() const override {
        return _contentManager;
    }
    void setContentManager(const std::shared_ptr<layer::ITileLoader>& manager) override {
        _contentManager = manager;
    }
    const std::shared_ptr<terrain::ITerrain>& getTerrain() const override { return _terrain; }
    void setTerrain(const std::shared_ptr<terrain::ITerrain>& terrain) override {
        _terrain = terrain;
    }
    const std::shared_ptr<node::camera::ICamera>& getCamera() const override { return _camera; }
    void setCamera(const std::shared_ptr<node::camera::ICamera>& camera) final;
    view::IRenderView* getRenderView() const override { return _view; }
    void setRenderView(view::IRenderView* view) override { _view = view; }

    /// The camera has moved: the terrain's next update recomputes its tiles.
    void onCameraUpdated();

protected:
    using Layers = std::vector<std::shared_ptr<layer::ILayer>>;

    /// In the order of addition, including those whose id a later layer has taken.
    [[nodiscard]] const Layers& _getDrawList() const { return _drawList; }

private:
    /// In id order; a copy, since a layer's listeners may add or remove layers.
    [[nodiscard]] Layers _namedLayers() const;
    void _enableLayers(bool enable);
    void _releaseTerrain();

    view::IRenderView* _view;
    std::shared_ptr<layer::ITileLoader> _contentManager;
    std::shared_ptr<node::camera::ICamera> _camera;
    std::shared_ptr<terrain::ITerrain> _terrain;
    LayerTable _layersById;
    Layers _drawList;
    base::event::Subscription _onCameraUpdated;
};

}  // namespace zarvo::scene
