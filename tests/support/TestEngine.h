#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/FrameChecks.h"
#include "tests/support/GLSurface.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestAssets.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::test {

/// A real engine, started and resumed, that draws into a GLSurface. It reads a private copy of the
/// resource bundle, and the library's clock moves only with its frames. One at a time.
/// Tests get one from EngineTest; benchmarks make their own.
class TestEngine {
public:
    static constexpr std::chrono::milliseconds kFrameTime{16};

    /// The graphics device and the folders of `info` are filled in; a cache folder that it names
    /// stays, so that caches can outlive an engine.
    explicit TestEngine(GLSurface& surface, float displayScale = 1.0F, app::AppInfo info = {});
    ~TestEngine();

    [[nodiscard]] const std::shared_ptr<app::IAppEngine>& engine() const { return _engine; }
    [[nodiscard]] SteppedClock& clock() { return _clock; }
    /// What each frame is checked for, and what a test allows it.
    [[nodiscard]] FrameChecks& frameChecks() { return _checks; }

    /// Adds or replaces a file below the bundle's root, before it is first read.
    void writeAsset(const std::string& path, std::string_view content);

    /// A view over `area` that has no view manager and draws nothing yet. Its camera looks down on
    /// the origin, one world unit to a pixel.
    view::IRenderView& addView(const std::string& name, const Picture::Rect& area);
    /// Installs the bundle's technique of that name. Throws if it has no render pass.
    void useTechnique(view::IRenderView& view, const std::string& name);
    /// Installs a technique given as a document.
    void useTechniqueDocument(view::IRenderView& view, std::string_view json);
    /// Installs a technique that clears to `background` and runs one effect of the bundle, whose
    /// passes are named after it.
    void useEffect(view::IRenderView& view, const std::string& effect,
                   image::Color background = kWhite);
    /// Resizes the surface and tells the engine. The views keep their viewports.
    void resize(int width, int height);

    /// Moves the clock and runs a frame. True if it drew.
    bool frame(std::chrono::milliseconds time = kFrameTime);
    /// Runs frames until the clock has moved by at least `time`.
    void runFor(std::chrono::milliseconds time);
    /// Runs frames until the condition holds, for work that other threads do; false if it never
    /// does.
    template <typename Condition>
    [[nodiscard]] bool runUntil(Condition condition) {
        return waitUntil([&] {
            frame();
            return condition();
        });
    }
    /// Runs a frame that draws, whether or not anything changed, and reads it back.
    [[nodiscard]] Picture draw();

private:
    FrameChecks _checks;
    GLSurface& _surface;
    SteppedClock _clock;
    TempFolder _bundle;
    TestAssets _assets;
    std::shared_ptr<app::IAppEngine> _engine;
    int _documentCount = 0;
};

/// Points the camera straight down at `center`, north up, from where a pixel covers `unitsPerPixel`
/// of the ground at that height.
void lookDown(view::IRenderView& view, const Vector3d& center, double unitsPerPixel = 1.0);

}  // namespace zarvo::test
