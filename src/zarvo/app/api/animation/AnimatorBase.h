#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/animation/IAnimator.h"
#include "zarvo/base/toolkit/TimeInterpolatorT.h"

namespace zarvo::app::api::animation {

/// The clock of an object animator, for I, an interface derived from IAnimator. Once per frame it
/// hands the eased progress of the current run to `_doUpdate`. While it is disabled it skips
/// frames, but its time runs on.
template <class I = IAnimator>
class AnimatorBase : public ApiObjectBase<I> {
public:
    void start() override {
        if (!this->isEnable() || !_isValid() || _started) return;
        _progress.start();
        _completedRuns = 0;
        _started = true;
        _listen();
        _doStart();
    }

    void stop() override {
        if (!std::exchange(_started, false)) return;
        _onFrame.reset();
        _doStop();
        _progress.stop();
    }

    [[nodiscard]] bool isStart() const override { return _started; }

protected:
    AnimatorBase(IAppEngine* engine, view::IRenderView* view, std::string id,
                 const InterpolationData& data)
        : ApiObjectBase<I>(engine, view, std::move(id)), _repeat(data.repeat) {
        constexpr std::uint32_t kLongest = std::numeric_limits<std::int32_t>::max();
        _progress.setOption(
            {.duration = static_cast<std::int32_t>(std::min(data.duration, kLongest)),
             .method = data.method});
    }

    /// Whether there is anything to animate.
    [[nodiscard]] virtual bool _isValid() const = 0;
    virtual void _doStart() = 0;
    virtual void _doStop() = 0;
    /// The last update of every run gets exactly 1.
    virtual void _doUpdate(float progress) = 0;

    void _doEnable() override {
        if (_started) _listen();
    }
    void _doDisable() override { _onFrame.reset(); }
    void _doRelease() override { stop(); }

private:
    void _listen() {
        _onFrame = this->_engine->subscribe(EngineEvent::Update, this, &AnimatorBase::_onUpdate);
    }

    void _onUpdate() {
        this->_engine->needDrawing();
        const auto progress = _progress.getValue();
        _doUpdate(progress.value);
        if (progress.state != base::toolkit::TimeInterpolatorState::Finished) return;

        if (++_completedRuns < _repeat) {
            _progress.start();
        } else {
            stop();
        }
    }

    base::toolkit::TimeInterpolatorT<float> _progress;
    std::uint32_t _repeat;
    std::uint32_t _completedRuns = 0;
    bool _started = false;
    base::event::Subscription _onFrame;
};

}  // namespace zarvo::app::api::animation
