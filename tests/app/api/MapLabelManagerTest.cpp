/*
 * Tests labels from the host's calls down to the drawn pixels, along with the animators, tracking
 * and camera commands that use them. Labels are built by background jobs, so a test either waits
 * with finishJobs() or settle(), or holds the jobs back with holdJobs() to act on a label that is
 * not built yet. Icons and badges have plain colours and known sizes, so counting pixels of one
 * colour tells how many are wholly drawn and visible. Callback counters check that a host waiting
 * for an answer gets it just once, or not at all where the work is refused or dropped.
 */
#include <cmath>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "tests/app/api/CameraTest.h"
#include "tests/app/api/FailingAllocation.h"
#include "tests/support/Fingers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/app/api/MapLabelManager.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/api/MapTrackingManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/app/api/label/PointLabel.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::app::api::label {
namespace {

using namespace std::chrono_literals;
using test::kBlue;
using test::kGreen;
using test::kRed;

constexpr int kIconSide = 20;
// The number of pixels of one icon that is fully opaque and uncovered. A fading or partly hidden
// icon gives fewer, so equality with this count also proves that its entrance is over.
constexpr int kIconPixels = kIconSide * kIconSide;
constexpr int kBadgePixels = 4 * 4;

class HostLabels : public test::CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        group = labels().addGroup({.layerId = "group"});
        red = labels().addStyle({"red", {look(0, kRed)}});
        blue = labels().addStyle({"blue", {look(0, kBlue)}});
    }

    MapLabelManager& labels() { return manager<MapLabelManager>(); }

    static BadgeData greenBadge(const std::string& id) {
        // The offset counts in icon sizes from the icon's upper left corner to the middle of the
        // badge. With a 20 pixel icon at x = 270 the middle is at 270 + 2 * 20 = 310, so the badge
        // begins at 308; with a 40 pixel icon at 260 it is at 340 and begins at 338.
        return {.id = id, .image = test::solidImage(4, 4, kGreen.getRGBAColor()), .offset = {2, 0}};
    }

    /// A square icon with a style badge "dot" beside it.
    static style::PointLabelStyleData look(int level, image::Color color, int side = kIconSide) {
        // The badge "dot" stays hidden until showStyleBadge() names it. Tests that show only a
        // badge of their own can therefore count 16 green pixels.
        return {level,
                {.icon = {.image = test::solidImage(side, side, color.getRGBAColor()),
                          .badges = {greenBadge("dot")}},
                 .text = {.lineStyles = {{}}}}};
    }

    PointLabelData poi(const std::string& id, const Vector2d& offset = {}) const {
        return {.style = red, .id = id, .position = {kHome.xy() + offset, 0.0}};
    }

    std::shared_ptr<IPointLabel> addShown(const PointLabelData& data) {
        auto label = group->addLabel(data, {});
        label->show();
        // The label is built when this returns, so the tests that use it exercise a finished
        // label; those about unbuilt ones call addLabel() themselves.
        finishJobs();
        return label;
    }

    void finishJobs() {
        bool done = false;
        // An empty job is put behind the ones already requested; once its completion is reported,
        // theirs has been too. This holds for work requested before the call, not for work that
        // later frames ask for.
        const auto job = engine()->requestProcessing([] {}, [&] { done = true; }, "last");
        ASSERT_TRUE(runUntil([&] { return done; }));
    }

    /// No job runs while the result lives.
    [[nodiscard]] std::promise<void> holdJobs() {
        std::promise<void> gate;
        // The worker waits here until set_value() is called. A promise destroyed without it opens
        // the gate as well, because wait() returns on a broken promise and does not throw, so a
        // test that ends early does not leave the worker stuck.
        _gateJob = engine()->requestProcessing([open = gate.get_future().share()] { open.wait(); },
                                               [] {}, "gate");
        return gate;
    }

    test::Picture settle() {
        // A level-of-detail group's single adds go to the background at the next frame, after
        // the first round of jobs has been asked for: the second round waits for them too.
        finishJobs();
        finishJobs();
        // Four frames of 250 ms let one second pass, so that entrance animations are over before
        // the picture is taken.
        for (int i = 0; i < 4; ++i) {
            frame(250ms);
        }
        return draw();
    }

    std::shared_ptr<ILabelGroup> group;
    std::shared_ptr<style::IPointLabelStyle> red;
    std::shared_ptr<style::IPointLabelStyle> blue;

private:
    std::shared_ptr<base::command::ICommand> _gateJob;
};

TEST_F(HostLabels, ChangesMadeWhileBuildingAllArrive) {
    // With the worker held, every change below meets a label without its built parts. Each has to
    // be remembered and applied afterwards: the label starts 5000 units away and ends at home,
    // blue, with its new text and with the badge that was shown before the style changed.
    auto gate = holdJobs();
    const auto label = group->addLabel(poi("a", {5000, 0}), {});
    label->show();
    label->changeTextAndStyle({.lines = {{"new"}}}, red, false);
    label->showStyleBadge("dot");
    label->changeStyle(blue, false);
    label->setPosition({kHome.xy(), 0.0});
    gate.set_value();
    finishJobs();

    const auto picture = settle();
    EXPECT_EQ(label->getLabelData().text.lines.at(0).text, "new");
    EXPECT_TRUE(onlyAreaIs(picture, {270, 370, kIconSide, kIconSide}, kBlue));
    EXPECT_TRUE(onlyAreaIs(picture, {308, 368, 4, 4}, kGreen));
}

TEST_F(HostLabels, AnIdTakenByEitherKindIsRefusedWithAWarningAndNoCallback) {
    const test::LogCapture log;
    int callbacks = 0;
    const auto first = group->addLabel(poi("a"), [&] { ++callbacks; });
    const auto line = group->addPolylineLabel({.id = "l", .points = {{0, 0, 0}, {100, 0, 0}}},
                                              [&] { ++callbacks; });
    finishJobs();
    ASSERT_EQ(callbacks, 2);

    // A refused add returns the label that has the ID but does not call the callback, so a host
    // must not wait for one. The count stays at the 2 of the first adds.
    EXPECT_EQ(group->addLabel(poi("a"), [&] { ++callbacks; }), first);
    EXPECT_EQ(group->addPolylineLabel({.id = "l"}, [&] { ++callbacks; }), line);
    // Point and polyline labels share their IDs within a group. "l" belongs to the line, so the
    // result holds "b" alone and is shorter than the list passed in.
    EXPECT_EQ(group->addLabels({poi("l"), poi("b")}, {}).size(), 1u);
    finishJobs();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(log.count("A point label with the same ID( a ) already exists."), 1);
    EXPECT_EQ(log.count("A polyline label with the same ID( l ) already exists."), 1);
    EXPECT_EQ(log.count("A point label with the same ID( l ) already exists."), 1);
}

// A zero byte would end the text where the line is formatted; the rest must reach the log too.
TEST_F(HostLabels, AnIdWithAZeroByteIsLoggedWholeWithTheByteEscaped) {
    // The length is given because the constructor would otherwise stop at the zero byte and keep
    // "ca". The log lines expected below contain the four characters \x00 in its place.
    const std::string id("ca\0fe", 5);
    struct Case {
        const char* what;
        std::function<void()> run;
        std::string line;
    };
    const std::vector<Case> cases{
        {"a layer ID",
         [&] {
             labels().addGroup({.layerId = id});
             labels().addGroup({.layerId = id});
         },
         "A group with the same ID( ca\\x00fe ) already exists."},
        {"a level-of-detail layer ID",
         [&] {
             // The prefix keeps this ID apart from the plain group added by the case before, which
             // still exists; the refusal must come from the second add here and be worded for a
             // level-of-detail group.
             labels().addLodGroup({.layerId = "lod" + id});
             labels().addLodGroup({.layerId = "lod" + id});
         },
         "A lod group with the same ID( lodca\\x00fe ) already exists."},
        {"a POI ID",
         [&] {
             group->addLabel(poi(id), {});
             finishJobs();
             group->addLabel(poi(id), {});
         },
         "A point label with the same ID( ca\\x00fe ) already exists."},
        {"a wave text ID",
         [&] {
             group->addPolylineLabel({.id = "wave" + id, .points = {{0, 0, 0}, {100, 0, 0}}}, {});
             finishJobs();
             group->addPolylineLabel({.id = "wave" + id}, {});
         },
         "A polyline label with the same ID( waveca\\x00fe ) already exists."},
        {"a view name", [&] { engine()->removeRenderView("map" + id); },
         "없는 render view를 지우려 함. mapca\\x00fe"},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        // A new capture for each case, so that the count of 1 is not touched by lines of the
        // earlier ones.
        const test::LogCapture log;
        tried.run();
        finishJobs();
        EXPECT_EQ(log.count(tried.line), 1) << testing::PrintToString(log.lines());
    }
}

TEST_F(HostLabels, GroupNamedLikeALayerOfTheMapKeepsItsLabels) {
    addShown(poi("a"));
    auto& labelSystem = *view().getGeometryManager()->getLabelManager();
    // The view's label system now has a policy under the same ID as the host's group. Removing the
    // group must take away only what the host added, and the policy has to be found afterwards.
    labelSystem.addPolicy(geometry::factory::LabelFactory::CreatePolicy(view(), {.id = "group"}));

    EXPECT_EQ(settle().count(kRed), kIconPixels);
    labels().removeGroup("group");
    EXPECT_EQ(settle().count(kRed), 0);
    EXPECT_TRUE(labelSystem.getPolicy("group"));
}

TEST_F(HostLabels, ReleaseAfterAnInitialisationThatFailedReleasesWhatWasMade) {
    // Each allocation of the initialisation in turn fails, until one initialisation goes through.
    bool initialised = false;
    for (long allocations = 0; !initialised; ++allocations) {
        ASSERT_LT(allocations, 100'000);
        // Each pass uses a manager of its own beside the one the fixture works with, so the group
        // and styles made in SetUp() are not involved in the failure.
        const auto manager = std::make_shared<MapLabelManager>(engine().get(), &view());
        test::FailAllocationAfter(allocations);
        try {
            manager->initialize();
            initialised = true;
        } catch (const std::bad_alloc&) {
        }
        test::FailAllocationAfter(-1);
        manager->release();
    }
}

TEST_F(HostLabels, LabelThatCouldNotBeBuiltTakesAnotherText) {
    const test::LogCapture log;
    auto data = poi("a");
    // The byte FF never occurs in UTF-8, so the text cannot be laid out and the build fails. The
    // label object stays in the group all the same.
    data.text.lines = {{"\xFF"}};
    const auto label = addShown(data);
    EXPECT_TRUE(log.contains("fail to initialize a"));
    EXPECT_EQ(settle().count(kRed), 0);

    // The earlier show() still counts: once the label can be built with the new text, its icon
    // appears without another call.
    label->changeTextAndStyle({}, red, true);
    EXPECT_EQ(settle().count(kRed), kIconPixels);
}

TEST_F(HostLabels, TextAlongALineThatCouldNotBeBuiltTakesAnotherText) {
    const test::LogCapture log;
    const auto style =
        labels().addPolylineStyle({"line", {{0, {.text = {.fontColor = kRed, .fontSize = 24}}}}});
    const auto label = group->addPolylineLabel(
        {.id = "l",
         .style = style,
         .text = {"\xFF"},
         .points = {{kHome.xy() - Vector2d(300, 0), 0.0}, {kHome.xy() + Vector2d(300, 0), 0.0}}},
        {});
    label->show();
    finishJobs();
    EXPECT_TRUE(log.contains("fail to initialize l"));
    EXPECT_EQ(settle().count(kRed), 0);

    // The line had failed as a whole, so this must build it anew. The exact number of glyph pixels
    // is not known, hence just more than 0.
    label->changeTextAndStyle({"Main Street"}, style);
    EXPECT_GT(settle().count(kRed), 0);
}

// A plain label holds its label system's label only near the view, on both kinds of group; one that
// comes back draws at once as it was, icon and text, without playing its entrance again. Where
// icons are placed first, a text that was shown stays so.
TEST_F(HostLabels, PlainLabelsFarOutOfTheViewRestAndComeBackAsTheyWere) {
    const auto plain = labels().addStyle(
        {"plain",
         {{0,
           {.icon = {.image = test::solidImage(kIconSide, kIconSide, kRed.getRGBAColor())},
            .text = {.lineStyles = {{.fontColor = kBlue, .fontSize = 24}}}}}}});
    const auto icons = labels().addGroup(
        {.layerId = "icons",
         .competitionUnit = geometry::label::policy::deployment::CompetitionUnit::IconFirst});
    const auto lod = labels().addLodGroup({.layerId = "lod"});
    auto data = poi("a");
    data.style = plain;
    data.text.lines = {{"Cafe"}};
    auto lodData = poi("b", {0, 100});
    lodData.style = plain;
    const auto label = icons->addLabel(data, {});
    label->show();
    const auto lodLabel = lod->addLabels({lodData}, {}).at(0);
    lodLabel->show();
    // Reports whether each label rests, the one of the plain group first. The cast to a reference
    // throws if a label is not a PointLabel, so a wrong type cannot pass as false.
    const auto resting = [&] {
        return std::vector{dynamic_cast<const PointLabel&>(*label).isResting(),
                           dynamic_cast<const PointLabel&>(*lodLabel).isResting()};
    };
    const auto before = settle();
    ASSERT_EQ(before.count(kRed), 2 * kIconPixels);
    ASSERT_GT(before.count(kBlue), 0);
    EXPECT_THAT(resting(), testing::ElementsAre(false, false));

    place({kHome.xy() + Vector2d(20000, 0), kHome.z});
    EXPECT_EQ(settle().count(kRed), 0);
    EXPECT_THAT(resting(), testing::ElementsAre(true, true));

    place(kHome);
    // draw() is used instead of settle() because no time may pass: a repeated entrance would still
    // be running and leave fewer full pixels.
    const auto back = draw();
    EXPECT_THAT(resting(), testing::ElementsAre(false, false));
    EXPECT_EQ(back.count(kRed), 2 * kIconPixels);
    EXPECT_EQ(back.boundsOf(kRed), before.boundsOf(kRed));
    EXPECT_EQ(back.count(kBlue), before.count(kBlue));
    EXPECT_EQ(back.boundsOf(kBlue), before.boundsOf(kBlue));

    // Hidden while away, it enters again when shown, as one that never left does.
    place({kHome.xy() + Vector2d(20000, 0), kHome.z});
    settle();
    // Hiding and showing again while away asks for a new entrance. On return this icon is still
    // coming in, while the other one is complete at once.
    label->hide();
    label->show();
    place(kHome);
    EXPECT_EQ(draw().count(kRed), kIconPixels) << "only the label that stayed shown is whole";
    EXPECT_EQ(settle().count(kRed), 2 * kIconPixels);
}

TEST_F(HostLabels, BadgesFollowTheLookOfTheLevel) {
    auto data = poi("a");
    // A look holds from its level up to the next one. Level 12 uses the 20 pixel look of level 10,
    // level 16 the 40 pixel look of level 15, and level 9 has no look, so the badge vanishes with
    // the icon.
    data.style = labels().addStyle({"levels", {look(10, kRed), look(15, kBlue, 40)}});
    place({kHome.xy(), heightOf(12)});
    const auto label = addShown(data);
    label->addBadge(greenBadge("own"))->show();
    EXPECT_TRUE(onlyAreaIs(settle(), {308, 368, 4, 4}, kGreen));

    place({kHome.xy(), heightOf(16)});
    const auto near = settle();
    EXPECT_EQ(near.count(kRed), 0);
    EXPECT_TRUE(onlyAreaIs(near, {338, 358, 4, 4}, kGreen));

    place({kHome.xy(), heightOf(9)});
    EXPECT_EQ(settle().count(kGreen), 0);
}

TEST_F(HostLabels, OddBadgesDisturbNothing) {
    const auto label = addShown(poi("a"));
    label->addBadge(greenBadge("own"))->show();
    // An ID already taken, a badge without an image and an unknown ID each give an object that
    // takes calls and draws nothing. If the second "own" were the first badge, hide() would remove
    // the green and the next round would count 0.
    for (const auto& badge : {label->addBadge(greenBadge("own")), label->addBadge({.id = "blank"}),
                              label->getBadge("unknown")}) {
        badge->show();
        badge->setOffset({-2, 0});
        EXPECT_EQ(settle().count(kGreen), kBadgePixels);
        badge->hide();
    }
    EXPECT_EQ(settle().count(kGreen), kBadgePixels);
}

TEST_F(HostLabels, FollowersInACircleLetTheLeaderArrive) {
    const auto a = addShown(poi("a"));
    const auto b = addShown(poi("b"));
    const auto c = addShown(poi("c"));
    // The links form circles: a follows itself, and a leads b, b leads c, and c leads a again. A
    // change passed on without a stop would run forever or pull the leader back from its target.
    a->addTransformShareLabel(a);
    a->addTransformShareLabel(b);
    b->addPositionShareLabel(c);
    c->addTransformShareLabel(a);

    const Vector3d target(kHome.xy() + Vector2d(100, 0), 0.0);
    a->setPosition(poi("").position);
    a->setOrientation(6.2F);
    a->moveAt(target, 200);
    a->rotateAt(0.1F, 200);
    frame(100ms);
    EXPECT_NEAR(c->getPosition().x, target.x - 50, 0.01);
    // The turn takes the short way across a full circle: from 6.2 to 0.1 + 6.283 = 6.383. Half of
    // that is 6.2916, which is 0.008 after taking off 6.283.
    EXPECT_NEAR(b->getOrientation(), 0.008, 0.001);
    frame(100ms);
    EXPECT_EQ(c->getPosition(), target);
    EXPECT_NEAR(b->getOrientation(), 0.1, 1e-4);
    // c shares only the position of b, so the turn does not reach it.
    EXPECT_EQ(c->getOrientation(), 0.0F);
}

TEST_F(HostLabels, PathWithoutPointsGoesNowhere) {
    const auto label = addShown(poi("a"));
    // An empty path has no first point to go to, so the label keeps its place.
    label->moveAndRotateOnPath({});
    EXPECT_EQ(settle().count(kRed), kIconPixels);
}

TEST_F(HostLabels, DropAnimatorForgetsClearedLabels) {
    const auto animator = labels().addDropAnimator(
        {.id = "drop", .pixelHeight = 100, .interpolation = {.duration = 100}, .hideAtStop = true});
    const auto label = addShown(poi("a"));
    animator->addPointLabel(addShown(poi("elsewhere", {300, 0})));
    animator->clearPointLabels();
    animator->addPointLabel(label);
    animator->start();
    // The label is lifted by start() itself, before a frame runs; otherwise it would be drawn once
    // at its place and then jump up.
    EXPECT_TRUE(isSeenAt(label->getDrawnPosition(), kCenter - Vector2d(0, 100)));
    EXPECT_EQ(label->getPosition(), poi("").position) << "only where it is drawn is lifted";

    frame(100ms);
    EXPECT_EQ(label->getDrawnPosition(), poi("").position);
    // The drop lasts 100 ms, so it stops in this frame, and hideAtStop then hides the label.
    EXPECT_FALSE(label->isShow());
}

TEST_F(HostLabels, DropAnimatorLiftsAPoiAboveTheHorizonInFrontOfTheEye) {
    // Tilted 80 degrees, the horizon crosses the upper part of the view.
    const double pitch = 80 * math::DegToRad;
    // The camera stands 2000 units from home: about 1970 back and 347 up, looking north.
    camera().lookAt(kHome + Vector3d(0, -2000 * std::sin(pitch), 2000 * std::cos(pitch)), kHome,
                    {0, 0, 1});
    camera().updateTransform();
    const Vector2d place(kCenter.x, 600);
    const Vector2d lifted = place - Vector2d(0, 450);
    ASSERT_FALSE(view().findViewPosition(lifted)) << "no ground up there";
    const auto label = addShown({.style = red, .id = "a", .position = groundAt(place)});
    // The long duration keeps the drop from coming down noticeably before the position is
    // measured.
    const auto animator = labels().addDropAnimator(
        {.id = "drop", .pixelHeight = 450, .interpolation = {.duration = 100'000}});
    animator->addPointLabel(label);
    animator->start();

    // Where the lifted point shows, and as far away as its place.
    const Vector3d eye = camera().getPosition();
    const Vector3d position = label->getDrawnPosition();
    const Vector3d shown = view().project(position);
    EXPECT_NEAR(shown.x, lifted.x, 1e-6);
    EXPECT_NEAR(shown.y, lifted.y, 1e-6);
    // There is no ground under the lifted pixel, so the position cannot be found there. It lies on
    // the line of sight through the pixel, as far from the eye as the label's place. A point
    // behind the eye could project to the same pixel, hence the check of y.
    EXPECT_NEAR(eye.distance(position), eye.distance(groundAt(place)), 1e-6);
    EXPECT_GT(position.y, eye.y) << "ahead of the eye";
    animator->stop();
    EXPECT_EQ(label->getDrawnPosition(), groundAt(place));
}

TEST_F(HostLabels, HiddenViewKeepsWhatIsSetMeanwhile) {
    addShown(poi("a"));
    manager<MapViewInfoManager>().setVisible(false);
    const auto above = labels().addGroup({.layerId = "above", .zOrder = 1});
    // Both icons stand on the same spot, so a full count of blue proves that the order set while
    // hidden took effect and puts this group on top.
    above->setZOrder(kDefaultGroupZOrder + 1);
    auto data = poi("b");
    data.style = blue;
    above->addLabel(data, {})->show();
    manager<MapViewInfoManager>().setVisible(true);
    EXPECT_EQ(settle().count(kBlue), kIconPixels);
}

TEST_F(HostLabels, ReleaseCancelsWorkOnPlaceholdersAndCallsEachCallbackOnce) {
    int callbacks = 0;
    auto gate = holdJobs();
    labels().getGroup("unknown")->addLabel(poi("a"), [&] { ++callbacks; });
    labels().getLodGroup("unknown")->addLabel(poi("a"), [&] { ++callbacks; });
    labels().getGroup("unknown")->setZOrder(1);
    // The jobs are still held, so release() itself must answer for the work it cancels. The count
    // is 2 before the gate opens and stays so after the jobs have had their turn.
    labels().release();
    EXPECT_EQ(callbacks, 2);
    gate.set_value();
    finishJobs();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(HostLabels, AStoppingEngineCallsNoCallbackOfTheWorkItDrops) {
    int callbacks = 0;
    auto gate = holdJobs();
    group->addLabel(poi("a"), [&] { ++callbacks; });
    labels().getLodGroup("unknown")->addLabel(poi("a"), [&] { ++callbacks; });
    gate.set_value();
    // Stopping the engine differs from releasing the manager: callbacks of dropped work are not
    // called, since the host is going away with the engine.
    engine()->stop();
    EXPECT_EQ(callbacks, 0);
}

TEST_F(HostLabels, ClearingALodGroupDropsWorkUnderWayAndCallsEachCallbackOnce) {
    const auto lod = labels().addLodGroup({.layerId = "lod"});
    const auto leaving = lod->addLabel(poi("leaving"), {});
    leaving->show();
    EXPECT_EQ(settle().count(kRed), kIconPixels);

    int callbacks = 0;
    auto gate = holdJobs();
    // A removal and an addition are both waiting when the group is cleared. Each callback is
    // called once although the work is dropped, and the waiting label must not appear after all,
    // even though show() was called on it.
    lod->removeLabel("leaving", [&] { ++callbacks; });
    lod->addLabels({poi("late", {100, 0})}, [&] { ++callbacks; }).front()->show();
    lod->clearAllLabels();
    gate.set_value();

    EXPECT_EQ(settle().count(kRed), 0);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(leaving->isInitialize());
}

TEST_F(HostLabels, LodLabelsThinOutAndSurviveAChangeOfTiles) {
    const auto lod = labels().addLodGroup({.layerId = "lod"});
    auto best = poi("best", {60, 0});
    best.style = blue;
    // The labels are 60 units apart. At level 14 there is room for one only, and the higher rank
    // keeps "best"; at level 18 both fit.
    best.rank = 1;
    lod->addLabels({poi("other"), best}, {});
    lod->showAllLabels();
    const auto colorsAt = [&](int level) {
        place({kHome.xy(), heightOf(level)});
        const auto picture = settle();
        return std::string(picture.count(kBlue) > 0 ? "b" : "") +
               (picture.count(kRed) > 0 ? "r" : "");
    };
    EXPECT_EQ(colorsAt(14), "b");
    EXPECT_EQ(colorsAt(18), "br");

    serveConfig("grid", configDocument(R"({"id": "none", "type": "none"})", "", "grid_flat"));
    manager<MapViewInfoManager>().changeViewInfo({.viewInfoName = "grid"});
    // The second configuration has to be in force before the picture is taken. No label is added
    // again, so "br" shows that the group carried its labels over to the new tiles.
    ASSERT_TRUE(runUntil([&] { return appliedCount == 2; }));
    EXPECT_EQ(colorsAt(18), "br");
}

TEST_F(HostLabels, CameraBringsAnIconIntoSightWithAMargin) {
    const auto label = addShown(poi("a", {2000, 0}));
    commands().moveToEnteringViewport(*label, 100, false);
    runToEnd();
    // The middle of the icon stops 35 pixels inside the right edge: 10 for half the icon and 25 of
    // margin.
    EXPECT_TRUE(isSeenAt(label->getPosition(), {kArea.width - 35, kCenter.y}, 1.0));

    moves.clear();
    // The placeholder label has no place to go to, so no move starts, but the notice is still
    // sent.
    commands().moveToEnteringViewport(*group->getLabel("unknown"), 100, true);
    EXPECT_THAT(moves, testing::ElementsAre("notice"));
}

TEST_F(HostLabels, TrackingYieldsToAPanAndKeepsTheHostsPivots) {
    using input::touch::GestureType;
    auto& navigation = manager<MapMultitouchNavigationManager>();
    auto& tracking = manager<MapTrackingManager>();
    // The host fixes the pivot for Rotate only. Tracking fixes the one for Zoom as well while it
    // runs, and stop() must undo just its own change, so Rotate stays fixed at the end.
    navigation.enableFixedCenterPoint(GestureType::Rotate);
    place(kHome, {0, 0.5, 0});

    const auto label = addShown(poi("a", {400, 300}));
    label->setOrientation(0.5F);
    tracking.trackingRoll = true;
    // Starting without a label leaves the camera where it is.
    tracking.start(nullptr);
    frame();
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
    tracking.start(label);
    frame();
    EXPECT_TRUE(isSeenAt(label->getPosition(), kCenter));
    // With trackingRoll the camera turns against the label's orientation of 0.5, while the tilt
    // set before is kept.
    EXPECT_NEAR(heading(), -0.5, 1e-6);
    EXPECT_NEAR(tilt(), 0.5, 1e-6);
    EXPECT_TRUE(navigation.getEnableFixedCenterPoint(GestureType::Zoom));

    test::Fingers fingers(*this);
    fingers.drag({200, 300}, {300, 300}, test::Fingers::kHold);
    // While the finger is down the pan wins, and the label is more than 20 pixels off the middle.
    // Tracking takes over again once the pan has ended.
    EXPECT_FALSE(isSeenAt(label->getPosition(), kCenter, 20.0));
    fingers.upAll();
    runToEnd();
    frame();
    EXPECT_TRUE(isSeenAt(label->getPosition(), kCenter));

    tracking.stop();
    EXPECT_FALSE(navigation.getEnableFixedCenterPoint(GestureType::Zoom));
    EXPECT_TRUE(navigation.getEnableFixedCenterPoint(GestureType::Rotate));
}

TEST_F(HostLabels, TrackingResumesWhenAPanEndsWhileTheViewIsHidden) {
    const auto label = addShown(poi("a", {400, 300}));
    manager<MapTrackingManager>().start(label);
    const auto announce = [this](event::CameraMoveEventType type) {
        controller::SendCameraMoveEvent(*engine(), view(), *engine(), type,
                                        input::touch::GestureType::Pan);
    };
    announce(event::CameraMoveEventType::MoveStart);
    view().setVisible(false);
    // The end of the pan arrives while the view is hidden. If it were missed there, tracking would
    // go on waiting for it, and the label would not be in the middle after the view is shown
    // again.
    announce(event::CameraMoveEventType::MoveEnd);
    view().setVisible(true);
    frame();
    EXPECT_TRUE(isSeenAt(label->getPosition(), kCenter));
}

}  // namespace
}  // namespace zarvo::app::api::label
