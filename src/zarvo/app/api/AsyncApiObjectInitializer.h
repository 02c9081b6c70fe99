#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/app/api/PendingRequests.h"
#include "zarvo/common/ItemGuard.h"

namespace zarvo::app::api {

/// Initialises a layer's new objects on the background thread. Back on the frame thread it enables
/// those that the layer still holds and releases the others. A plain member of the layer.
class AsyncApiObjectInitializer {
public:
    explicit AsyncApiObjectInitializer(IAppEngine* engine) : _engine(engine) {}

    /// `table` is the layer's map from id to object, and holds the object already. The callback
    /// may be empty. Returns the number of the request.
    template <class Table, class Object>
    int initializeObject(const Table& table, std::shared_ptr<Object> object, std::string jobName,
                         std::function<void()> callback) {
        return initializeObjects(table, std::vector{std::move(object)}, std::move(jobName),
                                 std::move(callback));
    }

    /// The same for a batch, in one job and with one callback. An object whose enabling throws is
    /// released, with one error that names it, and the others and the callback go on.
    template <class Table, class Object>
    int initializeObjects(const Table& table, std::vector<std::shared_ptr<Object>> objects,
                          std::string jobName, std::function<void()> callback) {
        const auto batch = std::make_shared<const decltype(objects)>(std::move(objects));
        auto job = [batch] {
            for (const auto& object : *batch) {
                object->initialize();
            }
        };
        auto completion = [&table, batch, callback] {
            for (const auto& object : *batch) {
                const auto held = table.find(object->getId());
                const bool kept = held != table.end() && held->second == object;
                // One that cannot be enabled is left out, and the others still are enabled.
                if (!kept || !common::guardItem("object", object->getId(),
                                                [&object] { object->enable(); })) {
                    object->release();
                }
            }
            // The host's own, outside any guard: what it throws is the host's to hear.
            if (callback) callback();
        };
        return _requests.post(*_engine, std::move(job), std::move(completion), std::move(jobName),
                              std::move(callback));
    }

    /// The layer calls this before it drops its objects. The callback of each request that had
    /// not completed runs once, after all are cancelled, unless the engine is stopping: none of its
    /// objects is enabled.
    void cancelAll() { _requests.cancelAll(); }

private:
    IAppEngine* _engine;
    PendingRequests _requests;
};

}  // namespace zarvo::app::api
