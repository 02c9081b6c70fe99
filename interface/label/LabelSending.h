#pragma once

#include "bridge/protocol/MapLabelManagerProtocol.h"
#include "bridge/protocol/MapTrackingManagerProtocol.h"
#include "zarvo/openapi/label/LabelLink.h"
#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::openapi {

using LabelProtocol = bridge::MapLabelManagerProtocol;

template <class Operation, class... Arguments>
auto LabelLink::send(Operation operation, Arguments&&... arguments) const {
    const auto view = _view.lock();
    const auto call = [&] {
        const auto manager = [&]<class Protocol, class Signature>(Signature Protocol::*) {
            return view->engineInterface()->getManager<Protocol>();
        }(operation);
        return ((*manager).*operation)(std::forward<Arguments>(arguments)..., view->viewName());
    };
    // A new view may have taken the name of a removed one, and must not get its commands.
    return view && !view->isRemoved() ? call() : decltype(call())();
}

}  // namespace zarvo::openapi
