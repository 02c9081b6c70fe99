#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/shape/ObjectTable.h"
#include "zarvo/app/api/shape/animation/ShapeAnimators.h"
#include "zarvo/app/api/shape/style/ShapeStyle.h"

namespace zarvo::app::api::shape {

/// The style sets and animators of a manager's shapes: what the shape manager and the dim screen
/// both keep, each for itself.
///
/// Adding under an id that is taken gives the object that holds it, in silence. An unknown id gives
/// plain white for a style, and an animator that animates nothing.
class ShapeResources {
public:
    std::shared_ptr<style::PolygonStyle> addPolygonStyle(style::PolygonMultiStyleDatas datas) {
        return _addStyle(_polygonStyles, std::move(datas), "addPolygonStyle");
    }
    [[nodiscard]] std::shared_ptr<style::PolygonStyle> getPolygonStyle(
        const std::string& id) const {
        return _polygonStyles.get(id);
    }
    /// Shapes that use it go on drawing.
    void removePolygonStyle(const std::string& id) { _polygonStyles.remove(id); }

    std::shared_ptr<animation::IShapeAnimator> addCircleWaveAnimator(
        const animation::PerLevelCircleWaveDatas& datas);
    [[nodiscard]] std::shared_ptr<animation::IShapeAnimator> getAnimator(
        const std::string& id) const {
        return _animators.get(id);
    }
    /// A running animator is stopped first.
    void removeAnimator(const std::string& id) { _animators.remove(id); }
    void clearAllAnimators() { _animators.clear(); }

protected:
    ShapeResources(IAppEngine* engine, view::IRenderView* view) : _owner{engine, view} {}
    ~ShapeResources() = default;

    void _initializeResources();
    /// After the layers, whose builds read the palettes.
    void _releaseResources();

    template <class Datas>
    std::shared_ptr<style::ShapeStyle<Datas>> _makeStyle(Datas datas) const {
        auto made = std::make_shared<style::ShapeStyle<Datas>>(_owner.engine, _owner.view,
                                                               std::move(datas), _stylesSet);
        made->initialize();
        return made;
    }

    /// True once the manager is released: a call then answers what the tables hold.
    [[nodiscard]] virtual bool _refuseReleasedResource(const char* call) const = 0;

    template <class Datas>
    std::shared_ptr<style::ShapeStyle<Datas>> _addStyle(
        ObjectTable<style::ShapeStyle<Datas>>& table, Datas datas, const char* call) const {
        if (_refuseReleasedResource(call)) return table.get(datas.id);
        return table.add(datas.id, [&] { return _makeStyle(std::move(datas)); });
    }

private:
    struct Owner {
        IAppEngine* engine;
        view::IRenderView* view;
    };

    Owner _owner;
    std::shared_ptr<geometry::style::IStylesSet> _stylesSet;
    ObjectTable<style::PolygonStyle> _polygonStyles;
    ObjectTable<animation::IShapeAnimator> _animators;
};

}  // namespace zarvo::app::api::shape
