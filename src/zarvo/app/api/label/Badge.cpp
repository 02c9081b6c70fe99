/*
 * Turns a badge's image, or an image made from its text lines, into a decoration and hangs it on
 * the parent label's icon. Initialising makes the decoration; enabling and showing may then come
 * in either order, and the later of the two attaches it. Hiding or disabling takes it off again.
 */
#include "zarvo/app/api/label/Badge.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/toolkit/VectorConversion.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/decoration/DecorationData.h"
#include "zarvo/geometry/label/decoration/IDecoration.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::app::api::label {
namespace {

Vector2f sizeOf(const std::shared_ptr<image::ImageData>& image) {
    return image ? ToVector2f(image->getSize()) : Vector2f();
}

/// Counted atomically, since style badges are made on the worker thread.
std::string uniqueKeyOf(const std::string& id) {
    // One count serves every id, so two badges called "new" may get the keys new#1 and new#2.
    static std::atomic<std::uint64_t> count = 0;
    return id + '#' + std::to_string(++count);
}

}  // namespace

// The key and offset are read from _data, since data has been moved from by then; _data therefore
// has to stay declared before both.
Badge::Badge(IAppEngine* engine, view::IRenderView* view, BadgeData data, BadgeDynamicTextData text)
    : ApiObjectBase(engine, view, data.id),
      _data(std::move(data)),
      _text(std::move(text)),
      _decorationKey(uniqueKeyOf(_data.id)),
      _offset(_data.offset) {}

void Badge::_doInitialize() {
    auto image = _data.image;
    if (!_text.lines.empty()) {
        image = geometry::builder::PointLabelBuilder::MakeBadgeTextImages(
            *_view, image, ToGeometryData(_text.lines), ToGeometryData(_data.textStyles), 1.0F);
    }
    if (!image) return;
    _decoration = geometry::factory::LabelFactory::CreatePointDecoration(
        {.image = std::move(image), .zOrder = _data.zOrder, .id = _decorationKey});
}

void Badge::_doEnable() {
    if (_shown) _attach();
}

void Badge::_doDisable() {
    _detach();
}

void Badge::show() {
    if (!std::exchange(_shown, true) && isEnable()) _attach();
}

void Badge::hide() {
    _shown = false;
    _detach();
}

void Badge::setOffset(const Vector2f& offset) {
    _offset = offset;
    if (!_attached) return;
    updateOffset();
    _engine->needDrawing();
}

void Badge::updateOffset() {
    if (!_attached) return;
    const auto& icon = _parent->getIcon();
    // The size alone, so that a text that stands for the icon is not drawn for it.
    const Vector2f size = icon.hasImage() ? ToVector2f(icon.getImageSize()) : Vector2f();
    // From the icon's anchor to the badge's top left corner. For a 40 by 40 icon with origin (0.5,
    // 1), offset (1, 0) and a 10 by 10 badge, that is (40 - 20 - 5, 0 - 40 - 5) = (15, -45).
    _decoration->setOffset(_offset * size - icon.getOrigin() * size -
                           sizeOf(_decoration->getImage()) * 0.5F);
}

void Badge::_attach() {
    if (!_decoration || !_parent) return;
    // Set before updateOffset, which does nothing while the badge is not attached.
    _attached = true;
    updateOffset();
    _parent->getIcon().addDecoration(_decoration);
    _engine->needDrawing();
}

void Badge::_detach() {
    if (!std::exchange(_attached, false)) return;
    _parent->getIcon().removeDecoration(_decorationKey);
    _engine->needDrawing();
}

}  // namespace zarvo::app::api::label
