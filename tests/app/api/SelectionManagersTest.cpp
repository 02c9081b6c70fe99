/*
 * Taps on a view with a label above the ground and checks which object is reported, and for which
 * gesture. MapObjectSelectionManager tries its targets by priority, while ObjectSelectionManager
 * goes through a list of layers set for each gesture. Each call of told() empties the record, so
 * every expectation covers only the gestures since the one before.
 */
#include <gmock/gmock.h>

#include "tests/app/api/TouchedMapTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestLabels.h"
#include "zarvo/app/api/MapObjectSelectionManager.h"
#include "zarvo/app/api/ObjectSelectionManager.h"
#include "zarvo/app/factory/ApiManagerFactory.h"

namespace zarvo::app::api {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = MapObjectSelectionManager::SelectionTarget::Kind;
using enum input::touch::GestureType;

// A single tap is 0 and a long tap 4.
class TapSelection : public TouchedMapTest {
protected:
    TapSelection() {
        labels->addPolicy({.id = "poi", .clickable = true});
        labels->add(
            "poi",
            {.at = kCenter, .icon = test::solidImage(16, 16, 0xFF0000FF), .data = {.id = "cafe"}});
        listenTo(*view().getSceneManager()->getLayer(labels->manager().getId()));
    }

    // Both members are set up after the base class has added the ground and before the constructor
    // body, which already uses the labels.
    std::shared_ptr<test::TestLabels> labels = test::TestLabels::Install(*this, view());
    MapObjectSelectionManager& selection = manager<MapObjectSelectionManager>();
};

TEST_F(TapSelection, TapOnALabelReportsItAndNotTheGround) {
    fingers.tap(kCenter);
    EXPECT_THAT(told(), ElementsAre("cafe 0"));
    // The corner at (20, 20) lies well outside the 16 pixel icon around (128, 128), so only the
    // ground is hit.
    fingers.tap(kCorner);
    EXPECT_THAT(told(), ElementsAre("tile 0"));
}

TEST_F(TapSelection, LongTapSelectsOnlyTheGroundAndDoubleTapNothing) {
    fingers.longTap(kCenter);
    EXPECT_THAT(told(), ElementsAre("tile 4"));
    fingers.doubleTap(kCenter);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(TapSelection, TargetsAreTriedByPriorityNotByDistance) {
    // The cellar lies at -5, beneath both the ground and the label, so only its priority of 10000
    // can make it win.
    addSquare(*addLayer("basement"), "cellar", 40, -5);
    selection.addSelectionTarget(OneFingerSingleTap, {Kind::Layer, "basement", 10000});
    fingers.tap(kCenter);
    EXPECT_THAT(told(), ElementsAre("cellar 0"));

    // This drops the default targets as well, so not even the ground answers afterwards.
    selection.clear();
    fingers.tap(kCenter);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(TapSelection, PanoramaSelectorPicksInTheFirstOfItsLayersThatIsHit) {
    // The usual selection is switched off so that everything reported below comes from the
    // selector.
    selection.disable();
    addSquare(*addLayer("preview"), "blur", 40, -5);
    viewManager().addApiManager(factory::CreateObjectSelectionManager(engine().get(), &view()));
    auto& selector = manager<ObjectSelectionManager>();
    selector.enable();
    selector.setGestureAndLayers(OneFingerSingleTap, {"preview", "ground"});
    selector.setGestureAndLayers(LongTap, {"ground"});
    // LongTap has layers but is left out of the order, so the long tap below selects nothing.
    selector.setGestureOrder({OneFingerSingleTap});

    fingers.tap(kCenter);
    fingers.tap(kCorner);
    EXPECT_THAT(told(), ElementsAre("blur 0", "tile 0"));
    fingers.longTap(kCenter);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(TapSelection, HostMayRemoveTheViewWhenItHearsOfASelection) {
    const auto removal = view().getSceneManager()->getLayer("ground")->subscribe(
        scene::layer::LayerEventType::Picked,
        [this](const base::event::Event&, const std::shared_ptr<base::object::IObject>&) {
            // The view goes while its tap is still being delivered. The fixture subscribed to the
            // ground earlier, so the tap is still noted.
            engine()->removeRenderView("map");
        });
    fingers.tap(kCorner);
    EXPECT_THAT(told(), ElementsAre("tile 0"));
}

}  // namespace
}  // namespace zarvo::app::api
