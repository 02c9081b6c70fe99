/*
 * Presses, drags and lifts fingers over a button that lies above the ground and checks what the
 * button and the ground are told. TouchInteractionManager passes touch actions to its layers, and
 * the options of a layer decide whether the map's own gestures and selection also get the touch.
 * The last test is apart from this and checks how a layer enters and leaves the passes of an
 * effect.
 */
#include <gmock/gmock.h>

#include "tests/app/api/TouchedMapTest.h"
#include "zarvo/app/api/CommonFunc.h"
#include "zarvo/app/api/MapObjectSelectionManager.h"
#include "zarvo/app/api/TouchInteractionManager.h"
#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"

namespace zarvo::app::api {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Touch actions are 13 press, 14 end, 15 cancel and 16 drag; a single tap is 0.
class TouchInteraction : public TouchedMapTest {
protected:
    // The square's top is at 1 and the ground at 0, so a press at the centre meets the button
    // first. Adding the square also starts the listening.
    std::shared_ptr<scene::layer::ILayer> addButton(
        const InteractionOptions& options = kButtonInteraction) {
        auto layer = MakeSpriteLayer(*engine(), view(), "buttons", options);
        addSquare(*layer, "button", 40, 1);
        return layer;
    }
};

TEST_F(TouchInteraction, ButtonIsPressedAndReleasedAndHidesItsTapFromTheMap) {
    addButton();
    fingers.tap(kCenter);
    EXPECT_THAT(told(), ElementsAre("button 13", "button 14"));
    fingers.tap(kCorner);
    EXPECT_THAT(told(), ElementsAre("tile 0"));
}

TEST_F(TouchInteraction, ButtonIsCancelledByLeavingItOrByTheSystem) {
    addButton();
    fingers.drag(kCenter, kCorner, {.steps = 2});
    EXPECT_THAT(told(), ElementsAre("button 13", "button 15", "button 15"));

    fingers.down(0, kCenter);
    fingers.cancel(0);
    EXPECT_THAT(told(), ElementsAre("button 13", "button 15"));

    // Lifted off it with no move between, or after moving back onto it and off again.
    fingers.down(0, kCenter);
    fingers.up(0, kCorner);
    EXPECT_THAT(told(), ElementsAre("button 13", "button 15"));
    // Moving off gives the first cancel and moving back tells nothing. Lifting outside gives the
    // second, so leaving the button does not yet end its touch.
    fingers.down(0, kCenter);
    fingers.move(0, kCorner);
    fingers.move(0, kCenter);
    fingers.up(0, kCorner);
    EXPECT_THAT(told(), ElementsAre("button 13", "button 15", "button 15"));
}

TEST_F(TouchInteraction, ButtonIgnoresASecondFinger) {
    addButton();
    // The finger on the button is the second one, so it gets no press. A tap with two fingers is
    // no single tap either, so the ground stays silent.
    fingers.twoFingerTap(kCorner, kCenter);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(TouchInteraction, DragIsMeasuredFromThePressAndCanBeKeptFromTheGestures) {
    addButton({.consumeTouch = true, .draggable = true});
    fingers.drag(kCenter, kCorner, {.steps = 2, .lift = false});
    // From 128 to 20 makes -108 on both axes, the whole way from the press and not just the last
    // of the two steps.
    EXPECT_EQ(lastDrag, Vector2d(-108, -108));
    EXPECT_FALSE(
        engine()->getTouchEventManager(&view())->isProcessing(input::touch::GestureType::Pan));
    fingers.upAll();
    // A draggable button keeps its touch outside its own area, so the lift at the corner ends it
    // with 14 instead of cancelling it.
    EXPECT_THAT(told(), ElementsAre("button 13", "button 16", "button 16", "button 14"));

    // The gestures hear of this cancel, though not of its press.
    fingers.down(0, kCenter);
    fingers.cancel(0);
    // The cancelled press must leave nothing behind that would keep this tap from reaching the
    // ground.
    fingers.tap(kCorner);
    EXPECT_THAT(told(), ElementsAre("button 13", "button 15", "tile 0"));
}

TEST_F(TouchInteraction, LayerKeepsItsFirstOptionsUntilItIsRemoved) {
    addButton({});
    // These options would hide the tap from the map, but the empty ones given first still hold, so
    // the ground hears it too.
    manager<TouchInteractionManager>().addInteractionLayer("buttons", kButtonInteraction);
    fingers.tap(kCenter);
    EXPECT_THAT(told(), ElementsAre("button 13", "button 14", "tile 0"));

    manager<TouchInteractionManager>().removeInteractionLayer("buttons");
    fingers.tap(kCenter);
    EXPECT_THAT(told(), ElementsAre("tile 0"));
}

TEST_F(TouchInteraction, ResetForgetsThePressAndFreesTheSelection) {
    addButton();
    fingers.down(0, kCenter);
    frame();
    // While the button is held, the selection is off so that the same touch cannot select anything
    // on the map.
    EXPECT_FALSE(manager<MapObjectSelectionManager>().isEnable());
    manager<TouchInteractionManager>().resetTouchEvents();
    EXPECT_TRUE(manager<MapObjectSelectionManager>().isEnable());
    // The reset has forgotten the press without telling the button of a cancel, and the rest of
    // the touch goes unreported.
    fingers.move(0, kCorner);
    fingers.upAll();
    EXPECT_THAT(told(), ElementsAre("button 13"));
}

TEST_F(TouchInteraction, ButtonMayRemoveItsView) {
    const auto removal = addButton()->subscribe(
        scene::layer::LayerEventType::Picked,
        [this](const base::event::Event&, const std::shared_ptr<base::object::IObject>&) {
            // The press is the first event to arrive, so the view is gone before the finger lifts
            // and no 14 follows.
            engine()->removeRenderView("map");
        });
    fingers.tap(kCenter);
    EXPECT_THAT(told(), ElementsAre("button 13"));
}

TEST_F(TouchInteraction, LayerIsInThePassesOfANameWhileEnabled) {
    useEffect(view(), "textured");
    const auto layer = MakeBillboardSpriteLayer(*engine(), view(), "sprites");
    layer->setZOrder(7);
    // This is a reference to the pass's own list, so it shows the layer coming and going without
    // being fetched again.
    const auto& drawn = view().getEffectTechnique()->getPasses("textured").at(0)->getLayerInfos();

    EnableLayer(view(), *layer, "textured");
    ASSERT_THAT(drawn, ElementsAre(std::string("sprites")));
    EXPECT_EQ(drawn[0].order, 7);
    DisableLayer(view(), *layer, "textured");
    EXPECT_THAT(drawn, IsEmpty());
}

}  // namespace
}  // namespace zarvo::app::api
