/*
 * Holds the shapes of one layer, or of the dim screen when _layerID is empty, and sends their
 * creation, showing, hiding and removal over _link. An addition is checked, registered in the
 * table under a given or generated ID, and then sent with a completion that reports the shapes
 * still on the map. Registered shapes share one _home, which carries their link, so cutting that
 * home detaches them together. Single removals must spare the others, so they move a shape to a
 * second home that is already cut.
 */
#include "zarvo/openapi/shape/ShapeRegistry.h"

#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Places.h"
#include "interface/shape/Sending.h"
#include "interface/shape/ShapeFaults.h"
#include "interface/view/RemovedView.h"
#include "zarvo/base/container/ObjectsById.h"

namespace zarvo::openapi {

/// The shapes of one registry by ID, each ID kept once, in its shape. Used on the host's thread
/// only.
class ShapeTable : public base::container::ObjectsById<Shape, &Shape::shapeID> {};

namespace {

using bridge::ShapeAddress;
using bridge::ShapeProtocol;

/// What a single addition of a kind of shape warns of when it refuses.
template <class S>
struct Refusals;

// Only the specialisations are defined, so adding a kind of shape without its texts fails to
// compile.
template <>
struct Refusals<PolygonShape> {
    static constexpr const char* kInvalid = "Invalid PolygonShapeOptions.";
    static constexpr const char* kTaken = "PolygonShape ID already exists.";
    static constexpr const char* kAdd = "addPolygonShape";
    static constexpr const char* kAddCutOut = "addHighlightPolygonShape";
};

// Both names are the same here, so a warning about a polyline reads alike in a layer and on the
// dim screen, up to the place it names.
template <>
struct Refusals<PolylineShape> {
    static constexpr const char* kInvalid = "Invalid PolylineShapeOptions.";
    static constexpr const char* kTaken = "PolylineShape ID already exists.";
    static constexpr const char* kAdd = "addPolylineShape";
    static constexpr const char* kAddCutOut = "addPolylineShape";
};

template <>
struct Refusals<MapPolygonShape> {
    static constexpr const char* kInvalid = "Invalid MapPolygonShapeOptions.";
    static constexpr const char* kTaken = "MapPolygonShape ID already exists.";
    static constexpr const char* kAdd = "addMapPolygonShape";
    static constexpr const char* kAddCutOut = "addHighlightMapPolygonShape";
};

template <>
struct Refusals<MapPolylineShape> {
    static constexpr const char* kInvalid = "Invalid MapPolylineShapeOptions.";
    static constexpr const char* kTaken = "MapPolylineShape ID already exists.";
    static constexpr const char* kAdd = "addMapPolylineShape";
    static constexpr const char* kAddCutOut = "addMapPolylineShape";
};

/// Why the map cannot show the shape, or nothing when it can.
std::optional<std::string> faultOf(const PolygonShapeOptions& options) {
    // The base position is checked before the outlines, and only the first fault is told.
    if (auto fault = places::FaultOf(options.basePosition, /*needsCoordinate=*/false)) {
        return "its base position " + *fault;
    }
    return FaultOfOutlines(options.polygons, "polygon");
}

std::optional<std::string> faultOf(const PolylineShapeOptions& options) {
    if (auto fault = places::FaultOf(options.basePosition, /*needsCoordinate=*/false)) {
        return "its base position " + *fault;
    }
    return FaultOfOutlines(options.polylines, "polyline");
}

// These options are judged by their outlines alone; no base position is read.
std::optional<std::string> faultOf(const MapPolygonShapeOptions& options) {
    return FaultOfOutlines(options.polygons, "polygon");
}

std::optional<std::string> faultOf(const MapPolylineShapeOptions& options) {
    return FaultOfOutlines(options.polylines, "polyline");
}

std::vector<ShapeAddress> addressesOf(const Shapes<Shape>& shapes) {
    std::vector<ShapeAddress> addresses;
    // The pointers are followed unchecked, so the list must hold no null. Order and duplicates are
    // kept.
    for (const auto& shape : shapes) {
        addresses.push_back(addressOf(*shape));
    }
    return addresses;
}

/// Whether the shape is still on its map: not removed, nor its layer, nor its view.
bool isOnItsMap(const Shape& shape) {
    // A shape that was cut off has no view, while a view that is still held may already be
    // removed, so both are tested.
    const auto view = shape.link().view();
    return view && !view->isRemoved();
}

/// A completion that hands over those of the shapes that still exist. It keeps none of them alive.
template <class S>
std::function<void()> reportSurvivors(const Shapes<S>& shapes, ShapesCallback<S> callback) {
    // Without a callback the result is an empty function, so no list of weak pointers is built.
    if (!callback) return {};
    return [held = std::vector<std::weak_ptr<S>>(shapes.begin(), shapes.end()),
            callback = std::move(callback)] {
        Shapes<S> survivors;
        for (const auto& weak : held) {
            auto shape = weak.lock();
            // A shape the host still holds may have left the map meanwhile, so being alive is not
            // enough to be reported.
            if (shape && isOnItsMap(*shape)) survivors.push_back(std::move(shape));
        }
        callback(std::move(survivors));
    };
}

/// The callback of a single shape as that of a batch.
template <class S>
ShapesCallback<S> forBatchOfOne(ShapeCallback<S> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](const Shapes<S>& shapes) {
        // A batch of one is empty when its shape was removed before the completion ran; the
        // callback then gets null.
        callback(shapes.empty() ? nullptr : shapes.front());
    };
}

/// Tells once of a shape whose order the engine's 32 bits hold at the nearer end.
template <class S>
void tellHeldOrder(const std::string& shapeID, std::int64_t zOrder,
                   const std::optional<std::string>& layerID) {
    const std::string call = layerID ? Refusals<S>::kAdd : Refusals<S>::kAddCutOut;
    // This only warns. The options are sent with the zOrder they came with, so 3000000000 is told
    // as capped but not altered here.
    TellCapped(call,
               "for shape " + shapeID + (layerID ? " in layer " + *layerID : " on the dim screen"),
               amounts::CapOfStored<std::int32_t>(zOrder, "its zOrder"));
}

}  // namespace

ShapeRegistry::ShapeRegistry(ShapeLink link, std::optional<std::string> layerID)
    : _link(std::move(link)),
      _layerID(std::move(layerID)),
      _shapes(std::make_unique<ShapeTable>()) {}

// Defined here because deleting the unique_ptr's ShapeTable needs the complete type, which only
// this file has.
ShapeRegistry::~ShapeRegistry() = default;

// The result points into the table, or is null for an unknown ID. Use it before the table changes
// next.
const std::shared_ptr<Shape>* ShapeRegistry::_find(const std::string& shapeID) const {
    const auto found = _shapes->find(shapeID);
    return found != _shapes->end() ? &found->second : nullptr;
}

Shapes<Shape> ShapeRegistry::_all() const {
    return _shapes->sharedInIdOrder();
}

template <class S>
std::string ShapeRegistry::_refusalOf() const {
    // For polygons this gives "addPolygonShape refused in layer roads" or
    // "addHighlightPolygonShape refused on the dim screen".
    return _layerID ? std::string(Refusals<S>::kAdd) + " refused in layer " + *_layerID
                    : std::string(Refusals<S>::kAddCutOut) + " refused on the dim screen";
}

template <class S>
std::string ShapeRegistry::_batchOf() const {
    return _layerID ? std::string(Refusals<S>::kAdd) + "s in layer " + *_layerID
                    : std::string(Refusals<S>::kAddCutOut) + "s on the dim screen";
}

std::optional<std::string> ShapeRegistry::_faultOfGoneLayer() const {
    return FaultOfGoneLayer(_link.view(), /*layerRemoved=*/false, _link.goneView());
}

bool ShapeRegistry::_refusesGone(const char* call) const {
    const auto fault = _faultOfGoneLayer();
    if (!fault) return false;
    Logger::logWarn(std::string(call) +
                    (_layerID ? " refused for layer " + *_layerID : " refused on the dim screen") +
                    ": " + *fault);
    return true;
}

bool ShapeRegistry::_isTaken(const std::optional<std::string>& shapeID) const {
    // An option without an ID is never taken, as _generateID will find it a free one.
    return shapeID && _shapes->contains(*shapeID);
}

std::string ShapeRegistry::_generateID() {
    std::string shapeID;
    do {
        // With _idNum at 7, layer "roads" gives "agsroads7" and the counter moves to 8. The loop
        // goes on when the host has already used that ID itself.
        shapeID = "ags" + _layerID.value_or("dim_screen") + std::to_string(_idNum++);
    } while (_shapes->contains(shapeID));
    return shapeID;
}

template <class S>
std::shared_ptr<S> ShapeRegistry::_register(const typename S::Options& options) {
    const std::string shapeID = options.shapeID ? *options.shapeID : _generateID();
    // The home is made with the first shape and made anew after _cutAll, dispose or forget has let
    // the old one go, so new shapes do not inherit a cut link.
    if (!_home) _home = std::make_shared<Shape::Home>(Shape::Home{_link, _layerID});
    auto shape = std::make_shared<S>(Shape::Identity{_home, shapeID}, options);
    // The caller must have checked that a given ID is free; nothing here does.
    _shapes->insert(shape);
    return shape;
}

template <class S>
std::shared_ptr<S> ShapeRegistry::add(const typename S::Options& options,
                                      ShapeCallback<S> callback) {
    // Each refusal warns, calls the callback with null at once and returns null, so the host hears
    // back either way. The lambda uses callback by reference, so it must not be called once
    // callback has been moved from below.
    const auto refuse = [&](const std::string& warning) {
        Logger::logWarn(warning);
        if (callback) callback(nullptr);
        return nullptr;
    };
    const std::string call = _refusalOf<S>();
    // The checks run from the widest to the narrowest, and nothing is registered until they have
    // passed. A refused shape therefore uses up no ID.
    if (const auto fault = _faultOfGoneLayer()) return refuse(call + ": " + *fault);
    if (!options.isValid()) return refuse(Refusals<S>::kInvalid);
    if (_isTaken(options.shapeID)) return refuse(Refusals<S>::kTaken);
    if (const auto fault = faultOf(options)) {
        return refuse(call + ": " + *fault + "; nothing is added");
    }

    auto shape = _register<S>(options);
    tellHeldOrder<S>(shape->shapeID(), options.zOrder, _layerID);
    using Options = typename S::Options;
    // The new shape is paired with a pointer to the caller's options, which are only sure to live
    // until this call returns.
    _link.send(ShapeOperations<Options>::create,
               bridge::NewShapes<Options>{{shape->shapeID(), &options}}, _layerID.value_or(""),
               reportSurvivors<S>({shape}, forBatchOfOne<S>(std::move(callback))));
    return shape;
}

template <class S>
Shapes<S> ShapeRegistry::addAll(const std::vector<typename S::Options>& options,
                                ShapesCallback<S> callback) {
    // With the layer gone the whole batch is refused: one warning, an empty list to the callback
    // and an empty result.
    if (const auto fault = _faultOfGoneLayer()) {
        Logger::logWarn(_refusalOf<S>() + ": " + *fault);
        if (callback) callback({});
        return {};
    }
    Shapes<S> shapes;
    bridge::NewShapes<typename S::Options> newShapes;
    PassedOver passedOver;
    _shapes->reserve(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& option = options[i];
        // A faulty option is noted under its index and skipped, and the others are still added.
        // isValid comes first, so faultOf only sees options with something to draw.
        if (passedOver.take(i, option.isValid()
                                   ? faultOf(option)
                                   : std::optional<std::string>("it has no outline to draw"))) {
            continue;
        }
        // Registering at once makes a repeated ID count as taken later in the same batch. Two
        // polygon options with the ID "a" create one shape, which stands twice in shapes and once
        // in newShapes.
        if (!_isTaken(option.shapeID)) {
            shapes.push_back(_register<S>(option));
            newShapes.push_back({shapes.back()->shapeID(), &option});
            tellHeldOrder<S>(shapes.back()->shapeID(), option.zOrder, _layerID);
        } else if (auto existing = get<S>(*option.shapeID)) {
            // In contrast to add, a taken ID is no refusal here: the existing shape of this kind
            // joins the result and the options for it are ignored.
            shapes.push_back(std::move(existing));
        }
    }

    passedOver.tell(_batchOf<S>(), options.size());

    // This batch differs from all others, as DimScreen tells the host.
    const bool isMovableCutOut = _link.isDimmed() && std::is_same_v<S, PolygonShape>;
    // With nothing to create, nothing is sent and the callback gets an empty list straight away.
    // Existing shapes are then returned only for polygons on the dim screen; a layer returns an
    // empty list for the same batch.
    if (newShapes.empty()) {
        if (callback) callback({});
        return isMovableCutOut ? shapes : Shapes<S>();
    }
    // Only new shapes are created, but the completion reports on existing ones in the batch as
    // well.
    _link.send(ShapeOperations<typename S::Options>::create, newShapes, _layerID.value_or(""),
               reportSurvivors<S>(shapes, std::move(callback)));
    return shapes;
}

void ShapeRegistry::_remove(const Shapes<Shape>& shapes, std::function<void()> callback) {
    // One cut home serves all removed shapes and is made when first needed. Cutting _home instead
    // would detach the shapes that stay.
    if (!shapes.empty() && !_removedHome) {
        _removedHome = std::make_shared<Shape::Home>(Shape::Home{_link, _layerID});
        _removedHome->link.cut();
    }
    for (const auto& shape : shapes) {
        // The shape changes home before the table lets go of it, so a handle the host keeps
        // refuses further calls. The list passed in keeps the shapes alive for the addresses sent
        // afterwards.
        shape->_home = _removedHome;
        _shapes->erase(shape->shapeID());
    }
    _link.send(&ShapeProtocol::removeShapes, addressesOf(shapes), std::move(callback));
}

Shapes<Shape> ShapeRegistry::_ofType(ShapeType type, const ShapeIDs& shapeIDs) const {
    Shapes<Shape> shapes = get<Shape>(shapeIDs);
    // A polyline's ID given to a call for polygons is dropped here without a warning.
    std::erase_if(shapes, [type](const auto& shape) { return shape->shapeType() != type; });
    return shapes;
}

void ShapeRegistry::show(const char* call, ShapeType type, const ShapeIDs& shapeIDs) const {
    if (_refusesGone(call)) return;
    _link.send(&ShapeProtocol::showShapes, addressesOf(_ofType(type, shapeIDs)));
}

void ShapeRegistry::hide(const char* call, ShapeType type, const ShapeIDs& shapeIDs) const {
    if (_refusesGone(call)) return;
    _link.send(&ShapeProtocol::hideShapes, addressesOf(_ofType(type, shapeIDs)));
}

void ShapeRegistry::clear() {
    // Only the shapes' home is cut afterwards, not _link, so the registry can take new shapes
    // after clear.
    _link.send(&ShapeProtocol::clearAllShapes, _layerID.value_or(""));
    _cutAll();
}

void ShapeRegistry::forget() {
    // The shapes let go of keep their home, which nothing cuts from now on.
    _home.reset();
    _shapes->takeAll();
}

void ShapeRegistry::dispose(const std::optional<std::string>& goneView) {
    // Without a view name the link is simply cut; with one, cutFromView gets the name of the view
    // that is gone. In both cases the registry's own link is cut as well, unlike in clear.
    if (!goneView) {
        _link.cut();
        return _cutAll();
    }
    _link.cutFromView(*goneView);
    if (const auto home = std::exchange(_home, {})) home->link.cutFromView(*goneView);
    // The shapes stay held in this local until the function ends, so those nobody else holds are
    // destroyed only once the table is empty.
    const auto disposed = _shapes->takeAll();
}

void ShapeRegistry::_cutAll() {
    // _home is emptied before its link is cut, so the registry no longer refers to a cut home.
    if (const auto home = std::exchange(_home, {})) home->link.cut();
    const auto cut = _shapes->takeAll();
}

// add and addAll have their bodies here, so other files can use them only for the kinds listed
// below.
template std::shared_ptr<PolygonShape> ShapeRegistry::add(const PolygonShapeOptions&,
                                                          ShapeCallback<PolygonShape>);
template Shapes<PolygonShape> ShapeRegistry::addAll(const std::vector<PolygonShapeOptions>&,
                                                    ShapesCallback<PolygonShape>);
template std::shared_ptr<PolylineShape> ShapeRegistry::add(const PolylineShapeOptions&,
                                                           ShapeCallback<PolylineShape>);
template Shapes<PolylineShape> ShapeRegistry::addAll(const std::vector<PolylineShapeOptions>&,
                                                     ShapesCallback<PolylineShape>);
template std::shared_ptr<MapPolygonShape> ShapeRegistry::add(const MapPolygonShapeOptions&,
                                                             ShapeCallback<MapPolygonShape>);
template Shapes<MapPolygonShape> ShapeRegistry::addAll(const std::vector<MapPolygonShapeOptions>&,
                                                       ShapesCallback<MapPolygonShape>);
template std::shared_ptr<MapPolylineShape> ShapeRegistry::add(const MapPolylineShapeOptions&,
                                                              ShapeCallback<MapPolylineShape>);
template Shapes<MapPolylineShape> ShapeRegistry::addAll(const std::vector<MapPolylineShapeOptions>&,
                                                        ShapesCallback<MapPolylineShape>);

}  // namespace zarvo::openapi
