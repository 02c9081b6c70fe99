#include <algorithm>
#include <cmath>
#include <numbers>

#include "examples/demo/Scene.h"
#include "examples/demo/scenes/Drawing.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kBlue = 0x2F7DF6FF;
constexpr std::uint32_t kDarkBlue = 0x1B4FA0FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0x2B2F36FF;
constexpr std::uint32_t kEdge = 0xD5DAE1FF;
constexpr int kCorner = 12;
constexpr int kPatch = 3 * kCorner;
/// A zoom button and its sign, in pixels at 2 pixels a point.
constexpr int kButton = 88;
constexpr int kSign = 56;
/// Of the info window's tail, in pixels at 2 pixels a point.
constexpr int kTailHeight = 28;

/// `rgba` with its alpha scaled by `coverage` (0 to 1), for smooth edges.
std::uint32_t covered(std::uint32_t rgba, double coverage) {
    const auto alpha = static_cast<std::uint32_t>(std::clamp(coverage, 0.0, 1.0) * (rgba & 0xFF));
    return (rgba & 0xFFFFFF00) | alpha;
}

/// A rounded square of `rgba` with a thin border, `side` pixels wide; the smallest one is to be
/// stretched by its corners.
UIImage roundedPatch(std::uint32_t rgba, std::uint32_t border, int side = kPatch) {
    return paintImage(side, side, [rgba, border, side](int x, int y) {
        const double cx = std::clamp(x + 0.5, double(kCorner), double(side - kCorner));
        const double cy = std::clamp(y + 0.5, double(kCorner), double(side - kCorner));
        const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        return covered(r > kCorner - 2.5 ? border : rgba, kCorner - r);
    });
}

/// A plus or, without the upright, a minus, in white.
UIImage sign(bool plus) {
    return paintImage(28, 28, [plus](int x, int y) {
        const bool across = std::abs(y - 13.5) < 2.5 && std::abs(x - 13.5) < 10;
        const bool upright = plus && std::abs(x - 13.5) < 2.5 && std::abs(y - 13.5) < 10;
        return across || upright ? kWhite : kClear;
    });
}

/// The tail under an info window: a white triangle pointing down, edged like the window.
UIImage tail() {
    return paintImage(24, 14, [](int x, int y) {
        // How far inside the slanted sides the pixel lies, in pixels.
        const double inside = 12 - (y + 0.5) * 12 / 14.0 - std::abs(x + 0.5 - 12);
        return covered(inside < 1.5 ? kEdge : kWhite, inside + 0.5);
    });
}

/// One frame of a spinner: a ring with a bright arc at `turn` of a full circle.
UIImage spinnerFrame(double turn) {
    return paintImage(32, 32, [turn](int x, int y) {
        const double dx = x + 0.5 - 16;
        const double dy = y + 0.5 - 16;
        const double r = std::hypot(dx, dy);
        if (r < 9 || r > 14) return kClear;
        double at = std::atan2(dy, dx) / (2 * std::numbers::pi) - turn;
        at -= std::floor(at);
        return at < 0.25 ? kBlue : 0xC9D6EAFF;
    });
}

std::shared_ptr<GuiText> textOf(const std::string& id, const std::vector<std::string>& lines,
                                std::uint32_t size) {
    auto text = GuiText::create(id);
    for (const auto& line : lines) {
        text->addText(line, {.fontSize = size, .fontColor = UIColor::fromRGB(kInk >> 8)});
    }
    return text;
}

std::shared_ptr<GuiButton> zoomButton(const std::string& id, bool plus) {
    // A button is drawn as one plain image as large as its child, so the image has the button's
    // size and the sign's padding makes up the difference.
    auto button = GuiButton::create(id);
    button->setImage(roundedPatch(kBlue, kDarkBlue, kButton));
    button->setPressedImage(roundedPatch(kDarkBlue, kDarkBlue, kButton));
    button->setImageSize({kButton, kButton});
    button->setPressedImageSize({kButton, kButton});
    auto mark = GuiImage::create(id + "_sign");
    mark->setImage(sign(plus));
    mark->setImageSize({kSign, kSign});
    constexpr int kAround = (kButton - kSign) / 2;
    mark->setPadding({kAround, kAround, kAround, kAround});
    button->setChild(mark);
    return button;
}

/// Zoom buttons at the bottom right, a card with a spinner at the top left, an info window on
/// the view's centre, the compass and the scale bar.
class WidgetsScene final : public Scene {
public:
    void start(const Stage& stage) override {
        _map = stage.map;
        auto guis = stage.map->getGuiManager();

        _zoom = SpriteGui::create("zoom");
        _zoom->setShowSplitLine(true);
        _zoom->setSplitLineColor(UIColor::clear());
        _zoom->setSplitLineWidth(12);
        _zoom->addChild(zoomButton("in", true));
        _zoom->addChild(zoomButton("out", false));
        _zoom->setOrigin({VerticalAlign::bottom, HorizontalAlign::right});
        _zoom->setPosition({20, 70});
        _zoom->addTapEventHandler(std::static_pointer_cast<WidgetsScene>(shared_from_this()),
                                  &WidgetsScene::onZoom);
        guis->spriteGuiLayer()->addSpriteGui(_zoom);

        auto card = SpriteGui::create("card");
        card->setOrigin({VerticalAlign::top, HorizontalAlign::left});
        card->setPosition({20, 20});
        auto background = GuiImage::create("card_bg");
        background->setImage(roundedPatch(kWhite, kEdge));
        background->setImageStretch({kCorner, kCorner, kCorner, kCorner});
        background->setImageSize({420, 120});
        auto row = GuiLayout::create("card_row", LayoutArrangement::horizontal);
        row->setAlign({VerticalAlign::middle, HorizontalAlign::center});
        auto spinner = GuiAnimatedImage::create("spinner");
        constexpr int kFrames = 12;
        std::vector<UIImage> frames;
        for (int i = 0; i < kFrames; ++i)
            frames.push_back(spinnerFrame(double(i) / kFrames));
        spinner->addImages(frames);
        spinner->setImageSize({64, 64});
        spinner->setDuration(80);
        spinner->setPadding({.right = 20});
        row->addChild(spinner);
        row->addChild(textOf("title", {"Widgets", "sprites, windows, compass"}, 26));
        background->setChild(row);
        card->addChild(background);
        guis->spriteGuiLayer()->addSpriteGui(card);
        if (stage.live) spinner->start();

        auto window = InfoWindow::create("here");
        auto body = GuiImage::create("window_body");
        body->setImage(roundedPatch(kWhite, kEdge));
        body->setImageStretch({kCorner, kCorner, kCorner, kCorner});
        auto words = textOf("window_text", {"Info window", "on the map's centre"}, 24);
        words->setPadding({.left = 24, .right = 24, .top = 18, .bottom = 18});
        body->setChild(words);
        window->setBody(body);
        auto point = GuiImage::create("window_tail");
        point->setImage(tail());
        point->setImageSize({48, kTailHeight});
        window->setTail(point);
        // The body stands on the tail, overlapping it by its border.
        window->setBodyOffset({0, -(kTailHeight - 2)});
        window->setPosition(stage.map->getPosition({stage.size.width / 2, stage.size.height / 2}));
        guis->infoWindowLayer()->addInfoWindow(window);

        stage.map->setCompassPosition({VerticalAlign::top, HorizontalAlign::right}, {20, 20});
        stage.map->showCompass();
        stage.map->setScaleBarPosition({VerticalAlign::bottom, HorizontalAlign::left}, {20, 20});
        stage.map->setScaleBarAutoDisappear(false);
        stage.map->showScaleBar();
    }

private:
    void onZoom(const GuiInteractionEventParam& param) {
        const auto map = _map.lock();
        if (!map) return;
        const int step = param.guiComponentName == "in" ? 1 : -1;
        map->animateCamera(CameraUpdate::makeWithZoomLevel(map->zoomLevel() + step, *map),
                           {.durationMs = 250});
    }

    std::weak_ptr<ZarvoMap> _map;
    std::shared_ptr<SpriteGui> _zoom;
};

}  // namespace

SceneKind widgetsScene() {
    return {.name = "widgets",
            .summary = "zoom buttons, a card, an info window, the compass and the scale bar",
            .viewpoint = {},
            .make = []() -> std::shared_ptr<Scene> { return std::make_shared<WidgetsScene>(); }};
}

}  // namespace demo
