/*
 * Times how a label tree takes in a crowd of competing boxes. The boxes are made once; each timed
 * pass resets the tree and registers them again in the same order.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "tests/support/StubLabel.h"
#include "tests/support/TestEngine.h"
#include "zarvo/physics/bvh/LabelBVHNode.h"
#include "zarvo/physics/chunk/LabelChunk.h"

namespace zarvo::physics {

namespace {

/// One frame's competition between labels of 60 by 20 pixels, strewn over a 1280 x 720 view.
void PlaceLabels(benchmark::State& state) {
    test::GLSurface surface(1280, 720);
    test::TestEngine engine(surface);
    const std::vector<std::string> layers{"poi"};
    bvh::LabelBVHNode tree(&engine.addView("map", surface.bounds()), layers);
    tree.build();

    // The fixed seed gives the same boxes in each run, so that times compare.
    std::mt19937 random(1);
    // setLabel gets a bare pointer, so this list keeps the labels alive through the timed loop.
    std::vector<std::shared_ptr<geometry::label::ILabel>> labels;
    std::vector<std::shared_ptr<chunk::ILabelChunk>> chunks;
    for (int i = 0; i < state.range(0); ++i) {
        const Vector2f corner{static_cast<float>(random() % 1280),
                              static_cast<float>(random() % 720)};
        const Box2f box(corner, corner + Vector2f(60, 20));
        labels.push_back(std::make_shared<geometry::label::StubLabel>(std::to_string(i)));

        const auto icon = std::make_shared<chunk::PointLabelIconChunk>();
        icon->setLabel(labels.back().get());
        icon->setLabelBound(box);
        icon->setCompetitionBound(box);
        chunks.push_back(icon);
    }

    int placed = 0;
    for (auto _ : state) {
        tree.reset();
        // Starts from 0 in each pass, so the counter reports the last pass and not a sum over all
        // of them.
        placed = 0;
        for (const auto& chunk : chunks) {
            placed += tree.registChunk(chunk, layers, layers.front());
        }
    }
    state.counters["placed"] = placed;
}
BENCHMARK(PlaceLabels)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zarvo::physics
