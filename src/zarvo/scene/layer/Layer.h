/*
 * Keeps the state that the kinds of layer share: the shapes by tile key, the links to terrain,
 * loader and policy, the level limits and flags, and one collector for what a frame shows. A frame
 * enters through the extractVisibleShape that takes the collector table; subclasses build theirs
 * from _refillCollector, which fills the layer's own collector, and _offerCollector, which passes
 * it on. The policy works on the layer from outside, through addShape, removeShape and
 * getContentTiles. Setters with a body here just store the value, so by themselves they load, drop
 * or announce nothing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/layer/IXgmLayer.h"
#include "zarvo/scene/layer/LayerEvent.h"
#include "zarvo/scene/layer/ResetPeriod.h"

namespace zarvo::scene::layer {

/// Implements ILayer for I, which is ILayer, IXgmLayer or IXgmSubLayer. A new layer is invisible
/// and disabled, and has a policy that loads nothing.
template <class I = ILayer>
class Layer : public base::event::EventDispatcherBase<I> {
public:
    using IShape = node::shape::IShape;

    Layer();
    // Others know a layer by its address, such as XgmLayer's table of sub-layers, and a copy would
    // be unknown to them. Deleting this also rules out moving.
    Layer(const Layer&) = delete;
    ~Layer() override;

    void registTerrain(const std::shared_ptr<terrain::ITerrain>& terrain) override {
        _terrain = terrain;
    }
    void unregistTerrain(const std::shared_ptr<terrain::ITerrain>& terrain) override;
    const std::shared_ptr<terrain::ITerrain>& getTerrain() const override { return _terrain; }

    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;
    void removeShape(const TileKey& key) override;
    // Hands out the table itself. Writing to it directly skips what the overrides of addShape and
    // removeShape do besides, such as sending events or keeping OrderedLayer's draw order in step.
    ContentTiles& getContentTiles() override { return _contentTiles; }
    const ContentTiles& getContentTiles() const override { return _contentTiles; }

    void extractVisibleShape(CollectorTable& collectors) override;
    void extractVisibleShape(traverser::IShapeCollector& collector) override;
    // The layer keeps ownership. Sub-layers read their parent's collector through this pointer, so
    // what they see is whatever the parent's last refill left in it.
    traverser::IShapeCollector* getShapeCollector() const override { return _collector.get(); }
    void setCheckFrustum(bool check) override;
    void setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) override;

    TileRequest makeLoadingOption(const TileKey& key) const override;
    const std::shared_ptr<ITileLoader>& getContentManager() const override {
        return _contentManager;
    }
    void setContentManager(const std::shared_ptr<ITileLoader>& manager) override {
        _contentManager = manager;
    }
    const ContentOption& getContentOption() const override { return _contentOption; }
    void setContentOption(const ContentOption& option) override { _contentOption = option; }
    const std::shared_ptr<terrain::TileUriFunc>& getContentUriFunc() const override {
        return _contentUriFunc;
    }
    void setContentUriFunc(const std::shared_ptr<terrain::TileUriFunc>& function) override;

    void setResetTime(std::int32_t milliseconds) override;
    const std::string& getCacheKey() const override { return _period.cacheKey; }
    void reset() override;
    void release() override;

    const std::shared_ptr<policy::ILayerPolicy>& getPolicy() const override { return _policy; }
    void setLayerPolicy(const std::shared_ptr<policy::ILayerPolicy>& policy) override;

    const std::string& getId() const override { return _id; }
    // XgmLayer files a sub-layer under the id it has when it is added, and the sub-layer's
    // destructor looks itself up by its current id, so the id has to be final before addSubLayer.
    void setId(const std::string& id) override { _id = id; }
    std::int32_t getZOrder() const override { return _zOrder; }
    void setZOrder(std::int32_t zOrder) override { _zOrder = zOrder; }
    std::int32_t getMaxLevel() const override { return _maxLevel; }
    void setMaxLevel(std::int32_t level) override { _maxLevel = level; }
    std::int32_t getMinLevel() const override { return _minLevel; }
    void setMinLevel(std::int32_t level) override { _minLevel = level; }
    const std::shared_ptr<physics::bound::IBoundingVolume>& getArea() const override {
        return _area;
    }
    void setArea(const std::shared_ptr<physics::bound::IBoundingVolume>& area) override;

    bool getCollisionable() const override { return _collisionable; }
    void setCollisionable(bool collisionable) override { _collisionable = collisionable; }
    bool getVisible() const override { return _visible; }
    void setVisible(bool visible) override { _visible = visible; }
    bool getEnable() const override { return _enabled; }
    void setEnable(bool enable) override;

protected:
    virtual void _doEnable();
    virtual void _doDisable();
    /// Reloads the content if a new reset period has begun.
    virtual void _checkResetTime();
    virtual void _makeCacheKey();

    /// Empties the layer's collector and, if the layer is enabled and visible, which it returns,
    /// fills it again.
    bool _refillCollector();
    /// Enters the layer's collector under its id, unless that is taken.
    void _offerCollector(CollectorTable& collectors) const;
    /// Null while the layer has no terrain.
    [[nodiscard]] std::shared_ptr<terrain::ITileSystem> _getTileSystem() const;
    void _announce(LayerEventType type, const TileKey& key = {});

    // Subclasses may choose the other style. It changes only how the start of a period is spelled
    // in the cache key, not when the period begins.
    ResetPeriod::Padding _cacheKeyPadding = ResetPeriod::Padding::Start;

private:
    // A released layer has no policy and so is not running, whatever its enabled flag says.
    [[nodiscard]] bool _isRunning() const { return _enabled && _terrain && _policy; }

    std::string _id;
    std::int32_t _zOrder = 0;
    std::int32_t _minLevel = 0;
    // Has no default here, unlike its neighbours, so the constructor must give it a value.
    std::int32_t _maxLevel;
    bool _collisionable = true;
    bool _visible = false;
    bool _enabled = false;
    std::shared_ptr<physics::bound::IBoundingVolume> _area;
    std::shared_ptr<terrain::ITerrain> _terrain;

    std::shared_ptr<ITileLoader> _contentManager;
    std::shared_ptr<terrain::TileUriFunc> _contentUriFunc;
    ContentOption _contentOption;
    std::int32_t _resetTime = 0;
    ResetPeriod _period;
    base::toolkit::Timer _periodTimer;

    ContentTiles _contentTiles;
    // Shared because the scene's collector table takes shared pointers.
    std::shared_ptr<traverser::IShapeCollector> _collector;
    /// Null after `release`.
    std::shared_ptr<policy::ILayerPolicy> _policy;
};

// The larger members are only declared in this header, and these three instantiations are promised
// to exist elsewhere. A Layer of another interface needs an explicit instantiation of its own, or
// it will not link.
extern template class Layer<ILayer>;
extern template class Layer<IXgmLayer>;
extern template class Layer<IXgmSubLayer>;

}  // namespace zarvo::scene::layer
