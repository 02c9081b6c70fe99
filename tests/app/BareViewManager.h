/*
 * The least that an engine needs to make a view without a configuration. BareViewInfo is handed to
 * the engine and builds a BareViewManager on request, which owns a real event manager and answers
 * the questions about configuration with null pointers, empty lists and default data.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/config/IViewInfo.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/AppEventManagers.h"
#include "zarvo/base/io/Uri.h"

namespace zarvo::test {

/// A view manager with events but no configuration, which notes the calls that the engine makes.
class BareViewManager final : public base::object::ObjectBase<app::config::IViewManager> {
public:
    // The event manager exists from here on, so getAppEventManager() has one to return even before
    // initialize().
    BareViewManager(app::IAppEngine* engine, view::IRenderView* view)
        : _events(std::make_shared<app::event::MapAppEventManager>(engine, view)) {}

    void initialize() override {
        calls.emplace_back("initialize");
        _events->addEventCategory(app::event::EventCategory::Camera);
    }
    void createView(const std::shared_ptr<app::config::IViewInfo>&) override {
        calls.emplace_back("createView");
    }
    // The pointer is kept after the release, so getAppEventManager() still returns the same
    // object, though a released one.
    void release() override {
        calls.emplace_back("release");
        _events->release();
    }
    const std::shared_ptr<app::event::IAppEventManager>& getAppEventManager() const override {
        return _events;
    }

    app::config::ViewType getType() const override { return _data.type; }
    const app::config::ViewInfoData& getViewData() const override { return _data; }
    std::shared_ptr<app::config::IConfig> getConfig() const override { return {}; }
    std::shared_ptr<app::config::IConfig> getOverlayConfig(const std::string&) const override {
        return {};
    }
    // Returned by reference, so the empty list has to be a member; it serves the style ids as
    // well.
    const std::vector<std::string>& getOverlayIds() const override { return _noIds; }
    const std::vector<std::string>& getAvailableStyleIds() const override { return _noIds; }
    void changeStyle(const std::string&) override {}
    void addApiManager(const std::shared_ptr<app::api::IApiManager>&) override {}
    void removeApiManager(const std::string&) override {}
    std::shared_ptr<app::api::IApiManager> getApiManager(const std::string&) const override {
        return {};
    }

    // In the order of the calls. Only initialize, createView and release add to it; the other
    // overrides leave no trace.
    std::vector<std::string> calls;

private:
    std::shared_ptr<app::event::IAppEventManager> _events;
    // Left at its defaults. getType() reads it too, so the type and the view data agree.
    app::config::ViewInfoData _data;
    std::vector<std::string> _noIds;
};

class BareViewInfo final : public base::object::ObjectBase<app::config::IViewInfo> {
public:
    std::shared_ptr<app::config::IViewManager> createViewManager(
        app::IAppEngine* engine, view::IRenderView* view) const override {
        return std::make_shared<BareViewManager>(engine, view);
    }
    base::io::Uri getUri() const override { return {}; }
    const app::config::ViewInfoData& getData() const override { return _data; }

private:
    app::config::ViewInfoData _data;
};

}  // namespace zarvo::test
