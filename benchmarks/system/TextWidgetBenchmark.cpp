// A host's sprite of one text of many lines: the frame that lays the text out and draws it into
// the widget's bitmap is the longest, and should grow with the lines, not with their square. At
// this size both texts are taller than the software renderer's largest texture, 16,384 pixels, so
// both are scaled down to it and the ratio compares like with like.

#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest frame from adding the sprite until it is drawn, as the iteration's time.
void TextWidgetFrame(benchmark::State& state) {
    const LogCapture quiet;
    const ConfigServer server;
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
    const auto layer = host.map().getGuiManager()->spriteGuiLayer();
    const auto text = GuiText::create("lines");
    for (int line = 0; line < state.range(0); ++line) {
        text->addText("Line " + std::to_string(line), {.fontSize = 24});
    }
    host.settle();

    for ([[maybe_unused]] auto _ : state) {
        const auto sprite = SpriteGui::create("text");
        sprite->addChild(text);
        layer->addSpriteGui(sprite);
        double longest = 0;
        do {
            const auto start = Clock::now();
            host.frame();
            longest =
                std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        } while (!sprite->isShow());
        host.finishWork();
        state.SetIterationTime(longest);
        layer->removeSpriteGui(sprite);
        host.finishWork();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TextWidgetFrame)
    ->Arg(1'000)
    ->Arg(4'000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::test
