#pragma once

#include <memory>
#include <string>

#include "zarvo/app/IAppEngine.h"

namespace zarvo::bridge {

/// The engine view that queued work is meant for: the one of its name when the work was queued.
/// Should that view be removed and a new one take its name before the work runs, the work finds
/// no view, as it would had no new one come. Work queued while no view had the name takes the one
/// that has it when it runs.
class MeantView {
public:
    MeantView(app::IAppEngine& engine, std::string viewName)
        : _viewName(std::move(viewName)),
          _meant(engine.getRenderView(_viewName)),
          _wasThere(!_meant.expired()) {}

    [[nodiscard]] std::shared_ptr<view::IRenderView> find(app::IAppEngine& engine) const {
        auto view = engine.getRenderView(_viewName);
        if (_wasThere && view != _meant.lock()) return nullptr;
        return view;
    }

private:
    std::string _viewName;
    std::weak_ptr<view::IRenderView> _meant;
    bool _wasThere;
};

}  // namespace zarvo::bridge
