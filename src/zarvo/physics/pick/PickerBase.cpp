/*
 * Runs a pick from a screen point or ray to the Picked event. The overloads all end in _pick(),
 * which empties the one hit list, lets the subclass walk the layers through _searchLayer(), then
 * tells the layer that was hit. The returned list belongs to the picker and is refilled by the
 * next pick, so read it before picking again.
 */
#include "zarvo/physics/pick/PickerBase.h"

#include <limits>
#include <utility>

#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/pick/Collisions.h"
#include "zarvo/physics/pick/IPickScene.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::physics::pick {

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::max();

}  // namespace

PickerBase::PickerBase(const view::IRenderView* view, std::shared_ptr<const IPickScene> scene)
    : _view(view), _scene(std::move(scene)), _hits(std::make_shared<Collisions>(1)) {}

const std::shared_ptr<ICollisions>& PickerBase::pickScreenPoint(const Vector2d& point,
                                                                const std::string& layer,
                                                                std::int32_t parameter) {
    return pickRay(_updateRay(point), layer, parameter);
}

const std::shared_ptr<ICollisions>& PickerBase::pickScreenPoint(
    const Vector2d& point, const std::vector<std::string>& layers, std::int32_t parameter) {
    return pickRay(_updateRay(point), layers, parameter);
}

const std::shared_ptr<ICollisions>& PickerBase::pickRay(const Rayd& ray, const std::string& layer,
                                                        std::int32_t parameter) {
    // A copy, because the name may be that of the hit list, which the pick empties.
    const std::string layers[] = {layer};
    return _pick(ray, layers, parameter);
}

const std::shared_ptr<ICollisions>& PickerBase::pickRay(const Rayd& ray,
                                                        const std::vector<std::string>& layers,
                                                        std::int32_t parameter) {
    return _pick(ray, layers, parameter);
}

// Stores the ray in _ray, so getRay() gives the ray of the last screen pick; a pick by ray leaves
// it unchanged.
const Rayd& PickerBase::_updateRay(const Vector2d& point) {
    _view->unproject(_ray, point);
    return _ray;
}

const std::shared_ptr<ICollisions>& PickerBase::_pick(const Rayd& ray,
                                                      std::span<const std::string> layers,
                                                      std::int32_t parameter) {
    _hits->reset();
    _hits->setScreenPoint(ray.screenPoint);
    Intersectiond::ClippingFar = kUnlimited;

    _doPickRay(ray, layers);
    // A pick that hits nothing fires no event; the caller sees just the empty list.
    if (_fireEvent && _hasHit()) _fireEvents(parameter);
    // Every ray test reads the limit, so it is left unlimited whatever the listeners did.
    Intersectiond::ClippingFar = kUnlimited;
    return _hits;
}

// An unknown or non-collisionable layer counts as no hit, so the search moves on to the next one.
bool PickerBase::_searchLayer(const Rayd& ray, const std::string& name) {
    const auto layer = _scene->getPickLayer(name);
    if (!layer || !layer->getCollisionable()) return false;

    Collision& best = *_hits->getCollision(0);
    bool anyHit = false;
    _scene->collectPhysicsModels(name, _models);
    for (const IPhysicsModel* model : _models) {
        Collision hit;
        if (!model->intersectRay(hit, ray)) continue;
        anyHit = true;
        // The strict comparison lets the earlier of two equal hits win: distances 12, 8, 8, 10
        // keep 12, then the first 8, and refuse the rest. The old distance is read only if the
        // count says there is a hit. An infinite distance is never kept, yet the method still
        // returns true.
        if (hit.distance < (_hasHit() ? best.distance : kUnlimited)) {
            best = std::move(hit);
            _hits->setCollisionCount(1);
            // _fireEvents() finds the layer to notify by this id, so it must change together with
            // the best hit.
            _hits->setLayer(layer->getId());
        }
    }
    return anyHit;
}

void PickerBase::_fireEvents(std::int32_t parameter) {
    // Held by value, since a listener may remove the layer.
    if (const auto layer = _scene->getPickLayer(_hits->getLayer())) {
        layer->dispatch(base::event::Event(this, PickEvent::Picked, parameter), _hits);
    }
}

}  // namespace zarvo::physics::pick
