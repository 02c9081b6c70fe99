/*
 * Tests a layer that covers the lower part of a panorama with mask images when the panorama's shot
 * tool calls for it. SetUp registers an image reader, connects the layer to it and to a mask
 * address on the sample server, and places the layer above the tiles in the drawing order. Each
 * test then serves a CompassPanorama, moves to it, and checks the requests the server received,
 * the shapes the layer holds and the colours on screen. MaskGate delays chosen answers, to test
 * masks that arrive when the view has already moved on.
 */
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/panorama/CompassPanorama.h"
#include "tests/panorama/StreetPanoramaTest.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"
#include "zarvo/panorama/app/api/PanoramaNavigationManagers.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/content/factory/PanoramaReaderFactory.h"
#include "zarvo/panorama/scene/factory/PanoramaFactories.h"
#include "zarvo/panorama/scene/layer/PanoramaLayers.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/panorama/scene/terrain/SphereGrid.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::test {
namespace {

using app::api::VialookLookAt;
using app::api::VialookSceneManager;
using app::api::controller::CommonSphereNodeControlFunc;
using scene::layer::PanoramaSphereMaskingLayer;

// Unlike the four compass colours, so one pixel tells whether the mask or the panorama is seen
// there.
constexpr image::Color kMask{0xC828B4FF};
constexpr const char* kMaskPath = "/masks/";
constexpr const char* kMaskLayer = "mask";
constexpr const char* kSphereEffect = "panorama";

std::string maskImage() {
    image::ImageData image(16, 16, image::PixelFormat::RGB);
    for (std::uint32_t y = 0; y < 16; ++y) {
        for (std::uint32_t x = 0; x < 16; ++x) {
            std::uint8_t* pixel = image.getPixel(x, y);
            pixel[0] = kMask.getRed();
            pixel[1] = kMask.getGreen();
            pixel[2] = kMask.getBlue();
        }
    }
    const auto file = image::ImageEncoder().encode(image, image::ImageFormat::PNG, false);
    return {file->bytes().begin(), file->bytes().end()};
}

/// Answers mask requests at once, except those for the first `heldCount` images asked for: their
/// answers, and those to the client's further attempts, wait until `open`. Handlers run on the
/// server's connection threads.
class MaskGate {
public:
    explicit MaskGate(std::size_t heldCount) : _heldCount(heldCount) {}

    sample::Response answer(const sample::Request& request) {
        const std::string name = request.path.substr(std::string_view(kMaskPath).size());
        // The lock is given up while wait_for waits, so requests that aren't held are still
        // answered in the meantime, and open can get in.
        std::unique_lock lock(_mutex);
        // The name is looked up before the count, so a repeated request for a held image waits
        // again even when the count is full. With a count of 2, the first two different names wait
        // and a third is answered at once.
        if (!_open && (_held.contains(name) || _held.size() < _heldCount)) {
            _held.insert(name);
            // Bounded, so that a test that fails before it opens does not keep the server waiting.
            _opened.wait_for(lock, kLongestHold, [this] { return _open; });
        }
        return {.body = maskImage()};
    }

    void open() {
        {
            const std::scoped_lock lock(_mutex);
            _open = true;
        }
        // Notified after the lock is released, so that the woken handlers don't have to wait for
        // it. All of them wake, since each holds a different connection.
        _opened.notify_all();
    }

    /// The masking layer's keys of the images held back, named "VlBottom_<row from top>_<column>".
    [[nodiscard]] std::set<scene::TileKey> heldKeys() const {
        const std::scoped_lock lock(_mutex);
        std::set<scene::TileKey> keys;
        for (const auto& name : _held) {
            int rowFromTop = 0;
            int column = 0;
            // Names that don't carry both numbers are left out, so a caller should compare the
            // number of keys with the number it expected.
            if (std::sscanf(name.c_str(), "VlBottom_%d_%d.png", &rowFromTop, &column) != 2)
                continue;
            // The names count rows from the top and the keys count them from the bottom. With four
            // rows, VlBottom_2_5.png is row 4 - 1 - 2 = 1, column 5.
            const int rows = scene::terrain::sphere::rowCount(scene::terrain::sphere::kRootLevel);
            keys.insert({scene::terrain::sphere::kRootLevel, rows - 1 - rowFromTop, column});
        }
        return keys;
    }

private:
    static constexpr std::chrono::seconds kLongestHold{60};

    const std::size_t _heldCount;
    mutable std::mutex _mutex;
    std::condition_variable _opened;
    // Guarded by the mutex. It never goes back to false, so after open no request is held again.
    bool _open = false;
    // Guarded by the mutex and never emptied, so it still tells which images were late after the
    // gate has opened.
    std::set<std::string> _held;
};

/// A panorama view with a masking layer over its tiles, added as a configuration would add it.
/// No configuration of the service names one.
class MaskingLayer : public StreetPanoramaTest {
protected:
    void SetUp() override {
        // The default answer for every mask. Tests that need delays or failures set their own
        // route on the same path before they show a panorama.
        sampleServer.server().serve(kMaskPath, {.body = maskImage()});
        auto& scene = *view().getSceneManager();
        _reader = content::factory::PanoramaReaderFactory::CreateImageTypeReaderToPanoramaTileShape(
            view(), "panorama_mask_image");
        // The layer names its content by the type of this reader, so the view's content manager
        // has to know the reader before masks are loaded.
        view().getContentManager()->addTypeReader(_reader);

        _masks = scene::factory::PanoramaLayerFactory::CreatePanoramaSphereMaskingLayer(kMaskLayer);
        _masks->setContentOption(
            {.contentType = _reader->getContentType(), .queueName = kMaskLayer});
        _masks->setLayerPolicy(scene::factory::LayerFactory::CreatePanoramaMaskingLayerPolicy({}));
        scene.addLayer(_masks, false);
        const auto addresses = std::make_shared<scene::terrain::TileUriFuncData>(
            scene::terrain::TileUriFuncData{.uris = {sampleServer.server().url(kMaskPath)}});
        _masks->setContentUriFunc(scene.getTerrain()->getTileSystem()->getTileUriFunc(addresses));
        // Above the tiles, which the sphere's passes already draw.
        for (const auto& pass : view().getEffectTechnique()->getPasses(kSphereEffect)) {
            // The new order is counted from the last layer of each pass. back() requires that
            // every pass already draws at least one.
            pass->addLayerInfo(
                {.name = kMaskLayer, .order = pass->getLayerInfos().back().order + 10});
        }
        // Switched on last, once the reader, the policy, the addresses and the drawing order are
        // all in place.
        _masks->setVisible(true);
        _masks->setEnable(true);
    }

    void show(const CompassPanorama& compass) {
        // The answers have to be in place before the move asks for them. A failed assertion below
        // ends only this helper, and the calling test goes on.
        compass.serveOn(sampleServer.server());
        manager<VialookSceneManager>().requestVialook(compass.id, compass.position,
                                                      {.type = VialookLookAt::Type::PanTilt});
        ASSERT_TRUE(finishMove());
    }
    /// Turns the camera to the north, `tilt` radians below the horizon.
    void lookDownBy(double tilt, const Vector3d& position) {
        // The pitch is measured from straight down, so pi / 2 is the horizon. A tilt of 1.0 gives
        // about 0.57, well below it, and -0.8 gives about 2.37, above it.
        manager<app::api::PanoramaCameraManager>().jumpAt(
            position,
            CommonSphereNodeControlFunc::GetQuaternion({0, std::numbers::pi / 2 - tilt, 0}));
    }
    // Returns different names and not a number of requests: an image asked for twice appears once.
    // The 7 cut off below is the length of kMaskPath.
    [[nodiscard]] std::set<std::string> maskRequests() {
        std::set<std::string> names;
        for (const auto& request : sampleServer.server().requests()) {
            if (request.path.starts_with(kMaskPath)) names.insert(request.path.substr(7));
        }
        return names;
    }
    [[nodiscard]] const PanoramaSphereMaskingLayer& masks() const {
        // Casting to a reference throws std::bad_cast if the factory made another kind of layer,
        // so the tests never go on with a wrong one.
        return dynamic_cast<const PanoramaSphereMaskingLayer&>(*_masks);
    }

    std::shared_ptr<content::reader::ITypeReader> _reader;
    std::shared_ptr<scene::layer::ILayer> _masks;
};

TEST_F(MaskingLayer, ShotToolPanoramaIsMaskedBelowTheHorizonOnly) {
    const CompassPanorama compass{.position = positionOf(0), .shotTool = "200"};
    show(compass);
    (void)settle();

    // The two lower rows of the eight coarse columns, each under its row from the top.
    std::set<std::string> expected;
    for (int column = 0; column < 8; ++column) {
        for (const int rowFromTop : {2, 3}) {
            expected.insert("VlBottom_" + std::to_string(rowFromTop) + "_" +
                            std::to_string(column) + ".png");
        }
    }
    // Compared as a whole set, so a mask for one of the two upper rows fails the test just as a
    // lacking one does.
    EXPECT_EQ(maskRequests(), expected);
    EXPECT_EQ(masks().getShapes().size(), 16U);

    // One radian down is inside the masked rows, so both the pixel further in and the one near the
    // corner have to show the mask.
    lookDownBy(1.0, compass.position);
    Picture picture = settle();
    EXPECT_TRUE(pixelIs(picture, 128, 96, kMask, 8));
    EXPECT_TRUE(pixelIs(picture, 20, 20, kMask, 8));

    // Above the horizon the panorama itself shows.
    lookDownBy(-0.8, compass.position);
    picture = settle();
    EXPECT_TRUE(pixelIs(picture, 128, 96, CompassPanorama::kNorth, 8));
}

TEST_F(MaskingLayer, MasksFollowTheNextPanoramaWithoutLoadingAgain) {
    const CompassPanorama first{.id = "78", .position = positionOf(0), .shotTool = "202"};
    show(first);
    (void)settle();
    const auto loaded = maskRequests().size();
    ASSERT_EQ(loaded, 16U);

    // Another place and another angle than the first, so masks left where they were would be
    // noticed.
    const CompassPanorama second{
        .id = "79", .angle = 120, .position = positionOf(1), .shotTool = "202"};
    events.clear();
    show(second);
    (void)settle();
    EXPECT_EQ(maskRequests().size(), loaded);
    for (const auto& [key, shape] : masks().getShapes()) {
        // The shapes are centred on the panorama, so each has to have moved to the new position,
        // within 2 cm in the scene's metres.
        EXPECT_NEAR((shape->getPosition() - second.position).length(), 0, 0.02) << key.column;
    }
    lookDownBy(1.0, second.position);
    EXPECT_TRUE(pixelIs(settle(), 128, 96, kMask, 8));
}

TEST_F(MaskingLayer, MasksThatArriveAfterTheNextPanoramaJoinIt) {
    // Fewer than the view has downloaders, so that the next panorama still loads.
    constexpr std::size_t kHeldMasks = 2;
    // Shared, because the server's handler keeps using the gate from other threads and may do so
    // after the test's body has ended.
    const auto gate = std::make_shared<MaskGate>(kHeldMasks);
    // A shared_ptr with a deleter runs it even for a null pointer. The gate therefore opens
    // whenever the test is left, also by a failed assertion, and no handler stays waiting.
    const std::shared_ptr<void> opensAtTheEnd(nullptr, [gate](void*) { gate->open(); });
    sampleServer.server().route(
        kMaskPath, [gate](const sample::Request& request) { return gate->answer(request); });

    const CompassPanorama first{.id = "78", .position = positionOf(0), .shotTool = "202"};
    show(first);
    // Waits until all 16 masks have been asked for and the 14 that aren't held are shown. Only
    // then is it settled which two are late.
    ASSERT_TRUE(runUntil([&] {
        return maskRequests().size() == 16U && masks().getShapes().size() == 16U - kHeldMasks;
    }));
    const std::set<scene::TileKey> late = gate->heldKeys();
    ASSERT_EQ(late.size(), kHeldMasks);

    const CompassPanorama second{
        .id = "79", .angle = 120, .position = positionOf(1), .shotTool = "202"};
    events.clear();
    show(second);
    // The late masks must still be absent now that the second panorama is shown; otherwise the
    // checks after opening would say nothing about late arrival.
    for (const auto& key : late) {
        ASSERT_FALSE(masks().getShapes().contains(key)) << key.row << "/" << key.column;
    }

    gate->open();
    ASSERT_TRUE(runUntil([&] { return masks().getShapes().size() == 16U; }));
    // The second panorama's angle is 120 and the first one's is 30, so a late mask turned for the
    // first would be far from this rotation.
    const auto north =
        scene::terrain::PanoramaSphereTerrain::Of(view())->getPanoramaSphere()->getNorthRotation(
            second.id);
    for (const auto& [key, shape] : masks().getShapes()) {
        const bool isLate = late.contains(key);
        EXPECT_NEAR((shape->getPosition() - second.position).length(), 0, 0.02)
            << key.row << "/" << key.column << (isLate ? " late" : "");
        // Compares where both rotations take the y axis. The two results have length 1, so their
        // difference is close to the angle between them in radians.
        EXPECT_NEAR(
            (shape->getOrientation() * Vector3d(0, 1, 0) - north * Vector3d(0, 1, 0)).length(), 0,
            1e-6)
            << key.row << "/" << key.column << (isLate ? " late" : "");
    }
    lookDownBy(1.0, second.position);
    EXPECT_TRUE(pixelIs(settle(), 128, 96, kMask, 8));
}

TEST_F(MaskingLayer, MaskWhoseFirstLoadFailedShowsOnceItsNextAttemptBringsIt) {
    const auto mutex = std::make_shared<std::mutex>();
    // The handler runs on several server threads, so this set is touched only under the mutex
    // beside it.
    const auto failedOnce = std::make_shared<std::set<std::string>>();
    sampleServer.server().route(kMaskPath, [mutex, failedOnce](const sample::Request& request) {
        const std::scoped_lock lock(*mutex);
        // insert reports true only for a path not seen before: the first request for each mask
        // gets 404 and the next one the image.
        if (failedOnce->insert(request.path).second) return sample::Response{.status = 404};
        return sample::Response{.body = maskImage()};
    });
    const CompassPanorama compass{.position = positionOf(0), .shotTool = "200"};
    show(compass);
    (void)settle();
    // Counted by hand because maskRequests merges repeats. Each of the 16 masks is asked for
    // twice, once failing and once succeeding, which makes 32.
    std::size_t maskRequestCount = 0;
    for (const auto& request : sampleServer.server().requests()) {
        if (request.path.starts_with(kMaskPath)) ++maskRequestCount;
    }
    EXPECT_EQ(maskRequestCount, 32U);
    EXPECT_EQ(masks().getShapes().size(), 16U);

    // Not the reader's blank stand-in for the failed load.
    lookDownBy(1.0, compass.position);
    const Picture picture = settle();
    EXPECT_TRUE(pixelIs(picture, 128, 96, kMask, 8));
    EXPECT_TRUE(pixelIs(picture, 20, 20, kMask, 8));
}

TEST_F(MaskingLayer, PanoramaWithoutTheShotToolLoadsNoMask) {
    // The panoramas with tool "200" or "202" get masks in the other tests; "1" is a tool that gets
    // none.
    const CompassPanorama compass{.position = positionOf(0), .shotTool = "1"};
    show(compass);
    lookDownBy(1.0, compass.position);
    const Picture picture = settle();
    EXPECT_TRUE(maskRequests().empty());
    EXPECT_TRUE(masks().getShapes().empty());
    // The same look downwards that shows the mask elsewhere shows the panorama's own northern
    // colour here.
    EXPECT_TRUE(pixelIs(picture, 128, 96, CompassPanorama::kNorth, 8));
}

}  // namespace
}  // namespace zarvo::test
