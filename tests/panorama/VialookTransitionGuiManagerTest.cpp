/*
 * Drives the panorama arrows from outside: a test shows one panorama, then feeds the gui manager
 * scene change events or picks on its shape layer. The outcome is read from the arrow list, the
 * layer's content tiles and the events heard. Each test begins with show, which leaves events
 * empty, so what is found there later comes from the test's own steps. Arrow identity counts as
 * much as the number of arrows, since it tells kept arrows from newly built ones.
 */
#include <gtest/gtest.h>

#include "tests/panorama/StreetPanoramaTest.h"
#include "zarvo/app/api/InteractionOptions.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/VialookTransitionGuiManager.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/scene/node/shape/VialookArrowShape.h"
#include "zarvo/physics/pick/Collisions.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/LayerEvent.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/terrain/ITileNode.h"

namespace zarvo::test {
namespace {

using app::api::TouchAction;
using app::api::VialookLookAt;
using app::api::VialookSceneManager;
using app::api::VialookTransitionGuiManager;
using ChangeCode = VialookSceneManager::ChangeCode;

class VialookTransitions : public StreetPanoramaTest {
protected:
    VialookTransitionGuiManager& transitions() { return manager<VialookTransitionGuiManager>(); }

    // Waits for the move to end, then drops the events it caused. A failed ASSERT returns only
    // from this helper: the test body still goes on, with events not cleared.
    void show(int index) {
        manager<VialookSceneManager>().requestVialook(panorama(index).id, positionOf(index),
                                                      {.type = VialookLookAt::Type::PanTilt});
        ASSERT_TRUE(finishMove());
        events.clear();
    }
    /// As the scene manager tells of a change of the panorama shown.
    void announce(ChangeCode code) {
        const auto dispatcher =
            engine()->getViewManager(view())->getAppEventManager()->getEventDispatcher(
                app::event::EventCategory::Panorama);
        // The event carries the code as a 32-bit integer, hence the cast. Nothing is requested
        // from the scene manager, so a test can announce Refused or Past without a move.
        dispatcher->dispatch(app::event::VialookEvent(
            dispatcher.get(), app::event::PanoramaEventType::PanoramaChanged,
            static_cast<std::int32_t>(code)));
    }
    /// As the touch interaction manager tells of a finger on an arrow's pick geometry.
    void touch(const scene::node::shape::VialookArrowShape& arrow, TouchAction action,
               const std::string& layer) {
        const auto hits = std::make_shared<physics::pick::Collisions>(1);
        hits->setCollisionCount(1);
        // Beyond the layer id, the arrow's first chunk is all the hit is given, so the arrow has
        // to be found through it.
        hits->getCollision(0)->chunk = arrow.getMeshes().front()->getChunks().front();
        hits->setLayer(layer);
        transitions().getShapeLayer()->dispatch(
            scene::layer::LayerEvent(nullptr, scene::layer::LayerEventType::Picked,
                                     static_cast<std::int32_t>(action)),
            hits);
    }
};

TEST_F(VialookTransitions, GivesEveryNeighbourAnArrowUnderItsPlaceInTheSpotList) {
    show(2);
    const auto& spots = manager<VialookSceneManager>().getResultData()->getSpots();
    // A fixed count keeps the loop below from passing on an empty list.
    ASSERT_EQ(spots.size(), 2U);
    const auto& arrows = transitions().getArrows();
    ASSERT_EQ(arrows.size(), spots.size());
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(spots.size()); ++i) {
        const auto& [keyNode, arrow] = arrows.at(i);
        EXPECT_EQ(keyNode->getKey(), (scene::TileKey{0, 0, i}));
        EXPECT_EQ(transitions().getShapeLayer()->getContentTiles().at(keyNode->getKey()), arrow);
        EXPECT_EQ(arrow->getSpotPanoId(), spots[i]->getPanoId());
        EXPECT_EQ(arrow->getSpotCoord(), spots[i]->getPosition());
        EXPECT_EQ(arrow->getIndex(), static_cast<std::uint32_t>(i));
    }
}

TEST_F(VialookTransitions, KeepTheirArrowsUntilAnotherPanoramaIsShown) {
    show(2);
    // A copy, because Past empties the live list while the old arrows are still needed for the
    // last comparison.
    const auto before = transitions().getArrows();
    for (const auto code :
         {ChangeCode::NoSuchEntry, ChangeCode::Refused, ChangeCode::MoveFinished}) {
        announce(code);
        ASSERT_EQ(transitions().getArrows().size(), before.size());
        EXPECT_EQ(transitions().getArrows().at(0).second, before.at(0).second);
    }
    announce(ChangeCode::Past);
    EXPECT_TRUE(transitions().getArrows().empty());
    EXPECT_TRUE(transitions().getShapeLayer()->getContentTiles().empty());

    // The current one again: new arrows.
    announce(ChangeCode::Current);
    ASSERT_EQ(transitions().getArrows().size(), before.size());
    EXPECT_NE(transitions().getArrows().at(0).second, before.at(0).second);
    EXPECT_EQ(transitions().getShapeLayer()->getContentTiles().size(), before.size());
}

TEST_F(VialookTransitions, TouchesCountOnlyOnAnArrowOfTheirOwnLayer) {
    show(2);
    const auto arrow = transitions().getArrows().at(1).second;
    const std::string& layer = transitions().getShapeLayer()->getId();

    // The geometry is the arrow's own, yet the pick is ignored because it names another layer.
    touch(*arrow, TouchAction::Press, "tile");
    EXPECT_FALSE(arrow->isPressed());
    touch(*arrow, TouchAction::Press, layer);
    EXPECT_TRUE(arrow->isPressed());
    touch(*arrow, TouchAction::Drag, layer);
    EXPECT_TRUE(arrow->isPressed());
    touch(*arrow, TouchAction::Cancel, layer);
    EXPECT_FALSE(arrow->isPressed());
    // Leaves time for a delayed walk to show itself, so that empty events mean Cancel released the
    // arrow without starting one.
    runFor(std::chrono::milliseconds{200});
    EXPECT_TRUE(events.empty());

    // An arrow that is gone no longer counts.
    announce(ChangeCode::Past);
    // Drops whatever the announcement left, so only the touch below could fill the list.
    events.clear();
    touch(*arrow, TouchAction::End, layer);
    runFor(std::chrono::milliseconds{200});
    EXPECT_TRUE(events.empty());
}

// The touch that pressed it ends unheard while the view is hidden, so the arrow does not stay
// pressed for a finger that has gone.
TEST_F(VialookTransitions, ArrowPressedAsTheViewIsHiddenComesBackUnpressed) {
    show(2);
    const auto arrow = transitions().getArrows().at(1).second;
    touch(*arrow, TouchAction::Press, transitions().getShapeLayer()->getId());
    ASSERT_TRUE(arrow->isPressed());
    view().setVisible(false);
    view().setVisible(true);
    EXPECT_FALSE(arrow->isPressed());
    // Still the same object: the press was cleared on the existing arrow, not lost by building a
    // new one.
    EXPECT_EQ(transitions().getArrows().at(1).second, arrow);
}

TEST_F(VialookTransitions, ReleaseOnAnArrowWalksToItsNeighbourOnce) {
    show(2);
    const auto arrow = transitions().getArrows().at(1).second;
    ASSERT_EQ(arrow->getSpotPanoId(), panorama(3).id);
    const std::string& layer = transitions().getShapeLayer()->getId();

    touch(*arrow, TouchAction::Press, layer);
    touch(*arrow, TouchAction::End, layer);
    EXPECT_FALSE(arrow->isPressed());
    ASSERT_TRUE(finishMove());
    // The whole list is compared, so a second walk would fail the test by its extra events. The
    // first entry names the neighbour that was walked to.
    const std::vector<HeardEvent> expected{{0, 0, panorama(3).id}, {2, 0, ""}, {2, 4, ""}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(transitions().getArrows().size(), 2U);
}

}  // namespace
}  // namespace zarvo::test
