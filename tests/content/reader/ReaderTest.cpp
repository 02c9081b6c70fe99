/*
 * Sets up the small flat world that the reader tests load into, and carries a request from its
 * bytes to a drawn shape. `start` sets the request's option and calls the reader, `finish` runs
 * frames until the answer arrives, and `show` puts the shape's renderables on the layer that
 * `drawWith` has bound. The name `kLayerId` ties requests to the style sets that `useStyle`
 * registers.
 */
#include "tests/content/reader/ReaderTest.h"

#include "tests/support/TestLayers.h"
#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/app/config/builder/StyleResultMakers.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/ILabelStylesSet.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/MapTerrainFactory.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace zarvo::test {
namespace {

constexpr const char* kShownLayer = "shown";

}  // namespace

ReaderTest::ReaderTest(float displayScale) : EngineTest(128, 128, displayScale) {
    const auto terrain = scene::factory::MapTerrainFactory::CreateFlatTerrain(
        view(), {-512, -512, 0}, {512, 512, 0});
    // A level 4 tile is 1024 / 2^4 = 64 units wide, a quarter of the 128 pixel view at one unit to
    // a pixel.
    terrain->setOption({.origin = {512, 512, 0},
                        .maxLevel = 6,
                        .rootSize = 1024,
                        .rootScale = 16,
                        .visibleTileResolution = 32,
                        .tileSystemType = "zarvo"});
    view().getSceneManager()->setTerrain(terrain);
    terrain->initialize();
}

ReaderTest::Reader ReaderTest::add(Reader reader) {
    view().getContentManager()->addTypeReader(reader);
    return reader;
}

std::shared_ptr<ReaderTest::Reading> ReaderTest::start(const Reader& reader, const Bytes& bytes,
                                                       const scene::TileKey& key) {
    const auto reading = std::make_shared<Reading>();
    // The option belongs to the reader, not to the call, so it has to be set before each `read`.
    reader->setOption(std::make_shared<content::LoadingOption>(
        content::LoadingOption{.uri = address, .tileKey = key, .queueName = kLayerId}));
    // The callback holds its own reference to the reading, so a late answer still has a place to
    // go.
    reader->read(base::container::ByteArray::CopyOf(bytes), reading->token,
                 [reading](const Object& result) { reading->results.push_back(result); });
    return reading;
}

ReaderTest::Object ReaderTest::finish(const std::shared_ptr<Reading>& reading) {
    EXPECT_TRUE(runUntil([&] { return !reading->results.empty(); }));
    EXPECT_EQ(reading->results.size(), 1u);
    // The checks above do not stop the test. If no answer came, `at` throws instead of reading
    // past the end.
    return reading->results.at(0);
}

void ReaderTest::useStyle(std::string_view json) {
    const auto style = read<app::config::builder::StyleResult>(
        MapReaderFactory::CreateJsonTypeReaderToStyleResult(
            view(), "style", app::config::builder::GetStyleResultMakers()),
        bytesOf(json));
    // Both sets are named before they are registered, under the queue name that each request
    // carries.
    style->stylesSet->setName(kLayerId);
    style->labelStylesSet->setName(kLayerId);
    view().getGeometryManager()->getStyleManager()->addStylesSet(style->stylesSet);
    view().getGeometryManager()->getLabelStyleManager()->addStylesSet(style->labelStylesSet);
}

void ReaderTest::drawWith(const std::string& effect) {
    useEffect(view(), effect);
    bindLayer(view(), effect, kShownLayer);
}

void ReaderTest::show(const std::shared_ptr<IShape>& shape) {
    // `_shown` keeps the shape alive while its renderables are on the layer.
    for (const auto& mesh : _shown.emplace_back(shape)->getMeshes()) {
        for (const auto& renderable : mesh->getRenderables()) {
            addRenderable(view(), kShownLayer, renderable);
        }
    }
}

void ReaderTest::lookFromAside() {
    auto& camera = *view().getSceneManager()->getCamera();
    const double distance = camera.getAbsolutePosition().z;
    // The direction has length 1, as 0.25 + 0.25 + 0.5 = 1, so the camera keeps its distance.
    camera.lookAt(kTileCenter + Vector3d(-0.5, -0.5, std::sqrt(0.5)) * distance, kTileCenter,
                  {0, 0, 1});
    camera.updateTransform();
}

}  // namespace zarvo::test
