/*
 * Turns the host's widget calls into work on a view's engine widget manager, from sprites and info
 * windows to the scale bar, compass, animators and animated images. Setters hand `post` a lambda
 * that owns copies of its arguments, as it may run after the call has returned. Getters hand
 * `query` a lambda that borrows them, since the answer must exist before the getter returns.
 * Widget content arrives as a reader and is resolved inside the work, where the helpers at the top
 * convert it with the view's context.
 */
#include "bridge/manager/MapGuiManager.h"

#include <memory>
#include <utility>

#include "bridge/convert/GuiComponentConverter.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "interface/records/Amounts.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/gui/MapGuiManager.h"
#include "zarvo/gui/component/AnimationBitmap.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::bridge {
namespace {

using Guis = app::api::MapGuiManager;
namespace gui = app::api::gui;

constexpr std::string_view kSpritePrefix = "sg_";
constexpr std::string_view kInfoWindowPrefix = "iw_";
/// How long the camera takes to bring a shown info window into view.
constexpr std::uint32_t kAutoMoveDuration = 300;

// Sprites and info windows get different prefixes, so one public name can serve for both: "a"
// becomes "sg_a" here and "iw_a" in windowName. Adding, finding and removing must all go through
// the same helper, or the engine layer is asked for a name it was not given.
std::string spriteName(const std::string& name) {
    return std::string(kSpritePrefix) + name;
}
std::string windowName(const std::string& name) {
    return std::string(kInfoWindowPrefix) + name;
}

// Both alignments cross over by number, so the public enums and the engine's must give the same
// integer to the same edge. Reordering either would misplace widgets with no compile error. The
// engine's struct takes the vertical part first.
gui::LayoutInfo layoutInfoOf(openapi::GuiAlignment alignment) {
    return {static_cast<gui::Vertical>(static_cast<std::int32_t>(alignment.vAlign)),
            static_cast<gui::Horizontal>(static_cast<std::int32_t>(alignment.hAlign))};
}

/// Host points to the engine's widget units.
Vector2f offsetOf(platform::CGPoint point, const ViewContext& context) {
    // The scale belongs to the view, so it is read when the work runs and not at the host's call.
    // With a reference scale of 3, the point (10, 20) becomes (30, 60).
    const double scale = context.referenceScale();
    return {static_cast<float>(point.x * scale), static_cast<float>(point.y * scale)};
}

// Info windows stand on the map, so their place goes over as x and y in the EPSG:3857 projection
// with a height of 0. Creating, moving and repositioning a window all use this, which keeps its
// place in one coordinate system.
Vector3d positionOf(const openapi::MapPoint& point) {
    return {ZVCoordConverter::to3857(point), 0.0};
}

// Builds the engine's whole description of a sprite from the content it is given. Create and
// update both rely on it, so a property added to the content must be carried here too, or a
// rebuild drops it.
gui::SpriteData spriteDataOf(const SpriteGuiContent& sprite, const ViewContext& context) {
    gui::SpriteData data;
    data.name = spriteName(sprite.name);
    data.component = GuiComponentConverter::convertGuiComponent(sprite.main.get(), &context);
    // The public object keeps its z-order across rebuilds, so every rebuild carries it.
    data.zOrder = openapi::amounts::Held<std::int32_t>(sprite.zOrder);
    data.viewTransform.origin = layoutInfoOf(sprite.origin);
    // One unit on every path: points times the reference scale, as setSpriteGuiPosition does.
    data.viewTransform.position = offsetOf(sprite.position, context);
    // The first two angles stay 0 and the third takes the content's orientation, narrowed to float
    // before it becomes a quaternion. setSpriteGuiOrientation passes the plain angle instead, so
    // the two routes differ in form.
    data.viewTransform.orientation =
        EulerAnglef(0.0F, 0.0F, static_cast<float>(sprite.orientation)).toQuaternion();
    return data;
}

// Counterpart of spriteDataOf for windows that stand at a map point. Parts are filtered by kind
// after their conversion: a tail must come out as a bitmap and a body as a nine-patch. Any other
// result leaves its field unset and the rest of the window is still built.
gui::InfoWindowData windowDataOf(const InfoWindowContent& window, const ViewContext& context) {
    gui::InfoWindowData data;
    data.name = windowName(window.name);
    data.zOrder = openapi::amounts::Held<std::int32_t>(window.zOrder);
    if (window.tail) {
        auto tail = GuiComponentConverter::convertGuiComponent(window.tail.get(), &context);
        // The cast gives null for an empty pointer as well as for another kind, so one test covers
        // a tail that did not convert and one that is unsuitable. It serves as the test alone; the
        // pointer moved into the data is the converted one.
        if (std::dynamic_pointer_cast<gui::builder::BitmapData>(tail)) data.tail = std::move(tail);
    }
    // Copied number for number. offsetOf is not used here, so the reference scale plays no part in
    // this offset.
    data.bodyOffset = {static_cast<float>(window.bodyOffset.x),
                       static_cast<float>(window.bodyOffset.y)};
    // Without a stretchable body the engine puts its transparent placeholder in its place.
    auto body = GuiComponentConverter::convertGuiComponent(window.body.get(), &context);
    if (std::dynamic_pointer_cast<gui::builder::NinePatchBitmapData>(body)) {
        data.body = std::move(body);
    }
    // Content that has no position yet is placed at a default-constructed map point, so the window
    // can be built before the host sets one.
    data.position = positionOf(window.position.value_or(openapi::MapPoint{}));
    return data;
}

// Goes from layer to widget to component. A `guiType` of 0 looks among the sprites, and any other
// value among the info windows. The closing cast gives null when there is no such component or it
// is of another kind, and _controlAnimation relies on that null to do nothing.
std::shared_ptr<gui::component::AnimationBitmap> animationOf(Guis& guis,
                                                             const std::string& componentID,
                                                             const std::string& guiName,
                                                             std::int64_t guiType) {
    const auto component =
        guiType == 0
            ? guis.getSpriteLayer()->getSprite(spriteName(guiName))->findComponent(componentID)
            : guis.getInfoWindowLayer()
                  ->getInfoWindow(windowName(guiName))
                  ->findComponent(componentID);
    return std::dynamic_pointer_cast<gui::component::AnimationBitmap>(component);
}

}  // namespace

// Layers, scale bar and compass

void MapGuiManager::setSpriteGuiLayerVisible(bool visible, const std::string& viewName) {
    post<Guis>(viewName, [visible](Guis& guis) { guis.getSpriteLayer()->setVisible(visible); });
}

bool MapGuiManager::getSpriteGuiLayerVisible(const std::string& viewName) const {
    return query<Guis>(viewName, [](Guis& guis) { return guis.getSpriteLayer()->isVisible(); });
}

void MapGuiManager::clearAllSprites(const std::string& viewName) {
    post<Guis>(viewName, [](Guis& guis) { guis.getSpriteLayer()->clearAllSprites(); });
}

void MapGuiManager::setInfoWindowLayerVisible(bool visible, const std::string& viewName) {
    post<Guis>(viewName, [visible](Guis& guis) { guis.getInfoWindowLayer()->setVisible(visible); });
}

bool MapGuiManager::getInfoWindowLayerVisible(const std::string& viewName) const {
    return query<Guis>(viewName, [](Guis& guis) { return guis.getInfoWindowLayer()->isVisible(); });
}

void MapGuiManager::clearAllInfoWindows(const std::string& viewName) {
    post<Guis>(viewName, [](Guis& guis) { guis.getInfoWindowLayer()->clearAllInfoWindows(); });
}

void MapGuiManager::showScaleBar(const std::string& viewName) {
    // Hiding first starts the bar's display afresh even when it is shown.
    post<Guis>(viewName, [](Guis& guis) {
        const auto bar = guis.getSystemGuiLayer()->getScaleBar();
        bar->hide();
        bar->show();
    });
}

void MapGuiManager::hideScaleBar(const std::string& viewName) {
    post<Guis>(viewName, [](Guis& guis) { guis.getSystemGuiLayer()->getScaleBar()->hide(); });
}

void MapGuiManager::setScaleBarPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                                        const std::string& viewName) {
    // The offset is converted inside the work because the reference scale is known from the view's
    // context alone. At a scale of 2, an offset of (8, 12) reaches the bar as (16, 24).
    post<Guis>(viewName, [origin, offset](Guis& guis, const ViewContext& context) {
        const auto bar = guis.getSystemGuiLayer()->getScaleBar();
        bar->setViewOrigin(layoutInfoOf(origin));
        bar->setViewPosition(offsetOf(offset, context));
    });
}

void MapGuiManager::setScaleBarAutoDisappear(bool on, const std::string& viewName) {
    post<Guis>(viewName,
               [on](Guis& guis) { guis.getSystemGuiLayer()->getScaleBar()->setAutoDisappear(on); });
}

void MapGuiManager::setScaleBarFadeInOutOptions(openapi::FadeInOutOptions options,
                                                const std::string& viewName) {
    // The braces fill the engine's options by position: fade-in, fade-out, then retention. Nothing
    // names the fields at this spot, so a change of order in the engine's struct could mix up the
    // times unnoticed. The values pass through unscaled.
    post<Guis>(viewName, [options](Guis& guis) {
        guis.getSystemGuiLayer()->getScaleBar()->setFadeInOutOption(
            {options.fadeInTime, options.fadeOutTime, options.retentionTime});
    });
}

void MapGuiManager::showCompass(const std::string& viewName) {
    post<Guis>(viewName, [](Guis& guis) { guis.getSystemGuiLayer()->getCompass()->show(); });
}

void MapGuiManager::hideCompass(const std::string& viewName) {
    post<Guis>(viewName, [](Guis& guis) { guis.getSystemGuiLayer()->getCompass()->hide(); });
}

void MapGuiManager::setCompassPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                                       const std::string& viewName) {
    // Takes the same path as setScaleBarPosition, so equal arguments give the compass and the bar
    // the same origin and offset.
    post<Guis>(viewName, [origin, offset](Guis& guis, const ViewContext& context) {
        const auto compass = guis.getSystemGuiLayer()->getCompass();
        compass->setViewOrigin(layoutInfoOf(origin));
        compass->setViewPosition(offsetOf(offset, context));
    });
}

// Sprites

void MapGuiManager::createSpriteGui(GuiReader<SpriteGuiContent> gui, const std::string& viewName) {
    // The content is what the reader gives when the work runs, not what it would have given at
    // this call. The conversion waits for that moment too, as it needs the view's context.
    // addSprite returns the new sprite, which is shown at once.
    post<Guis>(viewName, [gui = std::move(gui)](Guis& guis, const ViewContext& context) {
        guis.getSpriteLayer()->addSprite(spriteDataOf(gui(), context))->show();
    });
}

// An update removes the engine sprite and adds a new one under the same name. Whatever was set on
// the old sprite survives only if the content carries it, and the new sprite is shown even if the
// old one was hidden.
void MapGuiManager::updateSpriteGui(GuiReader<SpriteGuiContent> gui, const std::string& viewName) {
    post<Guis>(viewName, [gui = std::move(gui)](Guis& guis, const ViewContext& context) {
        // Read once and kept, so that the name removed and the data added come from the same
        // state. Two reads could differ if the public object changed in between.
        const SpriteGuiContent sprite = gui();
        const auto& layer = guis.getSpriteLayer();
        // Removal comes first because both sprites bear the same engine name. After the addition,
        // a removal by that name could no longer tell the old one from the new.
        layer->removeSprite(spriteName(sprite.name));
        layer->addSprite(spriteDataOf(sprite, context))->show();
    });
}

void MapGuiManager::removeSpriteGui(const std::string& name, const std::string& viewName) {
    post<Guis>(viewName,
               [name](Guis& guis) { guis.getSpriteLayer()->removeSprite(spriteName(name)); });
}

void MapGuiManager::showSpriteGui(const std::string& name, const std::string& viewName) {
    post<Guis>(viewName,
               [name](Guis& guis) { guis.getSpriteLayer()->getSprite(spriteName(name))->show(); });
}

void MapGuiManager::hideSpriteGui(const std::string& name, const std::string& viewName) {
    post<Guis>(viewName,
               [name](Guis& guis) { guis.getSpriteLayer()->getSprite(spriteName(name))->hide(); });
}

void MapGuiManager::setSpriteGuiZOrder(const std::string& name, std::int32_t zOrder,
                                       const std::string& viewName) {
    // Changes the live sprite in place. The next updateSpriteGui takes the order from the content
    // again, so the value outlasts a rebuild only if the content holds it as well.
    post<Guis>(viewName, [name, zOrder](Guis& guis) {
        guis.getSpriteLayer()->getSprite(spriteName(name))->setZOrder(zOrder);
    });
}

void MapGuiManager::setSpriteGuiOrigin(const std::string& name, openapi::GuiAlignment origin,
                                       const std::string& viewName) {
    post<Guis>(viewName, [name, origin](Guis& guis) {
        guis.getSpriteLayer()->getSprite(spriteName(name))->setViewOrigin(layoutInfoOf(origin));
    });
}

void MapGuiManager::setSpriteGuiPosition(const std::string& name, platform::CGPoint position,
                                         const std::string& viewName) {
    post<Guis>(viewName, [name, position](Guis& guis, const ViewContext& context) {
        guis.getSpriteLayer()
            ->getSprite(spriteName(name))
            ->setViewPosition(offsetOf(position, context));
    });
}

void MapGuiManager::setSpriteGuiOrientation(const std::string& name, double radians,
                                            const std::string& viewName) {
    // The angle goes over in radians, with no change of unit and no wrapping into a single turn;
    // it is merely narrowed to float.
    post<Guis>(viewName, [name, radians](Guis& guis) {
        guis.getSpriteLayer()
            ->getSprite(spriteName(name))
            ->setViewOrientation(static_cast<float>(radians));
    });
}

bool MapGuiManager::getSpriteGuiIsShow(const std::string& name, const std::string& viewName) const {
    return query<Guis>(viewName, [&](Guis& guis) {
        return guis.getSpriteLayer()->getSprite(spriteName(name))->isShow();
    });
}

// Info windows

void MapGuiManager::createInfoWindow(GuiReader<InfoWindowContent> gui,
                                     const std::string& viewName) {
    // Body, tail and position are converted as the work runs, from the content the reader gives
    // then. The window is shown as soon as the layer has added it.
    post<Guis>(viewName, [gui = std::move(gui)](Guis& guis, const ViewContext& context) {
        guis.getInfoWindowLayer()->addInfoWindow(windowDataOf(gui(), context))->show();
    });
}

void MapGuiManager::updateInfoWindow(GuiReader<InfoWindowContent> gui,
                                     const std::string& viewName) {
    // Rebuilds the window in the same order as updateSpriteGui: one read, removal by name, then
    // addition. As show() follows, an update also brings back a window that hideInfoWindow had
    // hidden.
    post<Guis>(viewName, [gui = std::move(gui)](Guis& guis, const ViewContext& context) {
        const InfoWindowContent window = gui();
        const auto& layer = guis.getInfoWindowLayer();
        layer->removeInfoWindow(windowName(window.name));
        layer->addInfoWindow(windowDataOf(window, context))->show();
    });
}

void MapGuiManager::removeInfoWindow(const std::string& name, const std::string& viewName) {
    post<Guis>(viewName, [name](Guis& guis) {
        guis.getInfoWindowLayer()->removeInfoWindow(windowName(name));
    });
}

void MapGuiManager::showInfoWindow(const std::string& name, bool autoMove, bool callback,
                                   const std::string& viewName) {
    // `callback` travels with the camera move alone, so it plays no part when `autoMove` is false.
    post<Guis>(viewName, [name, autoMove, callback](Guis& guis, const ViewContext& context) {
        const auto window = guis.getInfoWindowLayer()->getInfoWindow(windowName(name));
        if (autoMove) {
            // A view may have no camera manager to give. The window is then shown without a camera
            // move.
            if (const auto camera = context.manager<app::api::MapCameraManager>()) {
                const auto size = window->getViewSize();
                // Both sides must be positive for the move to aim at the window: a size of 120 x 0
                // takes the other branch just as 0 x 0 does.
                if (size.width > 0 && size.height > 0) {
                    camera->moveToEnteringViewport(*window, kAutoMoveDuration, callback);
                } else {
                    // Nothing is drawn for the name (the layer holds no such window), so there
                    // is nothing to bring into view; the callback still comes at once.
                    const auto& area = context.view.getVirtualViewport().getRectangle();
                    // The corner is added because the area need not start at 0: x 20 with width
                    // 100 gives 70. Dividing by 2.0 keeps half units, so a width of 301 from x 0
                    // gives 150.5.
                    const auto middle = context.view.getViewPosition(
                        Vector2d(area.x + area.width / 2.0, area.y + area.height / 2.0));
                    camera->moveToEnteringViewport(middle, {0.5F, 0.5F}, {0, 0}, kAutoMoveDuration,
                                                   callback);
                }
            }
        }
        // Stands outside the camera branches, so the window is shown whichever of them ran.
        window->show();
    });
}

void MapGuiManager::hideInfoWindow(const std::string& name, const std::string& viewName) {
    post<Guis>(viewName, [name](Guis& guis) {
        guis.getInfoWindowLayer()->getInfoWindow(windowName(name))->hide();
    });
}

void MapGuiManager::moveInfoWindow(const std::string& name, const openapi::MapPoint& at,
                                   std::uint64_t duration, const std::string& viewName) {
    // Target and duration are turned into engine values at the call, so the work needs neither the
    // host's map point nor the view's context. The duration is held to a signed 32-bit range,
    // where 300 stays 300.
    post<Guis>(viewName, [name, target = positionOf(at),
                          duration = openapi::amounts::Held<std::int32_t>(duration)](Guis& guis) {
        guis.getInfoWindowLayer()->getInfoWindow(windowName(name))->moveAt(target, duration);
    });
}

void MapGuiManager::setInfoWindowZOrder(const std::string& name, std::int32_t zOrder,
                                        const std::string& viewName) {
    post<Guis>(viewName, [name, zOrder](Guis& guis) {
        guis.getInfoWindowLayer()->getInfoWindow(windowName(name))->setZOrder(zOrder);
    });
}

void MapGuiManager::setInfoWindowPosition(const std::string& name,
                                          const openapi::MapPoint& position,
                                          const std::string& viewName) {
    post<Guis>(viewName, [name, target = positionOf(position)](Guis& guis) {
        guis.getInfoWindowLayer()->getInfoWindow(windowName(name))->setPosition(target);
    });
}

bool MapGuiManager::getInfoWindowIsShow(const std::string& name,
                                        const std::string& viewName) const {
    return query<Guis>(viewName, [&](Guis& guis) {
        return guis.getInfoWindowLayer()->getInfoWindow(windowName(name))->isShow();
    });
}

// Animators and animated images

void MapGuiManager::createInfoWindowAnimator(const std::string& animatorID,
                                             openapi::AnimationInterpolation interpolation,
                                             float pixelHeight, bool hideAtStop,
                                             const std::string& viewName) {
    // The drop height is multiplied by the view's reference scale, which is why the data is built
    // inside the work: 40 at a scale of 2 becomes 80. Duration and repeat pass unchanged.
    post<Guis>(viewName, [=](Guis& guis, const ViewContext& context) {
        gui::InfoWindowDropAnimationData data;
        data.id = animatorID;
        data.pixelHeight = pixelHeight * context.referenceScale();
        data.interpolation.duration = interpolation.duration;
        data.interpolation.repeat = interpolation.repeat;
        // Crosses over by number, so the public and the engine's enum must keep the same value for
        // the same curve.
        data.interpolation.method =
            static_cast<math::interpolation::InterpolationMethod>(interpolation.method);
        data.hideAtStop = hideAtStop;
        // This defines the animator alone. Windows join it through addInfoWindows, and
        // startAnimator sets it going, both by the ID given here.
        guis.addInfoWindowDropAnimator(data);
    });
}

void MapGuiManager::removeInfoWindowAnimator(const std::string& animatorID,
                                             const std::string& viewName) {
    post<Guis>(viewName, [animatorID](Guis& guis) { guis.removeInfoWindowAnimator(animatorID); });
}

void MapGuiManager::clearAllInfoWindowAnimators(const std::string& viewName) {
    post<Guis>(viewName, [](Guis& guis) { guis.clearAllInfoWindowAnimators(); });
}

void MapGuiManager::addInfoWindows(std::vector<std::string> names, const std::string& animatorID,
                                   const std::string& viewName) {
    // Animators are looked up by their public ID as it stands, while windows need their prefix.
    // Both are found when the work runs, so the commands that create them have to come before this
    // one.
    post<Guis>(viewName, [names = std::move(names), animatorID](Guis& guis) {
        const auto animator = guis.getInfoWindowAnimator(animatorID);
        const auto& layer = guis.getInfoWindowLayer();
        for (const auto& name : names)
            animator->addInfoWindow(layer->getInfoWindow(windowName(name)));
    });
}

void MapGuiManager::clearAllInfoWindowsInAnimator(const std::string& animatorID,
                                                  const std::string& viewName) {
    post<Guis>(viewName, [animatorID](Guis& guis) {
        guis.getInfoWindowAnimator(animatorID)->clearInfoWindows();
    });
}

void MapGuiManager::startAnimator(const std::string& animatorID, const std::string& viewName) {
    post<Guis>(viewName,
               [animatorID](Guis& guis) { guis.getInfoWindowAnimator(animatorID)->start(); });
}

void MapGuiManager::stopAnimator(const std::string& animatorID, const std::string& viewName) {
    post<Guis>(viewName,
               [animatorID](Guis& guis) { guis.getInfoWindowAnimator(animatorID)->stop(); });
}

bool MapGuiManager::getIsStartAnimator(const std::string& animatorID,
                                       const std::string& viewName) const {
    return query<Guis>(
        viewName, [&](Guis& guis) { return guis.getInfoWindowAnimator(animatorID)->isStart(); });
}

void MapGuiManager::startAnimationBitmap(const std::string& componentID, const std::string& guiName,
                                         std::int64_t guiType, const std::string& viewName) {
    // The four playback calls differ in the member function they pass on. Finding the image, and
    // doing nothing when there is none, is left to _controlAnimation.
    _controlAnimation(componentID, guiName, guiType, viewName,
                      &gui::component::AnimationBitmap::start);
}

void MapGuiManager::resumeAnimationBitmap(const std::string& componentID,
                                          const std::string& guiName, std::int64_t guiType,
                                          const std::string& viewName) {
    _controlAnimation(componentID, guiName, guiType, viewName,
                      &gui::component::AnimationBitmap::resume);
}

void MapGuiManager::pauseAnimationBitmap(const std::string& componentID, const std::string& guiName,
                                         std::int64_t guiType, const std::string& viewName) {
    _controlAnimation(componentID, guiName, guiType, viewName,
                      &gui::component::AnimationBitmap::pause);
}

void MapGuiManager::stopAnimationBitmap(const std::string& componentID, const std::string& guiName,
                                        std::int64_t guiType, const std::string& viewName) {
    _controlAnimation(componentID, guiName, guiType, viewName,
                      &gui::component::AnimationBitmap::stop);
}

void MapGuiManager::_controlAnimation(
    const std::string& componentID, const std::string& guiName, std::int64_t guiType,
    const std::string& viewName, void (app::api::gui::component::AnimationBitmap::*control)()) {
    // The member pointer is copied into the closure along with the strings. The parentheses around
    // `(*image).*control` are needed because a call binds more tightly than `.*`; without them the
    // compiler would try to call `control` by itself.
    post<Guis>(viewName, [=](Guis& guis) {
        if (const auto image = animationOf(guis, componentID, guiName, guiType)) {
            ((*image).*control)();
        }
    });
}

}  // namespace zarvo::bridge
