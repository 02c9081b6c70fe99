/*
 * Draws a map scale bar: two end caps, a stretched body and a label with a rounded length. The
 * panel class prepares a length and label image per terrain level, measures how many pixels that
 * length covers on the ground and stretches the body to fit. The widget class decides when the bar
 * is seen, through a state that passes from hidden to fading in, visible and fading out. Camera
 * moves and tilt changes set that state; the engine's post-update event advances it and updates
 * the panel, and is no longer listened to once the bar has faded out.
 */
#include "zarvo/gui/ScaleBar.h"

#include <cmath>

#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/CameraApplicationEvent.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/geometry/font/TextField.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/gui/component/Bitmaps.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui {

namespace {

using graphics::effect::EffectParameterType;
using math::interpolation::InterpolationMethod;

constexpr const char* kImageFolder = "svc/images/gui/bitmap/";
constexpr int kScaleBarZOrder = 1000;
constexpr Vector2f kScaleBarPosition{25.0F, 25.0F};
constexpr std::uint32_t kLabelSize = 20;
const image::Color kLabelColor{0x121212FF};
const image::Color kLabelStroke{0xFFFFFFFF};
// Given before display scaling; updateViewTransform multiplies it together with the body's height.
constexpr float kLabelGap = 4.0F;
const std::int32_t kDefaultLinkageGestures[] = {1, 2, 7, 11};

std::shared_ptr<image::ImageData> bundleImage(const std::string& name) {
    return content::asset::AssetManager::GetInstance().getImageDataResource(kImageFolder + name,
                                                                            false);
}

// Cuts below a tenth and leaves out a zero tenth: 1500 gives "1.5km" and 2000 gives "2km". Lengths
// from RoundLength lose nothing here, as from 500 up they are multiples of 500.
std::string kilometres(std::uint32_t metres) {
    const std::uint32_t whole = metres / 1000;
    const std::uint32_t tenths = metres % 1000 / 100;
    return std::to_string(whole) + (tenths ? "." + std::to_string(tenths) : "") + "km";
}

}  // namespace

// Rounds down to a multiple of a step that depends on the size: 1700 uses 500 and gives 1500, 180
// uses 100 and gives 100, 45 uses 30 and gives 30.
std::pair<std::uint32_t, std::string> ScaleBarGui::RoundLength(double rawMetres) {
    const auto raw = static_cast<long long>(std::round(rawMetres));
    const long long step = raw > 499   ? 500
                           : raw > 250 ? 250
                           : raw > 100 ? 100
                           : raw > 50  ? 50
                           : raw > 30  ? 30
                           : raw > 10  ? 10
                           : raw > 5   ? 5
                                       : 500;
    long long length = raw / step * step;
    // Lengths of 5 or less divide to zero above and come out as 1, so the bar has a length above
    // zero.
    if (length < 1) length = 1;
    const auto metres = static_cast<std::uint32_t>(length);
    return {metres, metres < 1000 ? std::to_string(metres) + "m" : kilometres(metres)};
}

void ScaleBarGui::_doInitialize() {
    _makePerLevelInfo();
    const auto make = [this](const std::shared_ptr<image::ImageData>& image) {
        auto bitmap = std::make_shared<component::Bitmap>(
            this, component::GuiComponentBase::GenerateAutoId());
        bitmap->setImage(image);
        bitmap->setOrigin({Vertical::Bottom, Horizontal::Right});
        return bitmap;
    };
    _body = make(bundleImage("scalebar_body.png"));
    _leftEnd = make(bundleImage("scalebar_left.png"));
    _rightEnd = make(bundleImage("scalebar_right.png"));
    _label = make(_labelImages.empty() ? nullptr : _labelImages.front());
    // This order is relied on: updateViewTransform addresses the renderables by index, as right
    // end, body, left end and label.
    addRootComponent(_rightEnd);
    addRootComponent(_body);
    addRootComponent(_leftEnd);
    addRootComponent(_label);
}

// Fills three parallel tables indexed by terrain level, from 0 to the terrain's maximum level.
// Without a scene or terrain they stay as they are.
void ScaleBarGui::_makePerLevelInfo() {
    view::IRenderView* view = getRenderView();
    if (!view || !view->getSceneManager() || !view->getSceneManager()->getTerrain()) return;
    const auto& terrain = view->getSceneManager()->getTerrain();
    const auto& option = terrain->getOption();
    const int maxLevel = option.maxLevel;
    const int resolution = static_cast<int>(option.visibleTileResolution);
    // Drawing text for each level is costly, so the tables are rebuilt only when the level count
    // or tile resolution differs.
    if (maxLevel == _cachedMaxLevel && resolution == _cachedTileResolution) return;
    _levelLengths.clear();
    _labelImages.clear();
    _labelTexts.clear();
    _cachedMaxLevel = maxLevel;
    _cachedTileResolution = resolution;

    const auto tiles = terrain->getTileSystem();
    if (!tiles || !getEngine()) return;
    const float d = view->getGraphicsDevice()->getInfo().displayScale;
    geometry::font::TextField field(getEngine()->getFontManager());
    field.setTextFormat(
        {.size = kLabelSize, .color = kLabelColor, .stroke = 1, .strokeColor = kLabelStroke});
    for (int level = 0; level <= maxLevel; ++level) {
        const double metresPerPixel = tiles->getTileInfoPerLevel(level).resolution;
        // The reference width is scaled to device pixels first. At 10 metres per pixel, a width of
        // 100 and density 2 cover 2000 metres, labelled "2km".
        const auto [length, text] = RoundLength(metresPerPixel * _referenceWidth * d);
        field.setText(std::string_view(text));
        const auto size = field.getPixelSize();
        // At least one pixel each way, even if the text measures as empty.
        auto image = std::make_shared<image::ImageData>(
            std::max(size.width, 1U), std::max(size.height, 1U), image::PixelFormat::RGBA);
        image->fillColor(image::Color::Transparent());
        field.drawBitmap(*image, {0, 0});
        _labelImages.push_back(std::move(image));
        _levelLengths.push_back(length);
        _labelTexts.push_back(text);
    }
}

// Forgets the last height and level so that the next update runs in full. A level in use is never
// negative, so the label image is set again as well.
void ScaleBarGui::_reset() {
    _lastHeight = -10000.0;
    _lastLevel = -10;
}

void ScaleBarGui::_doShow() {
    _makePerLevelInfo();
    _reset();
    updateScaleBar();
}

// The same ground length may cover other pixels after a resize, yet updateScaleBar returns early
// at an unchanged height. Only the memory is cleared here; the next update does the work.
void ScaleBarGui::_doOnResize() {
    _reset();
}

// Gives -1 while the tables are empty, which updateScaleBar takes as nothing to draw. With levels
// 0 to 20 stored, 23 becomes 20.
int ScaleBarGui::_clampedLevel(int level) const {
    if (_levelLengths.empty()) return -1;
    return std::clamp(level, 0, static_cast<int>(_levelLengths.size()) - 1);
}

void ScaleBarGui::updateScaleBar() {
    view::IRenderView* view = getRenderView();
    if (!view || !view->getSceneManager() || !_body || !_leftEnd || !_rightEnd) return;
    const auto& camera = view->getSceneManager()->getCamera();
    const auto& terrain = view->getSceneManager()->getTerrain();
    if (!camera || !terrain || !terrain->getTileSystem()) return;
    // The fraction is cut so that tiny height changes cost nothing: 1234.2 and 1234.9 count as the
    // same height.
    const double h = std::trunc(camera->getPosition().z);
    const int level = _clampedLevel(terrain->getTileSystem()->getLevelAtHeight(h));
    if (h == _lastHeight || level < 0) return;

    Rayd ray;
    view->unproject(ray, {getViewPosition().x, getViewPosition().y});
    // Meets the view ray with the plane z = 0: from height 1000 with a direction z of -0.5, t is
    // 2000. A ray almost parallel to the ground has no usable hit, so the earlier pixel length
    // stays.
    if (std::fabs(ray.direction.z) > 1e-12) {
        const double t = -ray.origin.z / ray.direction.z;
        const Vector3d ground = ray.origin + ray.direction * t;
        const auto length = static_cast<double>(_levelLengths[level]);
        // Steps the rounded length along the camera's own x axis, away from the bar's fixed right
        // end. Projecting that point back gives the length in pixels.
        Vector3d far = ground - camera->getAbsoluteOrientation() * Vector3d(length, 0.0, 0.0);
        far.z = 0.0;
        const Vector3d projected = view->project(far);
        _pixelLength = static_cast<float>(getViewPosition().x - projected.x);
    }
    const float bodyWidth = _body->getViewSize().x;
    const float lastScale = getViewScale().x;
    // The caps keep their size and only the body stretches: 200 pixels less two caps of 10 over a
    // body of 60 give a scale of 3. A body without width would divide by zero, and a length
    // shorter than the caps is held at 0.
    if (bodyWidth > 0.0F) {
        const float scale =
            (_pixelLength - _leftEnd->getViewSize().x - _rightEnd->getViewSize().x) / bodyWidth;
        setViewScale({std::max(scale, 0.0F), getViewScale().y});
    }
    _lastHeight = h;
    _length = _levelLengths[level];
    _labelText = _labelTexts[level];
    // Label images belong to levels, so a height change within one level keeps the image and only
    // alters the stretch.
    const bool relabelled = level != _lastLevel;
    if (relabelled) {
        _lastLevel = level;
        _label->setImage(_labelImages[level]);
    }
    // The body's texture coordinates follow its stretch, or its ends would sample the atlas
    // beyond its image.
    if (relabelled || getViewScale().x != lastScale) {
        updateViewTransform();
        invalidate();
    }
    updateViewTransform();
    updateSpriteTransform();
    if (getEngine()) getEngine()->needDrawing();
}

// Positions the parts from right to left, starting at the panel's anchor. It needs the shape's
// first mesh to hold all four renderables and does nothing before that.
void ScaleBarGui::updateViewTransform() {
    const auto& shape = getPanelShape();
    if (!shape || shape->getMeshes().empty() || !_body || !_label || !getRenderView()) return;
    const auto& renderables = shape->getMeshes().front()->getRenderables();
    if (renderables.size() < 4) return;
    const float d = getRenderView()->getGraphicsDevice()->getInfo().displayScale;
    // Uses the reference width, not the stretched one, so the anchor does not shift as the bar
    // changes length.
    const Vector2f size{d * _referenceWidth, _label->getViewSize().y + _body->getViewSize().y};
    const Vector2f pos =
        _getViewPositionFromOrigin(getViewPosition(), _rightEnd->getOrigin(), size);
    const float bodyScale = getViewScale().x;
    const auto widthOf = [](const component::Bitmap& bitmap) {
        return bitmap.getImage() ? static_cast<float>(bitmap.getImage()->getWidth()) : 0.0F;
    };
    const float bodyHeight =
        _body->getImage() ? static_cast<float>(_body->getImage()->getHeight()) : 0.0F;
    // With the anchor at 1000, density 2 and a right cap 5 wide, the body goes to 990. At scale 3
    // and a body width of 10, the left cap then goes to 990 - 60 = 930.
    const float x1 = pos.x - d * widthOf(*_rightEnd);
    renderables[0]->setParameter(EffectParameterType::PixelTranslationScale, {pos.x, pos.y, 1, 1});
    renderables[1]->setParameter(EffectParameterType::PixelTranslationScale,
                                 {x1, pos.y, bodyScale, 1});
    renderables[2]->setParameter(EffectParameterType::PixelTranslationScale,
                                 {x1 - bodyScale * d * widthOf(*_body), pos.y, 1, 1});
    renderables[3]->setParameter(EffectParameterType::PixelTranslationScale,
                                 {pos.x, pos.y - d * (bodyHeight + kLabelGap), 1, 1});
}

ScaleBar::ScaleBar(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer)
    : PanelSpriteBase(engine, view, layer, kId) {
    _zOrder = kScaleBarZOrder;
    _viewTransform.position = kScaleBarPosition;
    _viewTransform.origin = {Vertical::Bottom, Horizontal::Right};
}

ScaleBar::~ScaleBar() = default;

void ScaleBar::_doInitialize() {
    auto panel = std::make_shared<ScaleBarGui>(_engine, _view, kId);
    panel->setLayer(_layer ? _layer->getInternalLayer() : nullptr);
    panel->setViewPositionOrigin(_viewTransform.origin);
    panel->setViewPosition(_viewTransform.position);
    // The z-order reaches the panel only through setZOrder while shown.
    panel->initialize();
    panel->setClickable(true);
    _panel = std::move(panel);
    _cameraUpdateListener = base::event::makeListener(this, &ScaleBar::onCameraUpdated);
    _beginMoveListener = base::event::makeListener(this, &ScaleBar::onBeginMove);
    _tiltListener = base::event::makeListener(this, &ScaleBar::onChangedCameraTilting);
    _resizeListener = base::event::makeListener(this, &ScaleBar::onResizeViewport);
    // Starts transparent, so that the first fade-in begins at zero.
    _setAlpha(0.0F);
    setFadeInOutOption(_option);
    for (const std::int32_t gesture : kDefaultLinkageGestures)
        addLinkageGesture(gesture);
}

void ScaleBar::_doRelease() {
    // Hiding takes the listeners off first, while the panel they update still exists.
    _doHide();
    if (_panel) _panel->release();
    _panel.reset();
}

void ScaleBar::_setAlpha(float alpha) {
    _alpha = alpha;
    if (_panel) _panel->setAlpha(alpha);
}

void ScaleBar::_requestDrawing() {
    if (_engine) _engine->needDrawing();
}

// The flag allows one registration at a time, so callers may ask again without doubling the
// updates per frame.
void ScaleBar::_listenToFrames() {
    if (_listeningToFrames || !_engine) return;
    _engine->addEventListener(EngineEvent::PostUpdate, _cameraUpdateListener);
    _listeningToFrames = true;
}

void ScaleBar::_stopListeningToFrames() {
    if (!_listeningToFrames) return;
    if (_engine) _engine->removeEventListener(EngineEvent::PostUpdate, _cameraUpdateListener);
    _listeningToFrames = false;
}

void ScaleBar::_doShow() {
    if (!_panel || !_view) return;
    _panel->show();
    // Showing twice must not register twice; _doHide clears the flag when it takes the listeners
    // off.
    if (!_listening) {
        _listenToFrames();
        _view->addEventListener(view::ViewEvent::ViewportChanged, _resizeListener);
        if (const auto views = _engine->getViewManager(*_view)) {
            if (const auto& events = views->getAppEventManager()) {
                events->addEventListener(event::EventCategory::CameraMove,
                                         event::CameraMoveEventType::MoveStart, _beginMoveListener);
            }
        }
        if (const auto& camera = _view->getSceneManager()->getCamera()) {
            camera->addEventListener(scene::node::camera::CameraEvent::TiltChanged, _tiltListener);
            _listenedCamera = camera.get();
        }
        _listening = true;
    }
    _updateTiltState();
    // A bar that disappears by itself begins unseen. This also cancels a fade-in that the tilt
    // check just started.
    if (_autoDisappear) {
        _setAlpha(0.0F);
        _state = State::Hidden;
        _fadeIn.stop();
    }
}

// Undoes _doShow, and also serves _doRelease, so it must cope with a bar that was never shown or
// has no panel.
void ScaleBar::_doHide() {
    if (_listening) {
        _stopListeningToFrames();
        if (_view) {
            _view->removeEventListener(view::ViewEvent::ViewportChanged, _resizeListener);
            if (const auto views = _engine ? _engine->getViewManager(*_view) : nullptr) {
                if (const auto& events = views->getAppEventManager()) {
                    events->removeEventListener(event::EventCategory::CameraMove,
                                                event::CameraMoveEventType::MoveStart,
                                                _beginMoveListener);
                }
            }
        }
        if (_listenedCamera) {
            _listenedCamera->removeEventListener(scene::node::camera::CameraEvent::TiltChanged,
                                                 _tiltListener);
            _listenedCamera = nullptr;
        }
        _listening = false;
    }
    _state = State::Hidden;
    if (_panel) _panel->hide();
}

void ScaleBar::setFadeInOutOption(const FadeInOutOption& option) {
    _option = option;
    _fadeIn.setOption({.duration = static_cast<std::int32_t>(option.fadeInTime),
                       .startValue = 0.0F,
                       .endValue = 1.0F,
                       .method = InterpolationMethod::CubicOut});
    _fadeOut.setOption({.duration = static_cast<std::int32_t>(option.fadeOutTime),
                        .startValue = 1.0F,
                        .endValue = 0.0F,
                        .method = InterpolationMethod::CubicIn});
}

void ScaleBar::setAutoDisappear(bool autoDisappear) {
    if (autoDisappear == _autoDisappear) return;
    _autoDisappear = autoDisappear;
    _state = State::Hidden;
    if (autoDisappear && _alpha > 0.0F) _updateTiltState();
    // A faded-out bar no longer hears frames. Listening again lets the next one make it opaque, as
    // onCameraUpdated does for a permanent bar.
    if (!autoDisappear && _shown) _listenToFrames();
}

// Brings the bar to full opacity, or restarts its waiting time if it is already there, so repeated
// gestures keep it in view.
void ScaleBar::_resetState() {
    if (_alpha != 1.0F) {
        _state = State::FadingIn;
        // Enters the fade in proportion to the present opacity: at alpha 0.25 and a fade of 400,
        // it starts 100 in.
        _fadeIn.setElapsedTime(static_cast<std::int32_t>(double{_alpha} * _option.fadeInTime));
        _fadeIn.start();
    } else {
        _state = State::Visible;
        _retentionTimer.start();
    }
}

void ScaleBar::_updateTiltState() {
    if (!_view || !_view->getSceneManager()->getCamera()) return;
    // Read even while the bar is not shown, because onBeginMove relies on it later.
    _tilted = _view->getSceneManager()->getCamera()->isTilt();
    if (!_shown) return;
    if (!_tilted) {
        if (_state == State::Hidden) {
            _stopListeningToFrames();
            _listenToFrames();
        }
        _resetState();
    } else if (_state != State::Hidden) {
        _state = State::FadingOut;
        // Mirrors the fade-in: an alpha of 0.75 means a quarter is already gone, so a fade of 400
        // starts 100 in.
        _fadeOut.setElapsedTime(
            static_cast<std::int32_t>(double{1.0F - _alpha} * _option.fadeOutTime));
        _fadeOut.start();
    }
}

void ScaleBar::onChangedCameraTilting(const base::event::Event&) {
    _updateTiltState();
}

// The event's argument holds the gesture, and only linked gestures bring up the bar. A tilted
// camera keeps it away, since one length does not hold across a tilted view.
void ScaleBar::onBeginMove(const base::event::Event& event) {
    if (!_linkageGestures.contains(event.argument) || !_shown || _tilted || !_panel) return;
    // A faded-out bar has missed the frames since, so its length is brought up to date before it
    // reappears.
    if (_state == State::Hidden) {
        _panel->updateScaleBar();
        _panel->updateViewTransform();
        _stopListeningToFrames();
        _listenToFrames();
    }
    _resetState();
    _requestDrawing();
}

void ScaleBar::onResizeViewport(const base::event::Event&) {
    if (_shown && _panel) _panel->updateScaleBar();
}

// One frame of the fade-in. The waiting time starts only when the fade ends, so it is not
// shortened by it. The caller must have checked the panel.
void ScaleBar::_fadeInStep() {
    const auto& result = _fadeIn.getValue();
    _setAlpha(result.value);
    if (result.state == base::toolkit::TimeInterpolatorState::Finished) {
        _state = State::Visible;
        _retentionTimer.start();
    }
    _requestDrawing();
    _panel->updateScaleBar();
}

void ScaleBar::onCameraUpdated(const base::event::Event&) {
    if (!_panel || !_view || !_view->getSceneManager()->getCamera()) return;
    const double z = _view->getSceneManager()->getCamera()->getPosition().z;
    // A permanent bar overrides any fade that a tilt or gesture began, and after that updates its
    // length only when the height changes.
    if (!_autoDisappear) {
        if (_alpha != 1.0F) _requestDrawing();
        _setAlpha(1.0F);
        _state = State::Visible;
        if (z == _lastHeight) return;
        _lastHeight = z;
        _panel->updateScaleBar();
        return;
    }
    // A height change counts as movement in whatever state the bar is, so it also breaks off a
    // fade-out.
    if (z != _lastHeight) {
        _lastHeight = z;
        _state = State::FadingIn;
        _fadeInStep();
        return;
    }
    switch (_state) {
        case State::FadingOut: {
            const auto& result = _fadeOut.getValue();
            _setAlpha(result.value);
            if (result.state == base::toolkit::TimeInterpolatorState::Finished) {
                _state = State::Hidden;
                // An unseen bar needs no work per frame. A linked gesture or the camera's return
                // from a tilt starts the listening again.
                _stopListeningToFrames();
            }
            _requestDrawing();
            _panel->updateScaleBar();
            break;
        }
        case State::Visible:
            // The timer was started when the bar became fully visible or by a later gesture, so
            // the wait counts from the last of these.
            if (_retentionTimer.getElapsedTime() > static_cast<long long>(_option.retentionTime)) {
                _state = State::FadingOut;
                _fadeOut.start();
            }
            _panel->updateScaleBar();
            break;
        case State::FadingIn: _fadeInStep(); break;
        // Reached after showing, when the bar is still unseen but already hears frames; its length
        // is kept current for the first fade-in.
        case State::Hidden: _panel->updateScaleBar(); break;
    }
}

}  // namespace zarvo::app::api::gui
