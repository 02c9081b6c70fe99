/*
 * Turns the pick results of scene layers into application events. listenTo subscribes a dispatcher
 * to a layer, onPicked filters what arrives, and _dispatchHits of the derived class copies the
 * hits into one record and sends it to the dispatcher's own listeners. Label and terrain
 * dispatchers look up their layer once, on construction.
 */
#include "zarvo/app/event/EventDispatchers.h"

#include "zarvo/app/event/PickEvents.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/physics/pick/ICollisions.h"
#include "zarvo/physics/pick/IPicker.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::event {
namespace {

using physics::pick::Collision;
using physics::pick::ICollisions;

/// The bare ground is hit without a chunk.
std::string nameOf(const Collision& hit) {
    return hit.chunk ? hit.chunk->getName() : std::string();
}

template <typename Record>
void dispatchSurfaceHits(base::event::IEventDispatcher& sender, const ICollisions& hits,
                         int tapKind) {
    Record record(&sender, PickEventType::Picked, tapKind);
    for (std::uint32_t index = 0; index < hits.getCollisionCount(); ++index) {
        const auto& hit = *hits.getCollision(index);
        record.add({.id = hit.id, .name = nameOf(hit), .impactPosition = hit.position});
    }
    // The layer name and the screen point belong to the pick as a whole, so they are set once and
    // not for each hit.
    record.setLayerName(hits.getLayer());
    record.setScreenPoint(hits.getScreenPoint());
    sender.dispatch(record);
}

}  // namespace

void PickEventDispatcher::listenTo(scene::layer::ILayer* layer) {
    // The old subscription goes before the null check, so passing null stops the following
    // altogether.
    _onPicked.reset();
    if (!layer) return;
    _onPicked =
        layer->subscribe(physics::pick::PickEvent::Picked, this, &PickEventDispatcher::onPicked);
}

void PickEventDispatcher::onPicked(const base::event::Event& event,
                                   const std::shared_ptr<IObject>& payload) {
    // The cast gives null for a missing payload as well as for one of another type.
    const auto* hits = dynamic_cast<const ICollisions*>(payload.get());
    // _dispatchHits can count on at least one hit here. The event's argument goes along as the
    // kind of tap.
    if (hits && hits->getCollisionCount() > 0) _dispatchHits(*hits, event.argument);
}

void PickEventDispatcher::clear() {
    EventDispatcherBase::clear();
    // Otherwise the layer would still call onPicked after the listeners have gone. Only another
    // listenTo resumes the picks.
    _onPicked.reset();
}

MapLabelEventDispatcher::MapLabelEventDispatcher(const view::IRenderView& view) {
    const auto& geometry = view.getGeometryManager();
    if (!geometry) return;
    // The label manager's id serves as the id of the layer to follow. Without a geometry manager
    // no layer is followed.
    listenTo(view.getSceneManager()->getLayer(geometry->getLabelManager()->getId()).get());
}

void MapLabelEventDispatcher::_dispatchHits(const ICollisions& hits, int tapKind) {
    // Labels do not share dispatchSurfaceHits because their hits also carry a group, a type and a
    // pixel offset, and their record gets no layer name.
    MapLabelAppEvent record(this, PickEventType::Picked, tapKind);
    for (std::uint32_t index = 0; index < hits.getCollisionCount(); ++index) {
        const auto& hit = *hits.getCollision(index);
        record.add({.id = hit.id,
                    .name = nameOf(hit),
                    .groupId = hit.groupId,
                    .type = hit.type,
                    .position = hit.position,
                    .pixelOffset = hit.pixelOffset});
    }
    record.setScreenPoint(hits.getScreenPoint());
    dispatch(record);
}

MapTerrainEventDispatcher::MapTerrainEventDispatcher(const view::IRenderView& view) {
    // This is the terrain at the time of construction. When the view gets another one, the
    // dispatcher has to be made anew or pointed at the new layer with listenTo.
    if (const auto& terrain = view.getSceneManager()->getTerrain()) {
        listenTo(terrain->getTerrainLayer().get());
    }
}

void MapTerrainEventDispatcher::_dispatchHits(const ICollisions& hits, int tapKind) {
    dispatchSurfaceHits<MapTerrainAppEvent>(*this, hits, tapKind);
}

void MapObjectEventDispatcher::_dispatchHits(const ICollisions& hits, int tapKind) {
    dispatchSurfaceHits<MapObjectAppEvent>(*this, hits, tapKind);
}

}  // namespace zarvo::app::event
