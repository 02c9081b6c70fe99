#pragma once

#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/style/IStyle.h"

namespace zarvo::geometry::style {

/// The records, size, flags and texture coordinates of a style. `I` is IStyle or derives from it.
template <typename I = IStyle>
class StyleBase : public base::object::ObjectBase<I> {
public:
    const Vector2f& getSize() const override { return _size; }
    const StyleData& getData() const override { return _datas.front(); }
    const StyleData& getData(int /*level*/) const override { return _datas.front(); }

    bool isVisible() const override { return _visible; }
    bool hasDash() const override { return _hasDash; }
    bool hasStroke() const override { return _hasStroke; }
    graphics::renderable::DrawnLevels getEdgeLevels() const override { return _edgeLevels; }

    const Vector2f& getLeftTopUv() const override { return _leftTopUv; }
    const Vector2f& getRightBottomUv() const override { return _rightBottomUv; }
    const Vector2f& getCenterUv() const override { return _centerUv; }

protected:
    explicit StyleBase(const StyleData& data)
        : _datas{data},
          _hasStroke(data.strokeColor.getAlpha() != 0),
          _visible(data.color.getAlpha() != 0 || _hasStroke) {}

    /// An empty list stands for one default record.
    explicit StyleBase(std::vector<StyleData> datas) : _datas(std::move(datas)) {
        if (_datas.empty()) _datas.emplace_back();
    }

    void _setUvs(const Vector2f& leftTop, const Vector2f& rightBottom) {
        _leftTopUv = leftTop;
        _rightBottomUv = rightBottom;
        _centerUv = (leftTop + rightBottom) * 0.5f;
    }

    std::vector<StyleData> _datas;
    Vector2f _size{0.0f, 0.0f};
    bool _hasStroke = false;
    bool _hasDash = false;
    bool _visible = false;
    graphics::renderable::DrawnLevels _edgeLevels = graphics::renderable::kEveryLevel;

private:
    Vector2f _leftTopUv{0.0f, 0.0f};
    Vector2f _rightBottomUv{0.0f, 0.0f};
    Vector2f _centerUv{0.0f, 0.0f};
};

/// The texture coordinate of the centre of the texel in column `x` and row `y`.
Vector2f TexelCenter(const image::ImageData& image, int x, int y);

}  // namespace zarvo::geometry::style
