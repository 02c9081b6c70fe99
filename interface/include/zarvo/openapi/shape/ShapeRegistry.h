#pragma once
#pragma GCC visibility push(default)

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/openapi/shape/Shape.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

class ShapeTable;

template <class S>
using Shapes = std::vector<std::shared_ptr<S>>;
using ShapeIDs = std::vector<std::string>;

template <class S>
using ShapeCallback = std::function<void(std::shared_ptr<S>)>;
template <class S>
using ShapesCallback = std::function<void(Shapes<S>)>;

/// The shapes of one ShapeLayer or DimScreen, which say what its operations do; of no use to hosts.
/// `S` is one of the four shape classes.
/// Installed because shape layers, the dim screen and animators hold one: a host uses the names
/// above (`Shapes`, `ShapeIDs` and the callbacks) and never makes, calls or keeps a registry.
class ShapeRegistry {
public:
    /// The dim screen has no layer ID.
    ShapeRegistry(ShapeLink link, std::optional<std::string> layerID);
    ShapeRegistry(const ShapeRegistry&) = delete;
    ShapeRegistry& operator=(const ShapeRegistry&) = delete;
    ~ShapeRegistry();

    template <class S>
    std::shared_ptr<S> add(const typename S::Options& options, ShapeCallback<S> callback);
    template <class S>
    Shapes<S> addAll(const std::vector<typename S::Options>& options, ShapesCallback<S> callback);

    template <class S>
    [[nodiscard]] std::shared_ptr<S> get(const std::string& shapeID) const {
        const std::shared_ptr<Shape>* found = _find(shapeID);
        return found ? std::dynamic_pointer_cast<S>(*found) : nullptr;
    }

    template <class S>
    [[nodiscard]] Shapes<S> get(const ShapeIDs& shapeIDs) const {
        Shapes<S> shapes;
        for (const std::string& shapeID : shapeIDs) {
            if (auto shape = get<S>(shapeID)) shapes.push_back(std::move(shape));
        }
        return shapes;
    }

    template <class S>
    [[nodiscard]] Shapes<S> getAll() const {
        Shapes<S> shapes;
        for (const auto& held : _all()) {
            if (auto shape = std::dynamic_pointer_cast<S>(held)) shapes.push_back(std::move(shape));
        }
        return shapes;
    }

    // `call` names the layer's operation, for the warning that refuses it once the layer or its
    // view has been removed. The callback of a removal runs once: after it, also when no shape has
    // the IDs, or at once when the layer or its view has gone.

    template <class S>
    void remove(const char* call, const std::string& shapeID, std::function<void()> callback) {
        if (_refusesGone(call)) return _tellRefused(callback);
        auto shape = get<S>(shapeID);
        if (shape || callback) {
            _remove(shape ? Shapes<Shape>{std::move(shape)} : Shapes<Shape>{}, std::move(callback));
        }
    }

    /// Tells the engine even if none of them is known. An ID given twice is removed once.
    template <class S>
    void remove(const char* call, const ShapeIDs& shapeIDs, std::function<void()> callback) {
        if (_refusesGone(call)) return _tellRefused(callback);
        Shapes<Shape> shapes;
        for (const std::string& shapeID : shapeIDs) {
            auto shape = get<S>(shapeID);
            if (shape && std::ranges::find(shapes, shape) == shapes.end()) {
                shapes.push_back(std::move(shape));
            }
        }
        _remove(shapes, std::move(callback));
    }

    void show(const char* call, ShapeType type, const ShapeIDs& shapeIDs) const;
    void hide(const char* call, ShapeType type, const ShapeIDs& shapeIDs) const;

    /// Removes every shape.
    void clear();
    /// Lets go of every shape without telling the engine, which goes on drawing them; a shape that
    /// the host still holds can still be shown, hidden and changed.
    void forget();
    /// Lets go of every shape, and neither it nor they send anything from now on: its layer has
    /// been removed, or the view of that name has gone.
    void dispose(const std::optional<std::string>& goneView = std::nullopt);

    [[nodiscard]] const ShapeLink& link() const { return _link; }
    [[nodiscard]] const std::optional<std::string>& layerID() const { return _layerID; }

private:
    template <class S>
    ZARVO_LIBRARY_ONLY std::shared_ptr<S> _register(const typename S::Options& options);
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::string _generateID();
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isTaken(const std::optional<std::string>& shapeID) const;
    /// "addPolygonShape refused in layer zones", as a warning starts.
    template <class S>
    [[nodiscard]] std::string _refusalOf() const;
    /// "addPolygonShapes in layer zones", as the line about a batch starts.
    template <class S>
    [[nodiscard]] std::string _batchOf() const;
    /// Why nothing can be added any more: the layer or its view has been removed.
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::optional<std::string> _faultOfGoneLayer() const;
    // Exported: the inline removals above call it.
    [[nodiscard]] bool _refusesGone(const char* call) const;
    // Exported: the inline lookups above call them.
    /// Null when no shape has the ID.
    [[nodiscard]] const std::shared_ptr<Shape>* _find(const std::string& shapeID) const;
    /// Every shape, in the order of their IDs.
    [[nodiscard]] Shapes<Shape> _all() const;
    ZARVO_LIBRARY_ONLY [[nodiscard]] Shapes<Shape> _ofType(ShapeType type,
                                                           const ShapeIDs& shapeIDs) const;
    void _remove(const Shapes<Shape>& shapes, std::function<void()> callback);
    static void _tellRefused(const std::function<void()>& callback) {
        if (callback) callback();
    }
    ZARVO_LIBRARY_ONLY void _cutAll();

    ShapeLink _link;
    std::optional<std::string> _layerID;
    std::unique_ptr<ShapeTable> _shapes;
    /// The home of the shapes in `_shapes`; a new one once they have all been let go of.
    std::shared_ptr<Shape::Home> _home;
    /// The home of the shapes removed one by one, whose link is cut.
    std::shared_ptr<Shape::Home> _removedHome;
    std::int64_t _idNum = 0;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
