// Run with GALLIUM_NOOP=1 to have Mesa discard the drawing, which leaves the engine's own cost.

#include <benchmark/benchmark.h>

#include "benchmarks/support/GLCallCount.h"
#include "tests/gui/PanelTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/gui/component/AnimationBitmap.h"
#include "zarvo/gui/component/Bitmaps.h"
#include "zarvo/gui/component/Layouts.h"
#include "zarvo/gui/component/Texts.h"

namespace zarvo::app::api::gui {
namespace {

/// A view whose "sprite" pass draws one widget layer, with one panel of `cells` images and texts
/// in rows of four, shown.
struct Scene {
    // Builds the whole scene outside the timed loops: the view and its effect come first, then the
    // layer that draws through them, then the panel on that layer.
    explicit Scene(int cells) {
        auto& view = engine.addView("map", surface.bounds());
        engine.useEffect(view, "sprite");
        layer = MakeSpriteLayer(*engine.engine(), view, "widgets", kButtonInteraction);
        EnableSpriteLayer(view, *layer);
        // The builder stores the animation in the Scene as well as in the panel, because
        // AnimationFrame has to start it later.
        panel = std::make_shared<TestPanel>(
            engine.engine().get(), &view, [cells, this](TestPanel& built) {
                auto column = std::make_shared<component::VerticalLayout>(&built, "column");
                std::shared_ptr<component::HorizontalLayout> row;
                for (int cell = 0; cell < cells; ++cell) {
                    // Cell 0 opens the first row, so row is set before anything is added to it. 16
                    // cells make 4 rows and 64 make 16.
                    if (cell % 4 == 0) {
                        row = std::make_shared<component::HorizontalLayout>(&built, "row");
                        column->addChild(row);
                    }
                    auto image = std::make_shared<component::Bitmap>(&built, "image");
                    image->setImage(component::MakeFilledBitmap(24, 24, image::Color{0x2F7CF6FF}));
                    row->addChild(image);
                    auto text = std::make_shared<component::TextLabel>(
                        &built, geometry::font::TextFormat{.size = 14}, "text");
                    // The number makes every label different, so no two cells show the same text.
                    text->setText("Cell " + std::to_string(cell));
                    row->addChild(text);
                }
                // The animation is not started here: StillPanelFrame relies on a panel in which
                // nothing moves.
                animation = std::make_shared<component::AnimationBitmap>(&built, "spin");
                // Both images are 32 by 32, or 1,024 pixels, which is the size to hold
                // largest_upload_pixels against.
                animation->setAnimation(
                    {component::MakeFilledBitmap(32, 32, image::Color{0xFF0000FF}),
                     component::MakeFilledBitmap(32, 32, image::Color{0x00FF00FF})});
                animation->setFrameInterval(16);
                animation->setRepeatCount(0);
                column->addChild(animation);
                built.addRootComponent(column);
            });
        panel->setLayer(layer.get());
        panel->initialize();
        panel->show();
        // The first frame is drawn here, so that the loops do not pay for it.
        engine.frame();
    }

    // The order matters: the engine is built on the surface, and members are destroyed in reverse,
    // so the panel, animation and layer let go before the engine, and the engine before the
    // surface.
    test::LogCapture quiet;
    test::GLSurface surface{512, 512};
    test::TestEngine engine{surface};
    std::shared_ptr<scene::layer::ILayer> layer;
    std::shared_ptr<component::AnimationBitmap> animation;
    std::shared_ptr<TestPanel> panel;
};

/// Repacks the atlas, rewrites the vertices and uploads both, at an unchanged size.
void Rebuild(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const auto texture = scene.panel->getTexture();
    for ([[maybe_unused]] auto _ : state)
        scene.panel->invalidate();
    // The rebuilds are meant to write into the texture that the panel already has. Another texture
    // here means that the loop also timed the making of one, so the result is thrown out.
    if (scene.panel->getTexture() != texture) state.SkipWithError("a rebuild made a texture");
    // Counts cells rather than rebuilds, which makes the rates of the two sizes comparable: 100
    // rebuilds of 64 cells are 6,400 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Rebuild)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// Times a frame in which nothing has changed since the one that the Scene drew. A frame() that
// returns true wants another frame, which a still panel has no reason for.
void StillPanelFrame(benchmark::State& state) {
    Scene scene(64);
    for ([[maybe_unused]] auto _ : state) {
        if (scene.engine.frame()) state.SkipWithError("a still panel asked for a frame");
    }
}
BENCHMARK(StillPanelFrame);

/// Each frame writes the next image into the atlas and draws the panel: one upload of that image
/// alone.
void AnimationFrame(benchmark::State& state) {
    using bench::glCallCount;
    Scene scene(64);
    scene.animation->start();
    const auto& atlas = *scene.panel->getTexture();
    // The width is widened first, so that the product is formed as a long.
    const long atlasPixels = static_cast<long>(atlas.getWidth()) * atlas.getHeight();
    // The counters are shared by the whole process and already include the uploads of the setup,
    // so the totals are taken as differences. A maximum cannot be subtracted that way and is set
    // back to zero instead.
    const long partialBefore = glCallCount.partialUploads;
    const long wholeBefore = glCallCount.wholeUploads;
    glCallCount.largestPartialUpload = 0;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(scene.engine.frame());

    const auto perFrame = [](long count) {
        // kAvgIterations divides by the number of frames: 1,000 uploads in 1,000 frames are
        // reported as 1.
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["partial_uploads_per_frame"] =
        perFrame(glCallCount.partialUploads - partialBefore);
    state.counters["whole_uploads_per_frame"] = perFrame(glCallCount.wholeUploads - wholeBefore);
    state.counters["largest_upload_pixels"] = static_cast<double>(glCallCount.largestPartialUpload);
    // A partial upload that covers the full atlas is as costly as a whole one, so it fails too.
    // One 32 by 32 image stays far below the limit in an atlas of, say, 512 by 512.
    if (glCallCount.largestPartialUpload >= atlasPixels || glCallCount.wholeUploads != wholeBefore)
        state.SkipWithError("an animation frame uploaded the whole atlas");
}
BENCHMARK(AnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo::app::api::gui
