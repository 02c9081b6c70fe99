// Draws a map for three seconds and saves it: zarvo-minimal SERVER_ADDRESS FONT_ADDRESS OUTPUT.png
#include <chrono>
#include <cstdio>
#include <thread>

#include <zarvo/ZarvoMapOpenAPI.h>

using namespace zarvo::openapi;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zarvo-minimal SERVER_ADDRESS FONT_ADDRESS OUTPUT.png\n");
        return 2;
    }
    // The settings go in before the controller is created and the engine starts.
    Bundle::mainBundle().setValue(Bundle::kIdentifierKey, "com.example.minimal");
    Bundle::mainBundle().setValue(kAppKey, "my-application-key");
    Bundle::mainBundle().setValue(kServiceAddressKey, argv[1]);
    Bundle::mainBundle().setValue(kFontAddressKey, argv[2]);

    // Declared before the container and the controller, so it is destroyed after them and the
    // handler's reference stays valid. Each frame overwrites the last, which leaves the newest one
    // to save.
    std::vector<std::uint8_t> pixels;
    const auto container = std::make_shared<ZVViewContainer>(CGRect{.size = {800, 600}});
    container->setPresentHandler([&](const PresentedFrame& frame) {
        pixels.assign(frame.pixels.begin(), frame.pixels.end());
    });

    ZVController controller(container);
    controller.initEngine();
    controller.startEngine();
    const MapviewInfo info{.viewName = "main", .defaultPosition = {126.978, 37.5665}};
    if (controller.addView(info) != AddViewResult::created) return 1;
    controller.startRendering();

    const auto map = controller.getView<ZarvoMap>("main");
    map->animateCamera(CameraUpdate::makeWithZoomLevel(16, *map), {.durationMs = 500});

    // Each pass turns the main run loop once and then sleeps; 180 passes of 16 ms take at least
    // 2.88 seconds.
    for (int frame = 0; frame < 180; ++frame) {
        RunLoop::mainRunLoop().turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // The size must match the container's 800 by 600, which makes 1,920,000 bytes at four per
    // pixel.
    const auto picture = UIImage::fromRGBA(800, 600, pixels);
    return picture && picture->writeToFile(argv[3]) ? 0 : 1;
}
