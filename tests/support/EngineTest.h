#pragma once

#include "tests/support/GLTest.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestLayers.h"

namespace zarvo::test {

/// A GLTest with a running engine: everything that TestEngine offers, and one view over the whole
/// surface. The engine's device is `*view().getGraphicsDevice()`.
///
///     TEST_F(Quads, AreDrawnWhereTheyLie) {
///         useEffect(view(), "textured");
///         bindLayer(view(), "textured", "ground");
///         addQuad(view(), "ground", {.size = {8, 8}, .stripes = {kRed}});
///         EXPECT_TRUE(onlyAreaIs(draw(), {28, 28, 8, 8}, kRed));
///     }
class EngineTest : public GLTest, protected TestEngine {
protected:
    explicit EngineTest(int width = 64, int height = 64, float displayScale = 1.0F)
        : GLTest(width, height), TestEngine(surface(), displayScale) {}

    /// The view "map", added at the first call.
    view::IRenderView& view() {
        const auto existing = engine()->getRenderView("map");
        return existing ? *existing : addView("map", surface().bounds());
    }

private:
    using GLTest::device;
};

}  // namespace zarvo::test
