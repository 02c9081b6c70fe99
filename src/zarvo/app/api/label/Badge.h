#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/label/BadgeData.h"
#include "zarvo/app/api/label/IBadge.h"

namespace zarvo::geometry::label {
class IPointLabel;
namespace decoration {
class IDecoration;
}
}  // namespace zarvo::geometry::label

namespace zarvo::app::api::label {

/// Puts a decoration on its parent's icon while it is both shown and enabled. A point label or its
/// components own it. One without an image or a text draws nothing. A host's badge and a badge of
/// the label's style may have the same id on one icon, so the icon knows the decoration under a key
/// of its own.
class Badge final : public ApiObjectBase<IBadge> {
public:
    Badge(IAppEngine* engine, view::IRenderView* view, BadgeData data,
          BadgeDynamicTextData text = {});

    /// Before it is enabled. The parent has to live until it is disabled again.
    void setParentLabel(geometry::label::IPointLabel* parent) { _parent = parent; }
    /// Follows a change of the icon's size or anchor.
    void updateOffset();

    void show() override;
    void hide() override;
    bool isShow() const override { return _shown; }

    void setOffset(const Vector2f& offset) override;
    const Vector2f& getOffset() const override { return _offset; }
    std::int32_t getZOrder() const override { return _data.zOrder; }

private:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;

    void _attach();
    void _detach();

    const BadgeData _data;
    const BadgeDynamicTextData _text;
    const std::string _decorationKey;
    Vector2f _offset;
    std::shared_ptr<geometry::label::decoration::IDecoration> _decoration;
    geometry::label::IPointLabel* _parent = nullptr;
    bool _shown = false;
    bool _attached = false;
};

using BadgeTable = std::map<std::string, std::shared_ptr<Badge>>;

}  // namespace zarvo::app::api::label
