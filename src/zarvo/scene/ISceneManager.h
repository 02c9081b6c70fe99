#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene {

/// The layers, terrain and camera of one render view, which owns it. Engine thread only.
class ISceneManager : public virtual base::event::IEventDispatcher {
public:
    using LayerTable = std::map<std::string, std::shared_ptr<layer::ILayer>>;

    virtual void initialize() = 0;
    virtual void release() = 0;

    /// Lets the terrain follow the camera; once per frame.
    virtual void update() = 0;

    /// Has every layer, in the order of addition, enter its visible shapes under its id.
    virtual void extractScene(CollectorTable& collectors) = 0;

    /// Connects the layer to terrain, content manager and camera. A terrain layer also supplies
    /// the terrain's heights.
    virtual void addLayer(const std::shared_ptr<layer::ILayer>& layer, bool isTerrainLayer) = 0;

    /// The layer is neither disabled nor released.
    virtual void removeLayer(const std::shared_ptr<layer::ILayer>& layer) = 0;
    virtual void removeLayer(const std::string& id) = 0;

    /// Also releases the terrain and leaves none.
    virtual void removeAllLayer() = 0;

    /// Empty for an unknown id.
    [[nodiscard]] virtual const std::shared_ptr<layer::ILayer>& getLayer(
        const std::string& id) const = 0;
    [[nodiscard]] virtual const LayerTable& getLayers() const = 0;

    virtual void resetAllLayer() = 0;
    virtual void enableAllLayer() = 0;
    virtual void disableAllLayer() = 0;

    [[nodiscard]] virtual const std::shared_ptr<layer::ITileLoader>& getContentManager() const = 0;
    virtual void setContentManager(const std::shared_ptr<layer::ITileLoader>& manager) = 0;

    [[nodiscard]] virtual const std::shared_ptr<terrain::ITerrain>& getTerrain() const = 0;
    virtual void setTerrain(const std::shared_ptr<terrain::ITerrain>& terrain) = 0;

    [[nodiscard]] virtual const std::shared_ptr<node::camera::ICamera>& getCamera() const = 0;
    virtual void setCamera(const std::shared_ptr<node::camera::ICamera>& camera) = 0;

    [[nodiscard]] virtual view::IRenderView* getRenderView() const = 0;
    virtual void setRenderView(view::IRenderView* view) = 0;
};

}  // namespace zarvo::scene
