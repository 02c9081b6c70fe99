/*
 * Runs a real engine against a surface, a mirrored bundle and a stepped clock. Frames go through
 * `frame`, which moves the clock, renders, and puts the frame checks around both; `runFor` and
 * `draw` build on it. Techniques written by a test take one path: `useEffect` composes a document,
 * `useTechniqueDocument` stores it as an asset, and `useTechnique` loads and installs it.
 */
#include "tests/support/TestEngine.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "zarvo/app/AppEngine.h"
#include "zarvo/app/config/builder/RenderingInfoMaker.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/gui/GuiManagerFactory.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

// Pads with zeros to eight digits, so 0x000000FF becomes "#000000FF". The array's size includes
// the terminating null.
std::string hexOf(image::Color color) {
    char text[sizeof("#RRGGBBAA")];
    std::snprintf(text, sizeof(text), "#%08X", color.getRGBAColor());
    return text;
}

}  // namespace

// `_bundle` must stay declared before `_assets`, whose initializer fills that folder and takes its
// path as the asset root.
TestEngine::TestEngine(GLSurface& surface, float displayScale, app::AppInfo info)
    : _surface(surface), _assets(mirrorBundle(_bundle)) {
    info.graphicsDeviceInfo = surface.deviceInfo();
    info.documentDirectory = _assets.documentPath();
    if (info.cacheDirectory.empty()) {
        info.cacheDirectory = _assets.cachePath();
    } else {
        // `_assets` has already pointed the manager at its own cache folder, so a folder named by
        // the caller has to be set there too.
        content::asset::AssetManager::GetInstance().setCacheDirectoryPath(info.cacheDirectory);
    }
    info.assetRootPath = _bundle.path();
    auto& display = info.graphicsDeviceInfo;
    display.displayScale = displayScale;
    // With a display scale of 2 and a reference scale of 1.5, the screen scale is 3.
    display.screenScale = displayScale * display.referenceScale;

    _engine = std::make_shared<app::AppEngine>(info, app::factory::GetGuiManagerMakers());
    _engine->initialize();
    _engine->start();
    _engine->resume();
    if (!_engine->isActive()) throw std::runtime_error("the engine did not start");
}

TestEngine::~TestEngine() {
    // The members are still alive here, so the engine is released while its clock, assets and
    // bundle folder exist.
    _engine->release();
}

// A path without a file is fine: the removal then does nothing, and `write` makes the folders on
// the way.
void TestEngine::writeAsset(const std::string& path, std::string_view content) {
    // Writing through the link would change the real bundle.
    fs::remove(_bundle.path(path));
    _bundle.write(path, content);
}

view::IRenderView& TestEngine::addView(const std::string& name, const Picture::Rect& area) {
    auto& view = *_engine->createRenderView(name, area, {});
    lookDown(view, {});
    return view;
}

void TestEngine::useTechnique(view::IRenderView& view, const std::string& name) {
    const auto technique = app::config::builder::RenderingInfoMaker::MakeTechnique(view, name);
    // A technique without passes counts as missing, and is refused before the view's present one
    // is replaced.
    if (technique->getRenderPassCount() == 0) throw std::invalid_argument("no technique " + name);
    view.setEffectTechnique(technique);
    view.needDrawingAtNextFrame();
}

void TestEngine::useTechniqueDocument(view::IRenderView& view, std::string_view json) {
    // The counter gives each document a fresh path, "test_1" and then "test_2", so none depends on
    // rereading a file that was already loaded.
    const auto name = "test_" + std::to_string(++_documentCount);
    writeAsset("svc/config/techniques/" + name, json);
    useTechnique(view, name);
}

// The effect's name is pasted into the JSON as it is, so it must hold no quotes or backslashes.
void TestEngine::useEffect(view::IRenderView& view, const std::string& effect,
                           image::Color background) {
    const auto clear = R"({"type": "command", "command": "clear_all_buffer", "depth": 1, )"
                       R"("color": ")" +
                       hexOf(background) + R"("})";
    const auto draw =
        R"({"type": "effect", "name": ")" + effect + R"(", "effect": ")" + effect + R"("})";
    useTechniqueDocument(view, R"({"render_pass": [{"clear_depth": 1, "operations": [)" + clear +
                                   ", " + draw + "]}]}");
}

void TestEngine::resize(int width, int height) {
    _surface.resize(width, height);
    _engine->setViewSize({width, height});
}

bool TestEngine::frame(std::chrono::milliseconds time) {
    _checks.frameBegins();
    // The clock moves first, so the frame is rendered at the new time.
    _clock.advance(time);
    const bool drew = _engine->render();
    _checks.frameEnded();
    return drew;
}

// Rounds up to whole frames: 40 ms takes three frames and moves the clock by 48 ms. Zero or less
// runs none.
void TestEngine::runFor(std::chrono::milliseconds time) {
    for (; time.count() > 0; time -= kFrameTime) {
        frame();
    }
}

Picture TestEngine::draw() {
    // Without this request an unchanged scene might not be drawn again.
    _engine->needDrawing();
    frame();
    return _surface.read();
}

void lookDown(view::IRenderView& view, const Vector3d& center, double unitsPerPixel) {
    auto& camera = *view.getSceneManager()->getCamera();
    auto& lense = *camera.getLense();
    // The lens knows its tangent only once it has built its transform.
    camera.updateTransform();

    const double halfSide = view.getViewport().getRectangle().getMaxSideLength() * 0.5;
    // Half the longer side in world units, divided by the tangent, gives the distance. For an 800
    // by 600 viewport, one unit to a pixel and a tangent of 0.5, that is 400 / 0.5 = 800.
    const double height = halfSide * unitsPerPixel / lense.getTanWeight();
    // Near and far scale with the height, so the ground at `center` lies between them at any zoom:
    // at a height of 800 they are 80 and 8000.
    lense.setNear(height / 10);
    lense.setFar(height * 10);
    camera.setPosition(center + Vector3d(0, 0, height));
    camera.setOrientation(Quaterniond());
    camera.updateTransform();
}

}  // namespace zarvo::test
