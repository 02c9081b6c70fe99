/*
 * Shows an arrow for each spot of the current panorama result and turns a completed press on one
 * into a request for the next panorama. Panorama-changed events decide when the arrows are removed
 * and rebuilt, while picks on the shape layer drive the pressed look and the request. Both paths
 * meet in the arrow map, whose key is the spot's index in the result. The layers are made on
 * initialisation, but events are heard only between enabling and disabling.
 */
#include "zarvo/panorama/app/api/VialookTransitionGuiManager.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/CommonFunc.h"
#include "zarvo/app/api/InteractionOptions.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/event/PanoramaEvent.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/scene/node/shape/VialookArrowShape.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/pick/ICollisions.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/LayerEvent.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using ChangeCode = VialookSceneManager::ChangeCode;
using scene::node::shape::VialookArrowShape;

// Enabling and disabling a layer must name the same pass: the arrows' layer uses this one, the
// other layer the sprite pass.
constexpr const char* kShapePass = "shape";
constexpr const char* kSpritePass = "sprite";

/// The arrows are pressed like buttons, and keep their finger from the gestures.
constexpr InteractionOptions kArrowInteraction{.consumeTouch = true,
                                               .cancelOnLeave = true,
                                               .singleTouchOnly = true,
                                               .blockSelection = true,
                                               .draggable = false};
// Differs from the arrows' options only in allowing drags.
constexpr InteractionOptions kGuiInteraction{.consumeTouch = true,
                                             .cancelOnLeave = true,
                                             .singleTouchOnly = true,
                                             .blockSelection = true,
                                             .draggable = true};

// Null when the view has no manager, or that manager no event manager, so callers have to test the
// result before subscribing.
std::shared_ptr<base::event::IEventDispatcher> panoramaEventsOf(const IAppEngine& engine,
                                                                const view::IRenderView& view) {
    const auto viewManager = engine.getViewManager(view);
    const auto events = viewManager ? viewManager->getAppEventManager() : nullptr;
    return events ? events->getEventDispatcher(event::EventCategory::Panorama) : nullptr;
}

}  // namespace

VialookTransitionGuiManager::~VialookTransitionGuiManager() = default;

void VialookTransitionGuiManager::_doInitialize() {
    _shapeLayer = MakeSpriteLayer(*_engine, *_view, GetName() + "_shapeLayer", kArrowInteraction);
    _shapeLayer->setZOrder(kShapeLayerOrder);
    _guiLayer = MakeSpriteLayer(*_engine, *_view, GetName() + "_guiLayer", kGuiInteraction);
    _guiLayer->setZOrder(kGuiLayerOrder);
}

void VialookTransitionGuiManager::_doEnable() {
    EnableLayer(*_view, *_shapeLayer, kShapePass);
    EnableLayer(*_view, *_guiLayer, kSpritePass);
    _pickHandler = _shapeLayer->subscribe(scene::layer::LayerEventType::Picked, this,
                                          &VialookTransitionGuiManager::_onPicked);
    // Without a dispatcher the layers are still enabled, but no panorama change is heard and so no
    // arrows are made.
    if (const auto events = panoramaEventsOf(*_engine, *_view)) {
        _panoramaUpdateHandler = events->subscribe(event::PanoramaEventType::PanoramaChanged, this,
                                                   &VialookTransitionGuiManager::_onVialookUpdated);
    }
}

void VialookTransitionGuiManager::_doDisable() {
    DisableLayer(*_view, *_shapeLayer, kShapePass);
    DisableLayer(*_view, *_guiLayer, kSpritePass);
    _pickHandler.reset();
    _panoramaUpdateHandler.reset();
    // The touch that pressed an arrow ends unheard, as the touch interaction forgets it too.
    for (const auto& [index, arrow] : _arrowShapes) {
        if (arrow.second->isPressed()) arrow.second->setPressed(false);
    }
}

void VialookTransitionGuiManager::_doRelease() {
    // The arrows hold the view, which goes with the manager.
    _removeArrows();
}

void VialookTransitionGuiManager::_onVialookUpdated(const base::event::Event& event) {
    // These three outcomes leave the shown panorama's spots as they were, so the arrows stay. Any
    // other code clears them.
    switch (static_cast<ChangeCode>(event.argument)) {
        case ChangeCode::NoSuchEntry:
        case ChangeCode::Refused:
        case ChangeCode::MoveFinished: return;
        default: break;
    }
    _removeArrows();
    _view->needDrawingAtNextFrame();
    // An earlier panorama ends up without arrows: getResultData() still holds the result of the
    // last request by id, whose spots belong to another place. The redraw asked for above makes
    // the removal visible in this case too.
    if (static_cast<ChangeCode>(event.argument) != ChangeCode::Current) return;
    _makeArrows();
    _view->needDrawingAtNextFrame();
}

void VialookTransitionGuiManager::_removeArrows() {
    for (const auto& [index, arrow] : _arrowShapes) {
        // The layer finds a shape by its node's key, so the map can be cleared only after this
        // loop.
        if (_shapeLayer) _shapeLayer->removeShape(arrow.first->getKey());
    }
    _arrowShapes.clear();
}

void VialookTransitionGuiManager::_makeArrows() {
    const auto scenes = VialookSceneManager::Get(_engine, _view);
    const auto result = scenes ? scenes->getResultData() : nullptr;
    // No manager or no result yet means no arrows, as the caller has already removed the old ones.
    if (!result) return;
    // A copy, since a listener may replace the result.
    const content::data::VialookResult::Spots spots = result->getSpots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const content::data::VialookSpot& spot = *spots[i];
        const auto index = static_cast<std::int32_t>(i);
        // The index ties everything together: for the third spot, i = 2, the arrow is given 2, its
        // node gets column 2 and the map entry has key 2. A pick whose first tag is 2 then finds
        // this arrow.
        auto arrow = std::make_shared<VialookArrowShape>(_view, static_cast<float>(spot.getAngle()),
                                                         static_cast<std::uint32_t>(index));
        arrow->setSpotData(spot.getPanoId(), spot.getPosition());
        auto keyNode =
            scene::factory::ShapeFactory::CreatePartitionNode(physics::BoundType::Largest);
        // Level and row are constant, so the column alone keeps the keys distinct within the
        // layer.
        keyNode->setKey({.level = 0, .row = 0, .column = index});
        _shapeLayer->addShape(keyNode->getKey(), arrow);
        // Comes after addShape, since the moves leave both local pointers empty.
        _arrowShapes.insert_or_assign(index, Arrow(std::move(keyNode), std::move(arrow)));
    }
}

void VialookTransitionGuiManager::_onPicked(const base::event::Event& event,
                                            const std::shared_ptr<IObject>& hits) {
    const auto* collisions = dynamic_cast<const physics::pick::ICollisions*>(hits.get());
    // Hits on other layers are dropped, because their tags could equal an arrow's index by chance.
    // The cast gives null for a missing or different payload, which ends here as well.
    if (!collisions || !_shapeLayer || collisions->getLayer() != _shapeLayer->getId()) return;
    if (collisions->getCollisionCount() == 0) return;
    const auto& chunk = collisions->getCollision(0)->chunk;
    if (!chunk) return;
    // A tag that matches no current arrow, such as one from a longer, already replaced set, is
    // ignored.
    const auto found = _arrowShapes.find(static_cast<std::int32_t>(chunk->getTagInfo(0)));
    if (found == _arrowShapes.end()) return;
    // Held, since walking on may replace the arrows.
    const std::shared_ptr<VialookArrowShape> arrow = found->second.second;

    switch (static_cast<TouchAction>(event.argument)) {
        case TouchAction::Press: arrow->setPressed(true); break;
        case TouchAction::End:
            arrow->setPressed(false);
            if (const auto scenes = VialookSceneManager::Get(_engine, _view)) {
                // With an empty or "0" id the scene manager searches around the spot's position
                // instead. If it is busy it refuses the request, and the arrows stay for another
                // try.
                scenes->requestNextVialook(arrow->getSpotPanoId(), arrow->getSpotCoord());
            }
            break;
        // Restores the look without requesting anything, so an abandoned press does not move the
        // view.
        case TouchAction::Cancel: arrow->setPressed(false); break;
        default: break;
    }
}

}  // namespace zarvo::app::api
