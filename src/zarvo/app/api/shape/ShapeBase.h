#pragma once

#include <memory>
#include <string>
#include <variant>

#include "zarvo/app/api/AppObjectKey.h"
#include "zarvo/app/api/AsyncComponentInitializer.h"
#include "zarvo/app/api/shape/IShape.h"
#include "zarvo/app/api/shape/component/ShapeComponents.h"

namespace zarvo::app::api::shape {

/// All of a shape that does not depend on its geometry: it places and tints the scene node that its
/// components make, and keeps it in the scene layer while it is shown. Its vector layer owns it.
class ShapeBase : public ApiObjectBase<IShape> {
public:
    void show() override;
    void hide() override;
    bool isShow() const override { return _shown; }

    void setPosition(const Vector3d& position) override;
    const Vector3d& getPosition() const override { return _position; }
    void setScale(const Vector3d& scale) override;
    const Vector3d& getScale() const override;
    void setOrientation(const Quaterniond& orientation) override;
    const Quaterniond& getOrientation() const override;
    void setDiffuseColor(const Vector4f& color) override;
    const Vector4f& getDiffuseColor() const override;
    void setZOrder(std::int32_t zOrder) override;
    std::int32_t getZOrder() const override { return _zOrder; }

    /// Also leaves the scene layer for good, whether or not the shape was ever built: an animator
    /// may go on holding it.
    void release() override;

protected:
    using Components = component::ShapeComponentsBase;

    ShapeBase(IAppEngine* engine, view::IRenderView* view,
              std::shared_ptr<scene::layer::ILayer> sceneLayer, const std::string& id,
              std::int32_t zOrder, const Vector3d& position);

    /// The components that the shape is first built from.
    void _takeComponents(std::shared_ptr<Components> components);

    /// The old components are drawn until the new ones are built.
    void _change(std::shared_ptr<Components> components, std::string jobName);

private:
    using Node = scene::node::shape::IShape;

    /// What a shape holds only once the host has scaled, turned or tinted it, moved it off its
    /// centre or changed its data: most shapes are built once and then only shown and hidden.
    struct Extras {
        LazyComponentInitializer changes;
        /// While `_reference` is `Reference::Apart`.
        Vector3d referencePosition;
        Vector3d scale = Vector3d::UnitScale();
        Quaterniond orientation;
        Vector4f diffuseColor{1, 1, 1, 1};
    };

    /// Where `_referencePosition()` is kept: most shapes have none, or stand at theirs until the
    /// host moves them.
    enum class Reference : std::uint8_t { Zero, AtPosition, Apart };

    /// The record, made if there is none yet.
    Extras& _ensureExtras();

    /// Null until the shape is built, and after its release.
    [[nodiscard]] const std::shared_ptr<Node>& _node() const;

    /// What the node's vertices are relative to, which `_position` includes.
    [[nodiscard]] Vector3d _referencePosition() const;
    /// After `_position` has come to include it.
    void _setReferencePosition(const Vector3d& reference);

    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _adoptNode(std::shared_ptr<Components> components);
    void _applyTransform();
    void _applyColor();
    void _applyVisibility();

    [[nodiscard]] scene::TileKey _key() const { return {.column = _keyColumn}; }

    std::shared_ptr<scene::layer::ILayer> _sceneLayer;
    /// The components until they are built and their node adopted, then that node; the two are
    /// never needed at once. Null components after the release.
    std::variant<std::shared_ptr<Components>, std::shared_ptr<Node>> _drawing;
    /// Null while the shape has nothing of `Extras` to hold.
    std::unique_ptr<Extras> _extras;

    Vector3d _position;
    /// The column of the shape's key in the scene layer, the one part of it that is not zero.
    decltype(scene::TileKey::column) _keyColumn = AppObjectKey::Next().column;
    std::int32_t _zOrder;
    bool _shown = false;
    Reference _reference = Reference::Zero;
};

/// A shape made of the records Data<float> or Data<double>; a change may switch between the two.
template <template <class> class Data>
class ShapeOf final : public ShapeBase {
public:
    using Style = typename Data<float>::Style;

    static constexpr bool kIsPolygon = std::is_same_v<Style, style::PolygonStyle>;
    static constexpr const char* kKind = kIsPolygon ? "polygon" : "polyline";
    /// Takes the identifier.
    static constexpr const char* kDuplicateWarning =
        kIsPolygon ? "A polygon shape with the same ID( %s ) already exists."
                   : "A polyline shape with the same ID( %s ) already exists.";
    static constexpr const char* kChangeJob =
        kIsPolygon ? "Change a polygon style" : "Change a polyline style";

    template <class T>
    ShapeOf(IAppEngine* engine, view::IRenderView* view,
            std::shared_ptr<scene::layer::ILayer> sceneLayer, Data<T> data)
        : ShapeBase(engine, view, std::move(sceneLayer), data.id, data.zOrder, data.basePosition) {
        _takeComponents(_makeComponents(std::move(data)));
    }

    /// The transform, the tint, the z-order and the visibility stay.
    template <template <class> class Part, class T>
    void changeDataAndStyle(std::vector<Part<T>> parts, std::shared_ptr<Style> style) {
        _change(_makeComponents(Data<T>{getId(), getZOrder(), std::move(parts), std::move(style)}),
                kChangeJob);
    }

private:
    template <class T>
    std::shared_ptr<Components> _makeComponents(Data<T> data) const {
        return std::make_shared<component::ShapeComponents<Data<T>>>(_engine, _view,
                                                                     std::move(data));
    }
};

using Polygon = ShapeOf<PolygonDataT>;
using Polyline = ShapeOf<PolylineDataT>;

}  // namespace zarvo::app::api::shape
