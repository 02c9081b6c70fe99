#pragma once

#include <cstdint>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api::shape {

/// A host's polygon or polyline, as animators and labels move it. It starts hidden, and takes every
/// setting whether or not it has been built yet. Once its layer has dropped it, it draws nothing.
/// Frame thread only.
class IShape : public virtual IApiObject {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;

    /// In EPSG:3857 metres.
    virtual void setPosition(const Vector3d& position) = 0;
    [[nodiscard]] virtual const Vector3d& getPosition() const = 0;
    virtual void setScale(const Vector3d& scale) = 0;
    [[nodiscard]] virtual const Vector3d& getScale() const = 0;
    virtual void setOrientation(const Quaterniond& orientation) = 0;
    [[nodiscard]] virtual const Quaterniond& getOrientation() const = 0;

    /// What the style's colours are multiplied by.
    virtual void setDiffuseColor(const Vector4f& color) = 0;
    [[nodiscard]] virtual const Vector4f& getDiffuseColor() const = 0;

    /// Within its layer.
    virtual void setZOrder(std::int32_t zOrder) = 0;
    [[nodiscard]] virtual std::int32_t getZOrder() const = 0;
};

}  // namespace zarvo::app::api::shape
