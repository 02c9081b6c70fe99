#pragma once

#include <cstdint>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api::label {

/// A small image on the icon of a point label, which owns it. It starts hidden. Frame thread only.
class IBadge : public virtual IApiObject {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;

    /// Where its centre lies, in fractions of the icon's size from its top left.
    virtual void setOffset(const Vector2f& offset) = 0;
    [[nodiscard]] virtual const Vector2f& getOffset() const = 0;
    [[nodiscard]] virtual std::int32_t getZOrder() const = 0;
};

}  // namespace zarvo::app::api::label
