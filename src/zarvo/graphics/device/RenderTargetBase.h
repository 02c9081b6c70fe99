#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/device/IRenderTarget.h"

namespace zarvo::graphics::device {

/// The size, name and scale of a render target, which are the same on every back end.
class RenderTargetBase : public base::object::ObjectBase<IRenderTarget> {
public:
    [[nodiscard]] RenderTargetType getTarget() const final { return RenderTargetType::Texture2D; }

    void setSize(int width, int height) final {
        _width = width;
        _height = height;
    }
    [[nodiscard]] int getWidth() const final { return _width; }
    [[nodiscard]] int getHeight() const final { return _height; }

    void setName(const std::string& name) final { _name = name; }
    [[nodiscard]] const std::string& getName() const final { return _name; }

    void setRenderTargetScale(float scale) final { _scale = scale; }
    [[nodiscard]] float getRenderTargetScale() const final { return _scale; }

private:
    int _width = 0;
    int _height = 0;
    std::string _name;
    float _scale = 1.0F;
};

}  // namespace zarvo::graphics::device
