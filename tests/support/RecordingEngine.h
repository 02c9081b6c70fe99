#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CallLog.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/factory/ApiManagerFactory.h"
#include "zarvo/base/event/EventDispatcherBase.h"

namespace zarvo::test {

/// Stands in for an engine below the bridge and records what reaches it: one row for each command
/// queued, by its queue ("invoke()", "invokeInputCommand()"), and one for each call on its touch
/// receiver as the commands run ("eventOccured(0, 3, 20, 40, 1.5)", "resetAll()"). It runs nothing
/// until asked, and then the input commands first, as a frame does. It has no views; what it
/// cannot answer throws std::logic_error. Main thread only. A class that deletes its copies cannot
/// hold one by value, because of the engine's virtual bases; hold it by pointer.
///
///     RecordingEngine engine;
///     converter.dispatchConvertEvent(touches, touches, UITouchPhase::began);
///     EXPECT_EQ(engine.calls().take(), CallLog::Rows({"invokeInputCommand()"}));
///     engine.runCommands();
class RecordingEngine final : public base::event::EventDispatcherBase<app::IAppEngine> {
public:
    RecordingEngine();
    ~RecordingEngine() override;
    RecordingEngine(const RecordingEngine&) = delete;

    [[nodiscard]] CallLog& calls() { return _calls; }
    /// Its `graphicsDeviceInfo.screenScale` is what touches are scaled by.
    [[nodiscard]] app::AppInfo& appInfo() { return _appInfo; }

    /// Without a receiver it is as an engine that has stopped.
    void setHasTouchReceiver(bool has);
    /// While set, queueing a command throws std::runtime_error and records nothing.
    void setRefusesCommands(bool refuses) { _refusesCommands = refuses; }

    /// Runs what is queued, input commands first, and gives how many ran.
    int runCommands();
    [[nodiscard]] int queuedCommands() const {
        return static_cast<int>(_inputCommands.size() + _commands.size());
    }

    void initialize() override {}
    void start() override {}
    void resume() override {}
    void pause() override {}
    void stop() override {}
    void release() override {}
    [[nodiscard]] bool isActive() const override { return true; }
    bool render() override;
    void needDrawing() override {}
    [[nodiscard]] unsigned int getElapsedTimeForCurrentFrame() const override { return 0; }

    void invoke(const std::shared_ptr<base::command::ICommand>& command) override;
    void invokeInputCommand(const std::shared_ptr<base::command::ICommand>& command) override;
    std::shared_ptr<base::command::ICommand> requestProcessing(std::function<void()> job,
                                                               std::function<void()> completion,
                                                               std::string name) override;

    std::shared_ptr<view::IRenderView> createRenderView(
        const std::string& name, const base::toolkit::RectangleT<int>& viewport,
        const content::ContentManagerOption& option) override;
    void removeRenderView(const std::string& name) override;
    void resetRenderView(const std::string& name) override;
    [[nodiscard]] std::shared_ptr<view::IRenderView> getRenderView(
        const std::string& name) const override;
    [[nodiscard]] const std::vector<std::shared_ptr<view::IRenderView>>& getRenderViews()
        const override {
        return _views;
    }
    std::shared_ptr<app::config::IViewManager> makeView(
        view::IRenderView* view, const std::shared_ptr<app::config::IViewInfo>& viewInfo) override;
    [[nodiscard]] std::shared_ptr<app::config::IViewManager> getViewManager(
        const view::IRenderView& view) const override;

    [[nodiscard]] std::shared_ptr<app::input::touch::ITouchEventManager> getTouchEventManager(
        const view::IRenderView* view) const override;
    [[nodiscard]] app::input::touch::ITouchEventReceiver* getTouchEventReceiver() const override;

    [[nodiscard]] const app::AppInfo& getAppInfo() const override { return _appInfo; }
    [[nodiscard]] const app::factory::ApiManagerMakers& getApiManagerMakers() const override {
        return _makers;
    }
    [[nodiscard]] const std::shared_ptr<geometry::font::IFontManager>& getFontManager()
        const override;
    [[nodiscard]] const std::shared_ptr<app::IAppPlatformInterface>& getAppPlatformInterface()
        const override {
        return _platform;
    }
    void setAppPlatformInterface(std::shared_ptr<app::IAppPlatformInterface> platform) override {
        _platform = std::move(platform);
    }

    [[nodiscard]] const Size& getViewSize() const override { return _viewSize; }
    void setViewSize(const Size& size) override { _viewSize = size; }

private:
    class TouchReceiver;

    void _queue(std::deque<std::shared_ptr<base::command::ICommand>>& queue,
                const std::shared_ptr<base::command::ICommand>& command, const char* row);

    CallLog _calls;
    app::AppInfo _appInfo;
    app::factory::ApiManagerMakers _makers;
    std::shared_ptr<TouchReceiver> _receiver;
    bool _hasReceiver = true;
    bool _refusesCommands = false;
    std::deque<std::shared_ptr<base::command::ICommand>> _inputCommands;
    std::deque<std::shared_ptr<base::command::ICommand>> _commands;
    std::vector<std::shared_ptr<view::IRenderView>> _views;
    std::shared_ptr<app::IAppPlatformInterface> _platform;
    Size _viewSize{};
};

}  // namespace zarvo::test
