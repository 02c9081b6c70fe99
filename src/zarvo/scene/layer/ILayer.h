#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/physics/Forward.h"
#include "zarvo/physics/pick/IPickScene.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/layer/ITileLoader.h"
#include "zarvo/scene/terrain/TileUriFunc.h"

namespace zarvo::scene::layer {

struct ContentOption;

/// The shapes that a layer holds, by tile.
using ContentTiles = std::map<TileKey, std::shared_ptr<node::shape::IShape>>;

/// One named, drawable slice of a scene: a kind of map tile or a set of map objects. Its policy
/// fills it and chooses what is drawn; it sends the events of LayerEventType. Engine thread only.
class ILayer : public virtual base::event::IEventDispatcher, public physics::pick::IPickLayer {
public:
    virtual void registTerrain(const std::shared_ptr<terrain::ITerrain>& terrain) = 0;

    /// Disables the layer and drops its terrain.
    virtual void unregistTerrain(const std::shared_ptr<terrain::ITerrain>& terrain) = 0;
    [[nodiscard]] virtual const std::shared_ptr<terrain::ITerrain>& getTerrain() const = 0;

    /// Replaces the shape held under the key.
    virtual void addShape(const TileKey& key,
                          const std::shared_ptr<node::shape::IShape>& shape) = 0;
    virtual void removeShape(const TileKey& key) = 0;
    [[nodiscard]] virtual ContentTiles& getContentTiles() = 0;
    [[nodiscard]] virtual const ContentTiles& getContentTiles() const = 0;

    /// Refills the layer's own collector and enters it under the layer's id, unless that is taken.
    virtual void extractVisibleShape(CollectorTable& collectors) = 0;
    virtual void extractVisibleShape(traverser::IShapeCollector& collector) = 0;
    [[nodiscard]] virtual traverser::IShapeCollector* getShapeCollector() const = 0;
    virtual void setCheckFrustum(bool check) = 0;
    virtual void setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) = 0;

    /// The request for one tile; needs an address function.
    [[nodiscard]] virtual TileRequest makeLoadingOption(const TileKey& key) const = 0;

    [[nodiscard]] virtual const std::shared_ptr<ITileLoader>& getContentManager() const = 0;
    virtual void setContentManager(const std::shared_ptr<ITileLoader>& manager) = 0;
    [[nodiscard]] virtual const ContentOption& getContentOption() const = 0;
    virtual void setContentOption(const ContentOption& option) = 0;
    [[nodiscard]] virtual const std::shared_ptr<terrain::TileUriFunc>& getContentUriFunc()
        const = 0;
    virtual void setContentUriFunc(const std::shared_ptr<terrain::TileUriFunc>& function) = 0;

    /// Reloads the content once per period of the wall clock; 0 for never.
    virtual void setResetTime(std::int32_t milliseconds) = 0;

    /// Names the current reset period; it is appended to every tile address.
    [[nodiscard]] virtual const std::string& getCacheKey() const = 0;

    /// Drops the content of an enabled layer and loads it again.
    virtual void reset() = 0;
    virtual void release() = 0;

    [[nodiscard]] virtual const std::shared_ptr<policy::ILayerPolicy>& getPolicy() const = 0;
    virtual void setLayerPolicy(const std::shared_ptr<policy::ILayerPolicy>& policy) = 0;

    [[nodiscard]] const std::string& getId() const override = 0;
    virtual void setId(const std::string& id) = 0;
    [[nodiscard]] virtual std::int32_t getZOrder() const = 0;
    virtual void setZOrder(std::int32_t zOrder) = 0;
    [[nodiscard]] virtual std::int32_t getMaxLevel() const = 0;
    virtual void setMaxLevel(std::int32_t level) = 0;
    [[nodiscard]] virtual std::int32_t getMinLevel() const = 0;
    virtual void setMinLevel(std::int32_t level) = 0;

    [[nodiscard]] virtual const std::shared_ptr<physics::bound::IBoundingVolume>& getArea()
        const = 0;

    /// Copies the volume's corners.
    virtual void setArea(const std::shared_ptr<physics::bound::IBoundingVolume>& area) = 0;

    [[nodiscard]] bool getCollisionable() const override = 0;
    virtual void setCollisionable(bool collisionable) = 0;
    [[nodiscard]] virtual bool getVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual bool getEnable() const = 0;

    /// Starts or stops the policy, provided that a terrain is registered.
    virtual void setEnable(bool enable) = 0;
};

}  // namespace zarvo::scene::layer
