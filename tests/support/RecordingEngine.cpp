/*
 * Queues commands and logs them without running them, so that a test can look at each stage by
 * itself. Both kinds of command pass through _queue, which logs on arrival; runCommands then
 * executes them, and what they tell the touch receiver goes into the same log. The log therefore
 * shows queueing first and delivery later.
 */
#include "tests/support/RecordingEngine.h"

#include <stdexcept>
#include <utility>

#include "tests/support/NotStubbed.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/base/command/ICommand.h"

namespace zarvo::test {

using app::input::touch::TouchEventPhase;

/// Writes down what the engine's input commands deliver.
class RecordingEngine::TouchReceiver final
    : public base::event::EventDispatcherBase<app::input::touch::ITouchEventReceiver> {
public:
    // The log belongs to the engine, which declares it before the receiver, so it is built first
    // and destroyed last.
    explicit TouchReceiver(CallLog& calls) : _calls(calls) {}

    [[nodiscard]] double getTimeStampToMS() const override { return 0; }
    void eventOccured(TouchEventPhase phase, int id, float x, float y, double timeStamp) override {
        _calls.add("eventOccured", phase, id, x, y, timeStamp);
    }
    void pointMoved(int id, float x, float y, double timeStamp) override {
        _calls.add("pointMoved", id, x, y, timeStamp);
    }
    void moveEventOccured() override { _calls.add("moveEventOccured"); }
    // As notStubbed never returns, the overrides that use it need no value to give back.
    [[nodiscard]] Vector2f getTouchPoint(int /*id*/) const override { notStubbed(); }
    void addRenderView(const std::shared_ptr<view::IRenderView>& /*view*/) override {
        notStubbed();
    }
    void removeReceiverInfo(const std::string& /*viewName*/) override { notStubbed(); }
    void addListeningUi(
        const std::string& /*viewName*/,
        const std::shared_ptr<app::api::ITouchEventListeningUi>& /*listener*/) override {
        notStubbed();
    }
    void resetAll() override { _calls.add("resetAll"); }

private:
    CallLog& _calls;
};

RecordingEngine::RecordingEngine() : _receiver(std::make_shared<TouchReceiver>(_calls)) {}

RecordingEngine::~RecordingEngine() = default;

// The receiver itself stays in place and only its visibility changes, so it can be switched back
// on.
void RecordingEngine::setHasTouchReceiver(bool has) {
    _hasReceiver = has;
}

int RecordingEngine::runCommands() {
    int ran = 0;
    // A command may queue further ones, which wait for the next frame.
    auto input = std::exchange(_inputCommands, {});
    auto other = std::exchange(_commands, {});
    for (auto* queue : {&input, &other}) {
        for (const auto& command : *queue) {
            command->excute();
            ++ran;
        }
    }
    return ran;
}

bool RecordingEngine::render() {
    // A frame counts as drawn only if it had a command to run.
    return runCommands() > 0;
}

void RecordingEngine::_queue(std::deque<std::shared_ptr<base::command::ICommand>>& queue,
                             const std::shared_ptr<base::command::ICommand>& command,
                             const char* row) {
    // The refusal comes before the log and the queue are touched, so a refused command leaves no
    // trace in either.
    if (_refusesCommands) throw std::runtime_error("the engine refuses commands");
    // Rows keep the order of arrival, even though input commands will run ahead of others queued
    // earlier.
    _calls.add(row);
    queue.push_back(command);
}

void RecordingEngine::invoke(const std::shared_ptr<base::command::ICommand>& command) {
    _queue(_commands, command, "invoke");
}

void RecordingEngine::invokeInputCommand(const std::shared_ptr<base::command::ICommand>& command) {
    _queue(_inputCommands, command, "invokeInputCommand");
}

std::shared_ptr<base::command::ICommand> RecordingEngine::requestProcessing(
    std::function<void()> /*job*/, std::function<void()> /*completion*/, std::string /*name*/) {
    notStubbed();
}

std::shared_ptr<view::IRenderView> RecordingEngine::createRenderView(
    const std::string& /*name*/, const base::toolkit::RectangleT<int>& /*viewport*/,
    const content::ContentManagerOption& /*option*/) {
    notStubbed();
}

void RecordingEngine::removeRenderView(const std::string& /*name*/) {
    notStubbed();
}

void RecordingEngine::resetRenderView(const std::string& /*name*/) {
    notStubbed();
}

std::shared_ptr<view::IRenderView> RecordingEngine::getRenderView(
    const std::string& /*name*/) const {
    // Unlike the other view functions this one has an answer: there are no views, so no name is
    // found.
    return nullptr;
}

std::shared_ptr<app::config::IViewManager> RecordingEngine::makeView(
    view::IRenderView* /*view*/, const std::shared_ptr<app::config::IViewInfo>& /*viewInfo*/) {
    notStubbed();
}

std::shared_ptr<app::config::IViewManager> RecordingEngine::getViewManager(
    const view::IRenderView& /*view*/) const {
    notStubbed();
}

std::shared_ptr<app::input::touch::ITouchEventManager> RecordingEngine::getTouchEventManager(
    const view::IRenderView* /*view*/) const {
    notStubbed();
}

app::input::touch::ITouchEventReceiver* RecordingEngine::getTouchEventReceiver() const {
    // The engine keeps ownership; the pointer is good only as long as the engine lives.
    return _hasReceiver ? _receiver.get() : nullptr;
}

const std::shared_ptr<geometry::font::IFontManager>& RecordingEngine::getFontManager() const {
    notStubbed();
}

}  // namespace zarvo::test
