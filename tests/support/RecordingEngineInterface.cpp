/*
 * Stands between a test and the bridge's managers: a shape call is logged, then passed to the
 * manager behind, whose answer goes back unchanged. The constructor wraps three managers and keeps
 * the recorders by protocol name; getManagerProtocol hands these out and asks the interface behind
 * for other names. The shape recorders share one CallLog, so their rows stand in the order of the
 * calls. Callbacks go through keep, after which either the manager behind or runPendingCallbacks
 * may run them, but only once. Shape recorders refer to the log and the owner without owning them,
 * so the RecordingEngineInterface must outlive their use.
 */
#include "tests/support/RecordingEngineInterface.h"

#include <utility>

#include "bridge/module/EngineInterface.h"
#include "bridge/module/MapAppModule.h"
#include "bridge/protocol/MapLabelManagerProtocol.h"
#include "bridge/protocol/ShapeProtocols.h"
#include "tests/support/LabelRecorder.h"

namespace zarvo::test {

// A callback that runs at most once. It is shared by the wrapper given to the manager behind and
// by the owner's list, and whichever comes first runs it.
struct RecordingEngineInterface::Pending {
    std::function<void()> callback;
    bool ran = false;

    void run() {
        // The flag is set before the call, so a callback that leads back here does not start a
        // second time.
        if (std::exchange(ran, true)) return;
        if (callback) callback();
    }
};

namespace {

using bridge::NewShapes;
using bridge::ShapeAddress;

/// "layer/shape", with ":line" for a polyline; the dim screen's shapes have no layer.
std::string text(const ShapeAddress& shape) {
    // Polyline "r1" in layer "roads" becomes "roads/r1:line", and a polygon of the same name
    // "roads/r1". The suffix keeps the two apart in the log.
    auto written = shape.layerID + "/" + shape.shapeID;
    if (shape.type == openapi::ShapeType::polyline) written += ":line";
    return written;
}

// Order and duplicates are kept, so a row shows the list just as the caller gave it.
std::vector<std::string> text(const std::vector<ShapeAddress>& shapes) {
    std::vector<std::string> written;
    for (const auto& shape : shapes)
        written.push_back(text(shape));
    return written;
}

// New shapes appear by their ID alone. Their options are not in the row, so a test that cares
// about those has to look elsewhere.
template <class Options>
std::vector<std::string> text(const NewShapes<Options>& shapes) {
    std::vector<std::string> written;
    for (const auto& shape : shapes)
        written.push_back(shape.shapeID);
    return written;
}

// An effect with three entries that hides its shapes at the end gives "3 steps hiding"; without
// hiding it is "3 steps". The values of the steps are not shown.
std::string text(const openapi::WaveAnimationEffect& effect) {
    return std::to_string(effect.datas.size()) + " steps" + (effect.hideAtStop ? " hiding" : "");
}

// Geometry is only counted: two polygons give "2 parts", whatever their points. A vector of
// ShapeAddress would fit this template too, but the plain overload above is preferred for it.
template <class Geometry>
std::string text(const std::vector<Geometry>& data) {
    return std::to_string(data.size()) + " parts";
}

/// What both shape managers record; the operations are passed on to the manager behind.
template <class Protocol>
class ShapeRecorder : public Protocol {
public:
    /// Rows begin with the prefix, which tells the managers apart.
    ShapeRecorder(std::string prefix, std::shared_ptr<Protocol> next, CallLog& calls,
                  RecordingEngineInterface& owner)
        : _prefix(std::move(prefix)), _next(std::move(next)), _calls(calls), _owner(owner) {}

    // As in the other operations here, the row is written before the call goes on. It is therefore
    // in the log even if the manager behind throws, and it comes ahead of rows that the call
    // itself causes.
    void createPolygonStyleSet(const openapi::PolygonStyleSet& styleSet,
                               const std::string& viewName) override {
        record("createPolygonStyleSet", styleSet.styleSetID, viewName);
        _next->createPolygonStyleSet(styleSet, viewName);
    }
    void createPolygonShapes(const NewShapes<openapi::PolygonShapeOptions>& shapes,
                             const std::string& layerID, std::function<void()> callback,
                             const std::string& viewName) override {
        // The operation is handed over as a member pointer, so that one helper can log and forward
        // all the creating calls. Calling through it still reaches the override of the manager
        // behind.
        create("createPolygonShapes", &Protocol::createPolygonShapes, shapes, layerID,
               std::move(callback), viewName);
    }
    void createMapPolygonShapes(const NewShapes<openapi::MapPolygonShapeOptions>& shapes,
                                const std::string& layerID, std::function<void()> callback,
                                const std::string& viewName) override {
        create("createMapPolygonShapes", &Protocol::createMapPolygonShapes, shapes, layerID,
               std::move(callback), viewName);
    }
    void changePolygonStyle(const std::string& styleID, const std::vector<openapi::Polygon>& data,
                            const ShapeAddress& shape, const std::string& viewName) override {
        // Style changes have a helper of their own because they name an existing shape and take no
        // callback.
        change("changePolygonStyle", &Protocol::changePolygonStyle, styleID, data, shape, viewName);
    }
    void changeMapPolygonStyle(const std::string& styleID,
                               const std::vector<openapi::MapPolygon>& data,
                               const ShapeAddress& shape, const std::string& viewName) override {
        change("changeMapPolygonStyle", &Protocol::changeMapPolygonStyle, styleID, data, shape,
               viewName);
    }
    void removeShapes(std::vector<ShapeAddress> shapes, std::function<void()> callback,
                      const std::string& viewName) override {
        // Logging has to come first: the next line moves both the list and the callback away, and
        // the row would then show what is left of them.
        record("removeShapes", text(shapes), callback, viewName);
        _next->removeShapes(std::move(shapes), _owner.keep(std::move(callback)), viewName);
    }
    void clearAllShapes(const std::string& layerID, const std::string& viewName) override {
        record("clearAllShapes", layerID, viewName);
        _next->clearAllShapes(layerID, viewName);
    }
    void showShapes(std::vector<ShapeAddress> shapes, const std::string& viewName) override {
        record("showShapes", text(shapes), viewName);
        _next->showShapes(std::move(shapes), viewName);
    }
    void hideShapes(std::vector<ShapeAddress> shapes, const std::string& viewName) override {
        record("hideShapes", text(shapes), viewName);
        _next->hideShapes(std::move(shapes), viewName);
    }
    bool getShapeIsShow(const ShapeAddress& shape, const std::string& viewName) const override {
        // Queries leave a row as well, so a test that compares the whole log has to expect them.
        record("getShapeIsShow", text(shape), viewName);
        return _next->getShapeIsShow(shape, viewName);
    }
    void setShapePosition(const openapi::MapPoint& position, const ShapeAddress& shape,
                          const std::string& viewName) override {
        // The position goes to the log as it is, while the shape is shortened to its text form.
        record("setShapePosition", position, text(shape), viewName);
        _next->setShapePosition(position, shape, viewName);
    }
    openapi::MapPoint getShapePosition(const ShapeAddress& shape,
                                       const std::string& viewName) const override {
        record("getShapePosition", text(shape), viewName);
        return _next->getShapePosition(shape, viewName);
    }
    void setShapeOrientation(double radians, const ShapeAddress& shape,
                             const std::string& viewName) override {
        // The angle is logged and passed on in radians, without conversion.
        record("setShapeOrientation", radians, text(shape), viewName);
        _next->setShapeOrientation(radians, shape, viewName);
    }
    double getShapeOrientation(const ShapeAddress& shape,
                               const std::string& viewName) const override {
        record("getShapeOrientation", text(shape), viewName);
        return _next->getShapeOrientation(shape, viewName);
    }

    void createShapeAnimator(const std::string& animatorID,
                             const openapi::WaveAnimationEffect& effect,
                             const std::string& viewName) override {
        // The row has only the summary of the effect; the manager behind gets all of it.
        record("createShapeAnimator", animatorID, text(effect), viewName);
        _next->createShapeAnimator(animatorID, effect, viewName);
    }
    void removeShapeAnimator(const std::string& animatorID, const std::string& viewName) override {
        record("removeShapeAnimator", animatorID, viewName);
        _next->removeShapeAnimator(animatorID, viewName);
    }
    void clearAllShapeAnimators(const std::string& viewName) override {
        record("clearAllShapeAnimators", viewName);
        _next->clearAllShapeAnimators(viewName);
    }
    void addPolygonShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                          const std::string& viewName) override {
        // The row lists the shapes before the animator, in the order of the parameters, and ends
        // with the view name.
        record("addPolygonShapes", text(shapes), animatorID, viewName);
        _next->addPolygonShapes(std::move(shapes), animatorID, viewName);
    }
    void addMapPolygonShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                             const std::string& viewName) override {
        record("addMapPolygonShapes", text(shapes), animatorID, viewName);
        _next->addMapPolygonShapes(std::move(shapes), animatorID, viewName);
    }
    void clearAllShapesInAnimator(const std::string& animatorID,
                                  const std::string& viewName) override {
        // This is logged under a name of its own, so emptying one animator cannot be mistaken for
        // clearAllShapes, which takes a layer.
        record("clearAllShapesInAnimator", animatorID, viewName);
        _next->clearAllShapesInAnimator(animatorID, viewName);
    }
    void startAnimator(const std::string& animatorID, const std::string& viewName) override {
        record("startAnimator", animatorID, viewName);
        _next->startAnimator(animatorID, viewName);
    }
    void stopAnimator(const std::string& animatorID, const std::string& viewName) override {
        record("stopAnimator", animatorID, viewName);
        _next->stopAnimator(animatorID, viewName);
    }
    bool getIsStartAnimator(const std::string& animatorID,
                            const std::string& viewName) const override {
        record("getIsStartAnimator", animatorID, viewName);
        // The recorder does not follow starts and stops itself. The answer is that of the manager
        // behind, and with idle managers it need not agree with the rows logged.
        return _next->getIsStartAnimator(animatorID, viewName);
    }
    void setHideAtStop(bool hide, const std::string& animatorID,
                       const std::string& viewName) override {
        record("setHideAtStop", hide, animatorID, viewName);
        _next->setHideAtStop(hide, animatorID, viewName);
    }

protected:
    // The type of the member pointer is deduced, so it does not matter whether the protocol itself
    // or one of its bases declares the operation.
    template <class Options, class Method>
    void create(std::string_view operation, Method method, const NewShapes<Options>& shapes,
                const std::string& layerID, std::function<void()> callback,
                const std::string& viewName) {
        // The row is made from the caller's own callback, before keep wraps it and before it is
        // moved from.
        record(operation, text(shapes), layerID, callback, viewName);
        ((*_next).*method)(shapes, layerID, _owner.keep(std::move(callback)), viewName);
    }

    template <class Geometry, class Method>
    void change(std::string_view operation, Method method, const std::string& styleID,
                const std::vector<Geometry>& data, const ShapeAddress& shape,
                const std::string& viewName) {
        // Style "s" for two polygons of shape "a/b" is logged as "s", "2 parts" and "a/b",
        // followed by the view name.
        record(operation, styleID, text(data), text(shape), viewName);
        ((*_next).*method)(styleID, data, shape, viewName);
    }

    // It is const so that the queries can use it too; the log is held by reference and can still
    // be added to.
    template <class... Arguments>
    void record(std::string_view operation, const Arguments&... arguments) const {
        // With the prefix "dim.", showShapes is logged as "dim.showShapes".
        _calls.add(_prefix + std::string(operation), arguments...);
    }

    std::string _prefix;
    // Shared ownership keeps the manager behind alive for as long as its recorder.
    std::shared_ptr<Protocol> _next;
    // This and the owner below are plain references, so a recorder that a test still holds must
    // not be called once the owner is gone.
    CallLog& _calls;
    RecordingEngineInterface& _owner;
};

// Adds polylines and layers to the shared operations. The inherited constructor takes the prefix,
// the manager behind, the log and the owner.
class VectorShapeRecorder final : public ShapeRecorder<bridge::MapVectorShapeManagerProtocol> {
public:
    using ShapeRecorder::ShapeRecorder;

    void createPolylineStyleSet(const openapi::PolylineStyleSet& styleSet,
                                const std::string& viewName) override {
        record("createPolylineStyleSet", styleSet.styleSetID, viewName);
        _next->createPolylineStyleSet(styleSet, viewName);
    }
    void createPolylineShapes(const NewShapes<openapi::PolylineShapeOptions>& shapes,
                              const std::string& layerID, std::function<void()> callback,
                              const std::string& viewName) override {
        // The protocol is written out because the base's template parameter name is not visible in
        // this class.
        create("createPolylineShapes", &bridge::MapVectorShapeManagerProtocol::createPolylineShapes,
               shapes, layerID, std::move(callback), viewName);
    }
    void createMapPolylineShapes(const NewShapes<openapi::MapPolylineShapeOptions>& shapes,
                                 const std::string& layerID, std::function<void()> callback,
                                 const std::string& viewName) override {
        create("createMapPolylineShapes",
               &bridge::MapVectorShapeManagerProtocol::createMapPolylineShapes, shapes, layerID,
               std::move(callback), viewName);
    }
    void changePolylineStyle(const std::string& styleID, const std::vector<openapi::Polyline>& data,
                             const ShapeAddress& shape, const std::string& viewName) override {
        // The row has ":line" only if the address says polyline. The type comes from the caller
        // and is not set here, so a row without the suffix shows an address of another type.
        change("changePolylineStyle", &bridge::MapVectorShapeManagerProtocol::changePolylineStyle,
               styleID, data, shape, viewName);
    }
    void changeMapPolylineStyle(const std::string& styleID,
                                const std::vector<openapi::MapPolyline>& data,
                                const ShapeAddress& shape, const std::string& viewName) override {
        change("changeMapPolylineStyle",
               &bridge::MapVectorShapeManagerProtocol::changeMapPolylineStyle, styleID, data, shape,
               viewName);
    }
    void addPolylineShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                           const std::string& viewName) override {
        // Polylines join an animator through a separate call from polygons, so a mixed group takes
        // two rows with the same animator ID.
        record("addPolylineShapes", text(shapes), animatorID, viewName);
        _next->addPolylineShapes(std::move(shapes), animatorID, viewName);
    }
    void addMapPolylineShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                              const std::string& viewName) override {
        record("addMapPolylineShapes", text(shapes), animatorID, viewName);
        _next->addMapPolylineShapes(std::move(shapes), animatorID, viewName);
    }
    void createShapeLayer(const std::string& layerID, int zOrder,
                          openapi::ShapeLayerPassType passType,
                          const std::string& viewName) override {
        // The order and the pass type are both in the row, so a test can check where a layer is
        // placed as well as that it was made.
        record("createShapeLayer", layerID, zOrder, passType, viewName);
        _next->createShapeLayer(layerID, zOrder, passType, viewName);
    }
    void removeShapeLayer(const std::string& layerID, const std::string& viewName) override {
        record("removeShapeLayer", layerID, viewName);
        _next->removeShapeLayer(layerID, viewName);
    }
    void setShapeLayerVisible(bool visible, const std::string& layerID,
                              const std::string& viewName) override {
        record("setShapeLayerVisible", visible, layerID, viewName);
        _next->setShapeLayerVisible(visible, layerID, viewName);
    }
    bool getShapeLayerVisible(const std::string& layerID,
                              const std::string& viewName) const override {
        record("getShapeLayerVisible", layerID, viewName);
        // Visibility is not remembered here: what setShapeLayerVisible was told is only in the
        // log, and the manager behind gives the answer.
        return _next->getShapeLayerVisible(layerID, viewName);
    }
    void showAllPolygonShapes(const std::string& layerID, const std::string& viewName) override {
        // Operations on a whole layer give one row with the layer ID and do not list the shapes
        // they affect.
        record("showAllPolygonShapes", layerID, viewName);
        _next->showAllPolygonShapes(layerID, viewName);
    }
    void hideAllPolygonShapes(const std::string& layerID, const std::string& viewName) override {
        record("hideAllPolygonShapes", layerID, viewName);
        _next->hideAllPolygonShapes(layerID, viewName);
    }
    void showAllPolylineShapes(const std::string& layerID, const std::string& viewName) override {
        record("showAllPolylineShapes", layerID, viewName);
        _next->showAllPolylineShapes(layerID, viewName);
    }
    void hideAllPolylineShapes(const std::string& layerID, const std::string& viewName) override {
        record("hideAllPolylineShapes", layerID, viewName);
        _next->hideAllPolylineShapes(layerID, viewName);
    }
    void showAllShapes(const std::string& layerID, const std::string& viewName) override {
        // The call is passed on whole rather than split by kind, so no rows for
        // showAllPolygonShapes or showAllPolylineShapes are added here.
        record("showAllShapes", layerID, viewName);
        _next->showAllShapes(layerID, viewName);
    }
    void hideAllShapes(const std::string& layerID, const std::string& viewName) override {
        record("hideAllShapes", layerID, viewName);
        _next->hideAllShapes(layerID, viewName);
    }
};

// Adds the switch and the colour of the dim screen to the shared shape operations. Its prefix
// matters because both managers take calls such as createPolygonShapes, which would otherwise look
// alike in the log.
class DimScreenRecorder final : public ShapeRecorder<bridge::MapDimScreenManagerProtocol> {
public:
    using ShapeRecorder::ShapeRecorder;

    void setDimScreenEnabled(bool enabled, const std::string& viewName) override {
        record("setDimScreenEnabled", enabled, viewName);
        _next->setDimScreenEnabled(enabled, viewName);
    }
    void setDimColor(const openapi::UIColor& color, const std::string& viewName) override {
        record("setDimColor", color, viewName);
        _next->setDimColor(color, viewName);
    }
};

/// Managers whose controller is ready but whose engine is gone.
std::shared_ptr<bridge::EngineInterfaceProtocol> makeIdleManagers() {
    // An empty weak_ptr can never be locked, so the module has no engine to reach from the start.
    const auto module = std::make_shared<bridge::MapAppModule>(std::weak_ptr<app::IAppEngine>());
    module->onControllerInitialized();
    return std::make_shared<bridge::EngineInterface>(module);
}

}  // namespace

// Without an interface to wrap, idle managers take its place, so there is always something to
// forward to. The wrapped managers are fetched here, once, and directly from the interface behind,
// so these fetches do not add to the request counts. The object is still under construction when
// the shape recorders receive it, and they do no more than store the reference.
RecordingEngineInterface::RecordingEngineInterface(
    std::shared_ptr<bridge::EngineInterfaceProtocol> next)
    : _next(next ? std::move(next) : makeIdleManagers()) {
    // The key is the protocol's own name, the one a caller asks getManagerProtocol for. Under
    // another key the manager would be found behind and its calls would go unrecorded.
    _recorders.emplace(
        bridge::MapVectorShapeManagerProtocol::kName,
        std::make_shared<VectorShapeRecorder>(
            "", _next->getManager<bridge::MapVectorShapeManagerProtocol>(), _calls, *this));
    _recorders.emplace(
        bridge::MapDimScreenManagerProtocol::kName,
        std::make_shared<DimScreenRecorder>(
            "dim.", _next->getManager<bridge::MapDimScreenManagerProtocol>(), _calls, *this));
    _recorders.emplace(
        bridge::MapLabelManagerProtocol::kName,
        MakeLabelRecorder(_next->getManager<bridge::MapLabelManagerProtocol>(), _calls, *this));
}

RecordingEngineInterface::~RecordingEngineInterface() = default;

std::shared_ptr<bridge::APIManagerProtocol> RecordingEngineInterface::getManagerProtocol(
    std::string_view name) {
    auto answer = [&] {
        const auto recorder = _recorders.find(name);
        // A name without a recorder goes to the interface behind, and calls on that manager leave
        // no rows.
        return recorder != _recorders.end() ? recorder->second : _next->getManagerProtocol(name);
    }();
    // Requests are counted with or without a recorder, and a new name starts from zero. As the
    // answer is found first, a lookup that throws is not counted.
    ++_requests[std::string(name)];
    return answer;
}

int RecordingEngineInterface::requests(std::string_view protocolName) const {
    // Looking the name up with find adds no entry, so asking about a protocol that nobody
    // requested gives 0 and leaves the counts alone.
    const auto entry = _requests.find(protocolName);
    return entry == _requests.end() ? 0 : entry->second;
}

std::function<void()> RecordingEngineInterface::keep(std::function<void()> callback) {
    // An absent callback stays absent, so the manager behind sees that none was given and nothing
    // is queued for later.
    if (!callback) return {};
    auto pending = std::make_shared<Pending>();
    pending->callback = std::move(callback);
    _pending.push_back(pending);
    // The wrapper holds the shared record and not this object, so it may still be called after the
    // owner is gone.
    return [pending] { pending->run(); };
}

int RecordingEngineInterface::runPendingCallbacks() {
    int ran = 0;
    // A callback may hand down further ones, which wait for the next call.
    for (const auto& pending : std::exchange(_pending, {})) {
        // Leaves out what the manager behind has already run, and keeps the count right, as run()
        // does not tell whether it did anything. Of three kept callbacks with one already called,
        // two run and the result is 2; asking again at once gives 0 unless those two handed down
        // new ones.
        if (pending->ran) continue;
        pending->run();
        ++ran;
    }
    return ran;
}

}  // namespace zarvo::test
