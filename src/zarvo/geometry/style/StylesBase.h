#pragma once

#include <map>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::geometry::style {

/// The style table, image and texture of a collection; a subclass lays the image out.
class StylesBase : public base::object::ObjectBase<IStyles> {
public:
    void addStyle(std::uint32_t id, const std::shared_ptr<IStyle>& style) override;
    void addPattern(const std::shared_ptr<pattern::IPattern>& pattern) override;
    void build() override;

    const std::string& getName() const override { return _name; }
    const std::shared_ptr<IStyle>& getStyle(std::uint32_t id) const override;
    float getMaxWidth() const override { return _maxSize.x; }
    const std::shared_ptr<const std::vector<float>>& getWidestLines() const override {
        return _widestLines;
    }

    const std::shared_ptr<image::ImageData>& getImage() const override { return _image; }
    const Vector2f& getPixelUv() const override { return _pixelUv; }

    std::shared_ptr<graphics::texture::ITexture> getTexture(
        graphics::device::IGraphicsDevice& device) override;
    void removeTexture(graphics::device::IGraphicsDevice& device) override;

protected:
    StylesBase(std::string name, graphics::SamplerFilterType filter);

    /// Makes the image and builds every style into it.
    virtual std::shared_ptr<image::ImageData> _doBuild() = 0;

    std::map<std::uint32_t, std::shared_ptr<IStyle>> _styles;
    /// The largest width and the largest height among the styles, known from _doBuild() on.
    Vector2f _maxSize{0.0f, 0.0f};

private:
    std::string _name;
    graphics::SamplerFilterType _filter;
    std::vector<std::shared_ptr<pattern::IPattern>> _patterns;
    std::shared_ptr<image::ImageData> _image;
    Vector2f _pixelUv{0.0f, 0.0f};
    std::shared_ptr<const std::vector<float>> _widestLines = std::make_shared<std::vector<float>>();
};

}  // namespace zarvo::geometry::style
