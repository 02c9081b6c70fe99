/*
 * Keeps a layer's shapes by tile and leaves the choice of what is drawn to the current policy,
 * which knows the layer by plain pointer and is started and stopped with it. An extraction empties
 * the collector, checks the reload clock, lets the policy fill the collector and enters it under
 * the layer's id. The policy runs only while the layer is enabled and has a terrain, so `release`,
 * `unregistTerrain` and `setLayerPolicy` stop it before they drop the terrain or the policy.
 */
#include "zarvo/scene/layer/Layer.h"

#include <functional>
#include <utility>

#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TileLimits.h"
#include "zarvo/scene/traverser/ShapeCollector.h"

namespace zarvo::scene::layer {

template <class I>
Layer<I>::Layer()
    : _maxLevel(terrain::kMaxTileLevel),
      _area(std::make_shared<physics::bound::AxisAlignedBoundingBox>()),
      // Most layers draw a handful of renderables; the collector grows to what a layer draws and
      // keeps that room from frame to frame.
      _collector(std::make_shared<traverser::ShapeCollector>(0)),
      _policy(factory::LayerFactory::CreateEmptyLayerPolicy()) {
    _policy->setLayer(this);
}

template <class I>
Layer<I>::~Layer() {
    // Someone else may hold the policy, whose loads must not land in a dead layer.
    if (_isRunning()) _policy->disable();
}

template <class I>
void Layer<I>::unregistTerrain(const std::shared_ptr<terrain::ITerrain>&) {
    // In this order, because the policy is stopped only while there is a terrain.
    setEnable(false);
    _terrain.reset();
}

template <class I>
void Layer<I>::addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    // The arguments may refer to the entry that is about to go.
    ContentTiles::value_type entry(key, shape);
    // A virtual call, so that a derived layer also clears what it has noted about the shape being
    // replaced.
    removeShape(entry.first);
    _contentTiles.insert(std::move(entry));
}

template <class I>
void Layer<I>::removeShape(const TileKey& key) {
    if (const auto tile = _contentTiles.find(key); tile != _contentTiles.end()) {
        _contentTiles.erase(tile);
    }
}

template <class I>
void Layer<I>::extractVisibleShape(CollectorTable& collectors) {
    _refillCollector();
    _offerCollector(collectors);
}

template <class I>
void Layer<I>::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (_policy) _policy->extractVisibleShape(collector);
}

// Empties the collector even when the layer is disabled or hidden, so that shapes of an earlier
// frame are not drawn again. The result tells whether the policy was asked.
template <class I>
bool Layer<I>::_refillCollector() {
    _collector->reset();
    if (!_enabled || !_visible) return false;
    _checkResetTime();
    extractVisibleShape(*_collector);
    return true;
}

template <class I>
void Layer<I>::_offerCollector(CollectorTable& collectors) const {
    // An id that is already in the table keeps its collector, and this layer's is then left out.
    // An empty collector is entered too.
    collectors.try_emplace(_id, _collector);
}

template <class I>
void Layer<I>::setCheckFrustum(bool check) {
    _collector->checkFrustum(check);
}

template <class I>
void Layer<I>::setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) {
    _collector->setCamera(camera);
}

template <class I>
TileRequest Layer<I>::makeLoadingOption(const TileKey& key) const {
    // Without an address function no request can be built, so this throws instead of returning an
    // empty one.
    if (!_contentUriFunc) throw std::bad_function_call();
    return {.uri = (*_contentUriFunc)(key, _period.cacheKey),
            .contentType = _contentOption.contentType,
            .priority = static_cast<base::invoke::Priority>(_contentOption.priority),
            .tileKey = key,
            .queueName = _contentOption.queueName,
            .diskCacheType = _contentOption.diskCacheType,
            .useMemoryCache = _contentOption.useMemoryCache};
}

template <class I>
void Layer<I>::setContentUriFunc(const std::shared_ptr<terrain::TileUriFunc>& function) {
    _contentUriFunc = function;
    _announce(LayerEventType::ContentUriChanged);
}

// Tiles that are already loaded stay; the new key shows only in requests made from now on.
template <class I>
void Layer<I>::setResetTime(std::int32_t milliseconds) {
    _resetTime = milliseconds;
    _makeCacheKey();
    _periodTimer.start();
}

template <class I>
void Layer<I>::_checkResetTime() {
    // With 400 remaining, an elapsed time of 400 still does nothing and 401 starts the next
    // period. A reset time of zero or less switches the check off.
    if (_resetTime <= 0 || _periodTimer.getElapsedTime() <= _period.remaining) return;
    // The timer and the key are renewed before the reset, so that the requests it leads to carry
    // the new period's key.
    _periodTimer.start();
    _makeCacheKey();
    reset();
}

template <class I>
void Layer<I>::_makeCacheKey() {
    _period = _resetTime > 0 ? ResetPeriod::Current(_resetTime, _cacheKeyPadding) : ResetPeriod();
}

template <class I>
void Layer<I>::reset() {
    if (!_isRunning()) return;
    _collector->reset();
    _policy->reset();
}

template <class I>
void Layer<I>::release() {
    // Must come first: once the terrain is gone, `setEnable` returns before it reaches the policy,
    // which would then keep running.
    setEnable(false);
    _contentManager.reset();
    _terrain.reset();
    _policy.reset();
}

// The new policy must not be null. It learns its layer before it is enabled, and the old one is
// stopped while it is still the current one.
template <class I>
void Layer<I>::setLayerPolicy(const std::shared_ptr<policy::ILayerPolicy>& policy) {
    if (_isRunning()) _policy->disable();
    _policy = policy;
    _policy->setLayer(this);
    if (_isRunning()) _policy->enable();
}

template <class I>
void Layer<I>::setArea(const std::shared_ptr<physics::bound::IBoundingVolume>& area) {
    _area->fromExtremes(area->getMin(), area->getMax());
}

template <class I>
void Layer<I>::setEnable(bool enable) {
    // The flag is stored in any case. If it does not change, or there is no terrain, the policy is
    // left alone and no event is sent.
    if (std::exchange(_enabled, enable) == enable || !_terrain) return;
    if (enable) {
        _collector->reset();
        _doEnable();
        _announce(LayerEventType::Enabled);
    } else {
        _doDisable();
        // Emptied after the policy has stopped and before the event goes out, so that listeners
        // find no shapes left in the collector.
        _collector->reset();
        _announce(LayerEventType::Disabled);
    }
}

template <class I>
void Layer<I>::_doEnable() {
    // The policy is null once the layer has been released.
    if (_policy) _policy->enable();
}

template <class I>
void Layer<I>::_doDisable() {
    if (_policy) _policy->disable();
}

template <class I>
std::shared_ptr<terrain::ITileSystem> Layer<I>::_getTileSystem() const {
    return _terrain ? _terrain->getTileSystem() : nullptr;
}

template <class I>
void Layer<I>::_announce(LayerEventType type, const TileKey& key) {
    LayerEvent event(this, type);
    event.tileKey = key;
    // The base class depends on the template parameter, so `dispatch` is found only through
    // `this`.
    this->dispatch(event);
}

// The members are defined in this source file, so other sources can link only against the
// instances listed here; a layer over another interface needs a line of its own.
template class Layer<ILayer>;
template class Layer<IXgmLayer>;
template class Layer<IXgmSubLayer>;

}  // namespace zarvo::scene::layer
